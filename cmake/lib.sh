# shellcheck shell=sh
# Sourced by every check, the build's and the tests', and by
# packaging/sbuild.sh: its options, its report, its readings of readelf,
# and the copy of the source tree.
#
# A check takes its arguments as --name value pairs. It reports each point as
# "ok:   ..." or "FAIL: ...", goes on after a failure, and ends with finish,
# which fails it if any point failed. The programs it runs come by full path
# in environment variables (READELF, ...), as the build found them.
set -u
failures=0

# options NAME... -- "$@"
#
# Reads --NAME VALUE pairs into opt_NAME (a dash in NAME is an underscore
# there); a name given again adds a line to its value. Any other argument is
# an error.
options() {
  known=" "
  while [ "$1" != -- ]; do
    known="$known$1 "
    eval "opt_$(printf '%s' "$1" | tr - _)="
    shift
  done
  shift
  while [ $# -gt 0 ]; do
    name=${1#--}
    case $1:$known in
      --*:*" $name "*) ;;
      *) echo "unknown argument $1 (takes:$known)" >&2; exit 2 ;;
    esac
    [ $# -ge 2 ] || { echo "$1 needs a value" >&2; exit 2; }
    variable=opt_$(printf '%s' "$name" | tr - _)
    eval "value=\$$variable"
    value="${value:+$value
}$2"
    eval "$variable=\$value"
    shift 2
  done
}

# required NAME...: fails the check unless each option was given.
required() {
  for name in "$@"; do
    eval "value=\$opt_$(printf '%s' "$name" | tr - _)"
    [ -n "$value" ] || { echo "--$name is required" >&2; exit 2; }
  done
}

pass() { echo "ok:   $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect() { # what, expected, found
  if [ "$2" = "$3" ]; then pass "$1: [$3]"; else fail "$1: expected [$2], found [$3]"; fi
}
# expect_words WHAT EXPECTED FOUND: the same words, or which are missing and
# which unexpected.
expect_words() {
  if [ "$2" = "$3" ]; then
    pass "$1: [$3]"
    return
  fi
  missing="" unexpected=""
  for word in $2; do case " $3 " in *" $word "*) ;; *) missing="$missing $word" ;; esac; done
  for word in $3; do case " $2 " in *" $word "*) ;; *) unexpected="$unexpected $word" ;; esac; done
  fail "$1: missing [${missing# }], unexpected [${unexpected# }]"
}
# finish WHAT: the check's last word, "ok" with WHAT if every point held.
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures point(s) failed: $1"
    exit 1
  fi
  pass "$1"
  exit 0
}

# The words of the input, one list in byte order on one line.
sorted_words() { tr -s ' \t' '\n' | sed '/^$/d' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'; }

# elf_build_id FILE: its GNU build-id, in hexadecimal, or nothing, as
# readelf ($READELF) reads it
elf_build_id() { "${READELF:-readelf}" -nW "$1" 2>/dev/null | sed -n 's/.*Build ID: //p'; }

# scratch_dir: a directory of the check's own, removed when it ends.
scratch_dir() {
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
}

# copy_tree TREE DESTINATION: copies the source tree's files. In a git
# checkout they are those git lists, tracked or new but not ignored (build
# trees are ignored); in a plain tree, as an unpacked source package is,
# every file but those of the build trees at its top, build/ and
# debhelper's obj-<triplet>/. git is $GIT, or git on the PATH.
copy_tree() {
  mkdir -p "$2" || return 1
  if [ "$("${GIT:-git}" -C "$1" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$1" && pwd -P)" ]; then
    # A file deleted but not yet staged is listed, and left out.
    "${GIT:-git}" -C "$1" ls-files -z --cached --others --exclude-standard |
      tar -C "$1" --null -T - --ignore-failed-read --warning=no-failed-read -cf -
  else
    tar -C "$1" --exclude=./.git --exclude=./build --exclude='./obj-*' -cf - .
  fi | tar -C "$2" -xf -
}

# shellcheck shell=sh
# Sourced by every test's check: the harness the build's own checks use too
# (cmake/lib.sh), the exports a library defines, and the file lists the
# tests compare.
# shellcheck source-path=SCRIPTDIR source=../../cmake/lib.sh
. "$(dirname "$0")/../../cmake/lib.sh"

# elf_sections FILE: its sections but the null one, a line each:
#   "index name type address offset size", the numbers in hexadecimal
elf_sections() {
  "${READELF:-readelf}" -SW "$1" 2>/dev/null | sed -n 's/^ *\[ *\([0-9]*\)\] */\1 /p' |
    awk '$1 != "0" { print $1, $2, $3, $4, $5, $6 }'
}

# elf_exports FILE: the names its dynamic symbol table defines, a line each
elf_exports() {
  "${READELF:-readelf}" --dyn-syms -W "$1" 2>/dev/null |
    awk '$1 ~ /^[0-9]+:$/ && $7 != "UND" && $7 != "ABS" { print $8 }' | sed 's/@.*//'
}

# exported_names FILE: the names an expected exports list holds, one a line
# (each row's first word; its result follows).
exported_names() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$1" | awk '{ print $1 }'; }

# expand_list LIST LIBRARY EXPORTS [NAME=VALUE]...
#
# The lines of a file list (tests/expected/*.files) for one library: "#"
# comments and empty lines dropped, %%LIBRARY%% its name, %%NAME%% each
# VALUE given, and a line with %%EXPORT%% once for each of its exports.
expand_list() {
  list=$1 library=$2 exports=$3
  shift 3
  script="s|%%LIBRARY%%|$library|g;"
  for setting in "$@"; do
    script="${script}s|%%${setting%%=*}%%|${setting#*=}|g;"
  done
  sed -e '/^#/d' -e '/^$/d' -e "$script" "$list" | while IFS= read -r line; do
    case $line in
      *%%EXPORT%%*)
        exported_names "$exports" | while read -r name; do
          printf '%s\n' "$line" | sed "s|%%EXPORT%%|$name|g"
        done ;;
      *) printf '%s\n' "$line" ;;
    esac
  done
}

# expect_listed WHAT EXPECTED FOUND: the one comparison of what a tree or a
# package holds with its list. EXPECTED and FOUND are files of sorted
# "path" or "path -> target" lines; each line of one missing from the
# other is named.
expect_listed() {
  expect "$1: listed files and links missing" "" "$(LC_ALL=C comm -23 "$2" "$3")"
  expect "$1: files and links not in the list" "" "$(LC_ALL=C comm -13 "$2" "$3")"
}

# list_part PART...: of the expanded lines on the input, those of the given
# parts, without the part.
list_part() {
  awk -v parts=" $* " 'index(parts, " " $1 " ") { sub(/^[^ ]+ +/, ""); print }'
}

# listed_entries: what the file lists of a check's options (--list, one or
# more) hold for its --part parts and each --library, expanded with each
# --set NAME=VALUE and the library's exports from --expected DIR: "path" or
# "path -> target" lines, sorted and each once.
# shellcheck disable=SC2154 # the check's options() sets each opt_NAME
listed_entries() {
  printf '%s\n' "$opt_list" | while read -r list; do
    for library in $opt_library; do
      # shellcheck disable=SC2086 # one NAME=VALUE a word
      expand_list "$list" "$library" "$opt_expected/$library.exports" $opt_set
    done
  done | {
    # shellcheck disable=SC2086 # one part a word
    list_part $opt_part
  } | LC_ALL=C sort -u
}


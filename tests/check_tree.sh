#!/bin/sh
# Checks an installed tree file by file against a list kept in the
# repository: every listed file is there, every listed link is a symbolic
# link to its target, and nothing lies outside the list. Each .pc file in
# the tree must find the headers and libraries from where it lies.
#
#   check_tree.sh PREFIX_DIR LIST [NAME=VALUE]... [--content PATH TEXT]...
#
# A line of LIST is "path" for a file or "path -> target" for a link, both
# relative to PREFIX_DIR; %%NAME%% in it stands for VALUE. --content
# requires the file at PATH to hold exactly the line TEXT. pkg-config is
# $PKG_CONFIG, or the one on PATH.
set -u
pkg_config=${PKG_CONFIG:-pkg-config}
root=$1 list=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
substitutions=""
: >"$scratch/contents"
while [ $# -gt 0 ]; do
  case $1 in
    --content) printf '%s %s\n' "$2" "$3" >>"$scratch/contents"; shift 3 ;;
    *=*) substitutions="${substitutions}s|%%${1%%=*}%%|${1#*=}|g;"; shift ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
[ -d "$root" ] || { echo "FAIL: no tree at $root"; exit 1; }

sed -e '/^#/d' -e '/^$/d' -e "$substitutions" "$list" | LC_ALL=C sort >"$scratch/expected"
(cd "$root" && find . ! -type d) | sed 's|^\./||' | LC_ALL=C sort | while read -r path; do
  if [ -L "$root/$path" ]; then
    echo "$path -> $(readlink "$root/$path")"
  elif [ -f "$root/$path" ]; then
    echo "$path"
  else
    echo "$path (neither a file nor a link)"
  fi
done >"$scratch/found"

{
  LC_ALL=C comm -23 "$scratch/expected" "$scratch/found" | sed 's/^/FAIL: missing: /'
  LC_ALL=C comm -13 "$scratch/expected" "$scratch/found" | sed 's/^/FAIL: not in the list: /'

  while read -r path text; do
    found=$(cat "$root/$path" 2>/dev/null)
    [ "$found" = "$text" ] || echo "FAIL: $path holds [$found], not [$text]"
  done <"$scratch/contents"

  # Each .pc file, read where it lies, names the tree's own headers and
  # libraries.
  for pc in "$root"/*/pkgconfig/*.pc "$root"/*/*/pkgconfig/*.pc; do
    [ -f "$pc" ] || continue
    name=$(basename "$pc" .pc)
    includedir=$(PKG_CONFIG_LIBDIR=$(dirname "$pc") "$pkg_config" --variable=includedir "$name")
    libdir=$(PKG_CONFIG_LIBDIR=$(dirname "$pc") "$pkg_config" --variable=libdir "$name")
    [ -f "$includedir/$name/$name.h" ] || echo "FAIL: $pc: no $name/$name.h in $includedir"
    [ -e "$libdir/lib$name.so" ] || echo "FAIL: $pc: no lib$name.so in $libdir"
  done
} >"$scratch/failures"

if [ -s "$scratch/failures" ]; then
  cat "$scratch/failures"
  echo "$(wc -l <"$scratch/failures") point(s) of the tree at $root failed"
  exit 1
fi
echo "ok:   the tree at $root is exactly $(wc -l <"$scratch/expected") listed files and links"

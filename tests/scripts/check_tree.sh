#!/bin/sh
# Checks an installed tree, or an archive of one, file by file against the
# file lists kept in the repository: every listed file is there, every
# listed link is a symbolic link to its target, nothing else is, and every
# directory is 0755 and every file 0644. Each .pc file must find the headers
# and libraries from where it lies. Of an archive, its members must also be
# in name order, owned by root and --group, and all dated --epoch (or
# $SOURCE_DATE_EPOCH where it is set).
#
#   check_tree.sh --tree DIR | --archive FILE [--under PATH]
#     --list FILE... --part PART... --library NAME... --expected DIR
#     [--set NAME=VALUE]... [--content "PATH TEXT"]...
#     [--group NAME --epoch SECONDS]
#
# The lists hold "PART path" or "PART path -> target" lines relative to
# --under (the prefix, in an archive that holds paths from the root); only
# lines of the given parts count, expanded for each library as expand_list
# says, its exports taken from --expected DIR/NAME.exports. --content
# requires the file at PATH to hold exactly the line TEXT. tar and
# pkg-config are $TAR and $PKG_CONFIG.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options tree archive under list part library expected set content group epoch -- "$@"
required list part library expected
tar=${TAR:-tar}
pkg_config=${PKG_CONFIG:-pkg-config}
scratch_dir

if [ -n "$opt_archive" ]; then
  required group epoch
  what=$(basename "$opt_archive")
  cp "$opt_archive" "$scratch/archive"
  check_members "$what" "$scratch/archive" "$opt_group" "${SOURCE_DATE_EPOCH:-$opt_epoch}"
  mkdir "$scratch/tree"
  "$tar" -xzpf "$opt_archive" -C "$scratch/tree" || { echo "FAIL: cannot unpack $opt_archive"; exit 1; }
  root=$scratch/tree
else
  required tree
  what=$opt_tree
  root=$opt_tree
fi
[ -d "$root" ] || { echo "FAIL: no tree at $root"; exit 1; }
under=${opt_under:+$opt_under/}

# The expected lines of the given parts, for every library.
settings=$(printf '%s' "$opt_set")
printf '%s\n' "$opt_list" >"$scratch/lists"
# shellcheck disable=SC2086 # one part a word
while read -r list; do
  for library in $opt_library; do
    # shellcheck disable=SC2086 # one NAME=VALUE a word
    expand_list "$list" "$library" "$opt_expected/$library.exports" $settings
  done
done <"$scratch/lists" | list_part $opt_part | LC_ALL=C sort -u >"$scratch/expected"

(cd "$root" && find . ! -type d) | sed -e 's|^\./||' -e "s|^$under||" | LC_ALL=C sort | while read -r path; do
  if [ -L "$root/$under$path" ]; then
    echo "$path -> $(readlink "$root/$under$path")"
  elif [ -f "$root/$under$path" ]; then
    echo "$path"
  else
    echo "$path (neither a file nor a link)"
  fi
done >"$scratch/found"
missing=$(LC_ALL=C comm -23 "$scratch/expected" "$scratch/found")
extra=$(LC_ALL=C comm -13 "$scratch/expected" "$scratch/found")
expect "$what: listed files and links missing" "" "$missing"
expect "$what: files and links not in the list" "" "$extra"

odd_modes=$( (cd "$root" && find . -mindepth 1 \( -type d ! -perm 0755 \) -o \( -type f ! -perm 0644 ! -perm 0755 \) ) |
  sed 's|^\./||')
expect "$what: directories 0755, files 0644" "" "$odd_modes"

printf '%s\n' "$opt_content" | while read -r path text; do
  [ -n "$path" ] || continue
  found=$(cat "$root/$under$path" 2>/dev/null)
  [ "$found" = "$text" ] || echo "$path holds [$found], not [$text]"
done >"$scratch/contents"
expect "$what: contents" "" "$(cat "$scratch/contents")"

# Each .pc file, read where it lies, names the tree's own headers and
# libraries. pkg-config escapes the spaces in a path it prints.
find "$root" -name '*.pc' | while read -r pc; do
  name=$(basename "$pc" .pc)
  variable() { PKG_CONFIG_LIBDIR=$(dirname "$pc") "$pkg_config" --variable="$1" "$name" | sed 's/\\ / /g'; }
  includedir=$(variable includedir)
  libdir=$(variable libdir)
  [ -f "$includedir/$name/$name.h" ] || echo "$pc: no $name/$name.h in $includedir"
  [ -e "$libdir/lib$name.so" ] || echo "$pc: no lib$name.so in $libdir"
done >"$scratch/pkgconfig"
expect "$what: each .pc file finds its header and library" "" "$(cat "$scratch/pkgconfig")"

finish "$what is exactly its $(wc -l <"$scratch/expected") listed files and links"

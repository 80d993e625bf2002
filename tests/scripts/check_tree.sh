#!/bin/sh
# Checks an installed tree, or the tree a FreeBSD package holds, file by
# file against the file lists kept in the repository: every listed file is
# there, every listed link is a symbolic link to its target, and nothing
# else is. In an installed tree every directory must be 0755 and every file
# 0644; a package's own members are checked by check_freebsd_package.sh.
#
#   check_tree.sh --tree DIR | --package FILE [--under PATH]
#     --list FILE... --part PART... --library NAME... --expected DIR
#     [--set NAME=VALUE]... [--content "PATH TEXT"]...
#
# The lists hold "PART path" or "PART path -> target" lines relative to
# --under (the prefix, in a package, whose files lie under their paths from
# the root); only lines of the given parts count, expanded for each library
# as listed_entries says. --content requires the file at PATH to hold
# exactly the line TEXT. bsdtar is $BSDTAR.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options tree package under list part library expected set content -- "$@"
required list part library expected
bsdtar=${BSDTAR:-bsdtar}
scratch_dir
# The directories this check makes are the same whatever the caller's umask.
umask 022

if [ -n "$opt_package" ]; then
  what=$(basename "$opt_package")
  mkdir "$scratch/tree"
  # The files only: pkg's manifests (+MANIFEST, ...) are no part of the tree.
  "$bsdtar" -xpf "$opt_package" -C "$scratch/tree" --exclude '+*' ||
    { echo "FAIL: cannot unpack $opt_package"; exit 1; }
  root=$scratch/tree
else
  required tree
  what=$opt_tree
  root=$opt_tree
fi
[ -d "$root" ] || { echo "FAIL: no tree at $root"; exit 1; }
under=${opt_under:+$opt_under/}

listed_entries >"$scratch/expected"
(cd "$root" && find . ! -type d) | sed -e 's|^\./||' -e "s|^$under||" | LC_ALL=C sort | while read -r path; do
  if [ -L "$root/$under$path" ]; then
    echo "$path -> $(readlink "$root/$under$path")"
  elif [ -f "$root/$under$path" ]; then
    echo "$path"
  else
    echo "$path (neither a file nor a link)"
  fi
done >"$scratch/found"
expect_listed "$what" "$scratch/expected" "$scratch/found"

if [ -n "$opt_tree" ]; then
  odd_modes=$( (cd "$root" && find . -mindepth 1 \( -type d ! -perm 0755 \) -o \( -type f ! -perm 0644 \) ) |
    sed 's|^\./||')
  expect "$what: directories 0755, files 0644" "" "$odd_modes"
fi

printf '%s\n' "$opt_content" | while read -r path text; do
  [ -n "$path" ] || continue
  found=$(cat "$root/$under$path" 2>/dev/null)
  [ "$found" = "$text" ] || echo "$path holds [$found], not [$text]"
done >"$scratch/contents"
expect "$what: contents" "" "$(cat "$scratch/contents")"

finish "$what is exactly its $(wc -l <"$scratch/expected") listed files and links"

#!/bin/sh
# Compares two builds of each library as they are shipped, stripped of
# their debug information and .comment (cmake/SplitDebug.cmake), byte for
# byte, and names the first difference: its offset and the section it lies
# in. The build-id, a hash of the whole file, differs wherever anything
# does, so the first difference is named as it is without the build-id.
#
#   compare_libraries.sh --objcopy FILE --library NAME:DIRECTORY:OTHER_DIRECTORY...
#
# readelf is $READELF.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options objcopy library -- "$@"
required objcopy library
scratch_dir

# The section of a file that holds byte OFFSET (counted from 0).
section_at() {
  elf_sections "$1" | while read -r _ name type _ start size; do
    case $start$size in *[!0-9a-f]*|"") continue ;; esac
    if [ "$type" != NOBITS ] && [ "$2" -ge $((0x$start)) ] && [ "$2" -lt $((0x$start + 0x$size)) ]; then
      echo "$name"
      return
    fi
  done
}

printf '%s\n' "$opt_library" >"$scratch/libraries"
while IFS=: read -r name one other; do
  if ! cp "$one/$name" "$scratch/one.$name" || ! cp "$other/$name" "$scratch/other.$name"; then
    fail "$name: not in both $one and $other"
    continue
  fi
  for copy in "$scratch/one.$name" "$scratch/other.$name"; do
    "$opt_objcopy" --strip-unneeded --remove-section=.comment "$copy"
  done
  if cmp -s "$scratch/one.$name" "$scratch/other.$name"; then
    pass "$name: the same $(wc -c <"$scratch/one.$name") bytes from both system roots"
    continue
  fi
  for copy in "$scratch/one.$name" "$scratch/other.$name"; do
    "$opt_objcopy" --remove-section=.note.gnu.build-id "$copy" "$copy.without-id"
  done
  if difference=$(cmp "$scratch/one.$name.without-id" "$scratch/other.$name.without-id"); then
    fail "$name differs only in its build-id: the debug information differs"
  else
    offset=$(printf '%s\n' "$difference" | sed -n 's/.* byte \([0-9]*\),.*/\1/p')
    section=$(section_at "$scratch/one.$name.without-id" $((offset - 1)))
    fail "$name differs first in ${section:-the ELF headers}, at byte $offset without the build-id"
  fi
done <"$scratch/libraries"
finish "the libraries built against both system roots"

#!/bin/sh
# Reads a linked library's symbol table with readelf ($READELF) and checks
# its table: a local object of the exact size in a zero-fill section
# (.bss), aligned as given.
#
#   check_table.sh --library FILE --table SYMBOL:SIZE:ALIGNMENT
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options library table -- "$@"
required library table
IFS=: read -r table_name table_size table_alignment <<END
$opt_table
END
entry=$("${READELF:-readelf}" -sW -C "$opt_library" |
  awk -v name="$table_name" '$1 ~ /^[0-9]+:$/ && $NF ~ ("(^|::)" name "$")')
if [ -z "$entry" ]; then
  fail "no symbol $table_name in the symbol table of $opt_library"
else
  read -r _ value size type binding _ section_index _ <<END
$entry
END
  expect "$table_name binding" "LOCAL" "$binding"
  expect "$table_name type" "OBJECT" "$type"
  case $size in 0x*) size=$(printf '%d' "$size") ;; esac
  expect "$table_name size" "$table_size" "$size"
  section=$(elf_sections "$opt_library" | awk -v ndx="$section_index" '$1 == ndx { print $2 }')
  expect "$table_name section" ".bss" "$section"
  expect "$table_name alignment to $table_alignment bytes" "0" "$(( 0x$value % table_alignment ))"
fi
finish "the table $table_name of $opt_library"

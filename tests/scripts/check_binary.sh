#!/bin/sh
# Reads a built library with readelf and checks the binary contract a client
# relies on.
#
#   check_binary.sh --library FILE --exports FILE --class ELF32|ELF64
#     --machine TEXT --osabi TEXT --needed NAME [--import NAME@VERSION]...
#     [--table SYMBOL:SIZE:ALIGNMENT]
#
# Without --import the library must import nothing. Each import comes from
# the one needed library, in the version given. readelf is $READELF.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options library exports class machine osabi needed import table -- "$@"
required library exports class machine osabi needed
readelf=${READELF:-readelf}
library=$opt_library imports=$(printf '%s' "$opt_import" | tr '\n' ' ')

"$readelf" -h "$library" >/dev/null 2>&1 || { echo "FAIL: $library is not an ELF file"; exit 1; }
header=$("$readelf" -hW "$library")
dynamic=$("$readelf" -dW "$library")
segments=$("$readelf" -lW "$library")
versions=$("$readelf" -VW "$library")
# Fields: number, value, size, type, binding, visibility, section, name[@version].
dynsym=$("$readelf" --dyn-syms -W "$library" | awk '$1 ~ /^[0-9]+:$/ && $1 != "0:"')
unversioned() { sed 's/@[^ ]*//g'; }

field() { printf '%s\n' "$header" | sed -n "s|^ *$1: *||p"; }
expect "ELF class" "$opt_class" "$(field Class)"
expect "machine" "$opt_machine" "$(field Machine)"
expect "OS/ABI" "$opt_osabi" "$(field OS/ABI)"

base=$(basename "$library")
expect "soname" "${base%.so.*}.so.0" "$(printf '%s\n' "$dynamic" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')"
expect "needed libraries" "$opt_needed" \
  "$(printf '%s\n' "$dynamic" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | tr '\n' ' ' | sed 's/ $//')"

# The dynamic symbol table, as one normalised dump: "name[@version] type
# binding visibility defined|undefined" a line, sorted, against what it must
# be: exactly the expected exports, unversioned, each a default-visibility
# global function, and the imports, each in its version. A difference reads
# as diff shows it.
scratch_dir
{
  exported_names "$opt_exports" | awk '{ print $1, "FUNC GLOBAL DEFAULT defined" }'
  for import in $imports; do echo "$import FUNC GLOBAL DEFAULT undefined"; done
} | LC_ALL=C sort >"$scratch/expected.dynsym"
printf '%s\n' "$dynsym" | awk '{ print $8, $4, $5, $6, ($7 == "UND" ? "undefined" : "defined") }' |
  LC_ALL=C sort >"$scratch/found.dynsym"
if diff -u "$scratch/expected.dynsym" "$scratch/found.dynsym" >"$scratch/dynsym.diff"; then
  pass "the dynamic symbol table: the exports, each FUNC GLOBAL DEFAULT, and the imports"
else
  sed 's/^/  /' "$scratch/dynsym.diff"
  fail "the dynamic symbol table is not what the exports and imports say (above)"
fi
# Each export at an address of its own.
shared=$(printf '%s\n' "$dynsym" | awk '$7 != "UND" { names[$2] = names[$2] " " $8; count[$2]++ }
  END { for (value in count) if (count[value] > 1) print "0x" value ":" names[value] }')
expect "every export at an address of its own" "" "$shared"
if printf '%s\n' "$versions" | grep -q "Version definition section"; then
  fail "the library defines symbol versions of its own"
else
  pass "no version definitions"
fi

# The version needs the imports make: the one needed library, in exactly
# the versions of the imports.
expected_needs=$(printf '%s' "$imports" | tr ' ' '\n' | sed -n "s/^[^@]*@/$opt_needed:/p" | sorted_words)
found_needs=$(printf '%s\n' "$versions" | awk '
  /^Version needs section/ { in_needs = 1; next }
  /^Version (symbols|definition) section/ { in_needs = 0 }
  in_needs && / File: / { for (i = 1; i < NF; i++) if ($i == "File:") file = $(i + 1) }
  in_needs && / Name: / { for (i = 1; i < NF; i++) if ($i == "Name:") print file ":" $(i + 1) }' | sorted_words)
expect_words "version needs" "$expected_needs" "$found_needs"

has_tag() { printf '%s\n' "$dynamic" | grep -q "($1)"; }
if has_tag SYMBOLIC || printf '%s\n' "$dynamic" | grep -q "(FLAGS).*SYMBOLIC"; then
  pass "symbolic binding"
else
  fail "not linked with symbolic binding"
fi
for tag in INIT FINI INIT_ARRAY FINI_ARRAY PREINIT_ARRAY TEXTREL RPATH RUNPATH; do
  if has_tag $tag; then fail "dynamic section has $tag"; else pass "no $tag"; fi
done
if printf '%s\n' "$dynamic" | grep -Eq "\((FLAGS|FLAGS_1)\).* (BIND_NOW|NOW)( |$)"; then
  pass "BIND_NOW"
else
  fail "not linked with BIND_NOW"
fi
if printf '%s\n' "$segments" | grep -q "GNU_RELRO"; then pass "RELRO"; else fail "no RELRO segment"; fi
stack=$(printf '%s\n' "$segments" | awk '$1 == "GNU_STACK" { print $(NF-1) }')
expect "stack segment flags (not executable)" "RW" "$stack"
if elf_build_id "$library" | grep -Eqx "[0-9a-f]{40}"; then
  pass "a GNU build-id (sha1)"
else
  fail "no GNU build-id of 160 bits (sha1)"
fi

# PLT slots: one per imported function, none for a call inside the library.
slots=$("$readelf" -rW "$library" | awk '/JUMP_SLOT/ { print $5 }' | unversioned | sorted_words)
expect_words "PLT slots" "$(printf '%s' "$imports" | unversioned | sorted_words)" "$slots"

if [ -n "$opt_table" ]; then
  # The table: a local object of the exact size in a zero-fill section, aligned as given.
  IFS=: read -r table_name table_size table_alignment <<END
$opt_table
END
  entry=$("$readelf" -sW -C "$library" | awk -v name="$table_name" '$1 ~ /^[0-9]+:$/ && $NF ~ ("(^|::)" name "$")')
  if [ -z "$entry" ]; then
    fail "no symbol $table_name in the symbol table"
  else
    read -r _ value size type binding _ section_index _ <<END
$entry
END
    expect "$table_name binding" "LOCAL" "$binding"
    expect "$table_name type" "OBJECT" "$type"
    case $size in 0x*) size=$(printf '%d' "$size") ;; esac
    expect "$table_name size" "$table_size" "$size"
    section=$(elf_sections "$library" | awk -v ndx="$section_index" '$1 == ndx { print $2 }')
    expect "$table_name section" ".bss" "$section"
    expect "$table_name alignment to $table_alignment bytes" "0" "$(( 0x$value % table_alignment ))"
  fi
fi

finish "the contract holds for $library"

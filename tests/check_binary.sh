#!/bin/sh
# Reads a built library with readelf and checks the binary contract a client
# relies on. Every failed point is reported; the exit status is 1 if any failed.
#
#   check_binary.sh LIBRARY EXPECTED_EXPORTS_FILE \
#     --needed NAME --class ELF32|ELF64 --machine TEXT --osabi TEXT \
#     [--imports "NAME@VERSION..."] [--table SYMBOL:SIZE:ALIGNMENT]
#
# Without --imports the library must import nothing. Each import comes from
# the one needed library, in the version given. readelf is $READELF, or the
# one on PATH.
set -u
readelf=${READELF:-readelf}

library=$1 exports_file=$2
shift 2
needed="" imports="" class="" machine="" osabi="" table=""
while [ $# -gt 0 ]; do
  case $1 in
    --needed) needed=$2 ;;
    --imports) imports=$2 ;;
    --class) class=$2 ;;
    --machine) machine=$2 ;;
    --osabi) osabi=$2 ;;
    --table) table=$2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }
expect() { # what, expected, actual
  if [ "$2" = "$3" ]; then pass "$1: [$3]"; else fail "$1: expected [$2], found [$3]"; fi
}
sorted_words() { sed "s/#.*//" | tr ' ' '\n' | sed '/^$/d' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'; }
unversioned() { sed 's/@[^ ]*//g'; }

"$readelf" -h "$library" >/dev/null 2>&1 || { echo "FAIL: $library is not an ELF file"; exit 1; }
header=$("$readelf" -hW "$library")
dynamic=$("$readelf" -dW "$library")
segments=$("$readelf" -lW "$library")
versions=$("$readelf" -VW "$library")
# Fields: number, value, size, type, binding, visibility, section, name[@version].
dynsym=$("$readelf" --dyn-syms -W "$library" | awk '$1 ~ /^[0-9]+:$/ && $1 != "0:"')

field() { printf '%s\n' "$header" | sed -n "s|^ *$1: *||p"; }
expect "ELF class" "$class" "$(field Class)"
expect "machine" "$machine" "$(field Machine)"
expect "OS/ABI" "$osabi" "$(field OS/ABI)"

base=$(basename "$library")
expect "soname" "${base%.so.*}.so.0" "$(printf '%s\n' "$dynamic" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')"
expect "needed libraries" "$needed" \
  "$(printf '%s\n' "$dynamic" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | tr '\n' ' ' | sed 's/ $//')"

# Defined dynamic symbols: exactly the expected names, unversioned, each a
# default-visibility global function at an address of its own.
expect "exported names" "$(sorted_words < "$exports_file")" \
  "$(printf '%s\n' "$dynsym" | awk '$7 != "UND" { print $8 }' | sorted_words)"
odd=$(printf '%s\n' "$dynsym" | awk '$7 != "UND" && ($4 != "FUNC" || $5 != "GLOBAL" || $6 != "DEFAULT") { print $8 }')
expect "every export is FUNC GLOBAL DEFAULT" "" "$odd"
shared=$(printf '%s\n' "$dynsym" | awk '$7 != "UND" { names[$2] = names[$2] " " $8; count[$2]++ }
  END { for (value in count) if (count[value] > 1) print "0x" value ":" names[value] }')
expect "every export at an address of its own" "" "$shared"
if printf '%s\n' "$versions" | grep -q "Version definition section"; then
  fail "the library defines symbol versions of its own"
else
  pass "no version definitions"
fi

# Imports, each with its version, and the version needs they make: the one
# needed library, in exactly the versions of the imports.
expect "imported names" "$(printf '%s' "$imports" | sorted_words)" \
  "$(printf '%s\n' "$dynsym" | awk '$7 == "UND" { print $8 }' | sorted_words)"
expected_needs=$(printf '%s' "$imports" | tr ' ' '\n' | sed -n "s/^[^@]*@/$needed:/p" | sorted_words)
found_needs=$(printf '%s\n' "$versions" | awk '
  /^Version needs section/ { in_needs = 1; next }
  /^Version (symbols|definition) section/ { in_needs = 0 }
  in_needs && / File: / { for (i = 1; i < NF; i++) if ($i == "File:") file = $(i + 1) }
  in_needs && / Name: / { for (i = 1; i < NF; i++) if ($i == "Name:") print file ":" $(i + 1) }' | sorted_words)
expect "version needs" "$expected_needs" "$found_needs"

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

# PLT slots: one per imported function, none for a call inside the library.
slots=$("$readelf" -rW "$library" | awk '/JUMP_SLOT/ { print $5 }' | unversioned | sorted_words)
expect "PLT slots" "$(printf '%s' "$imports" | unversioned | sorted_words)" "$slots"

if [ -n "$table" ]; then
  # The table: a local object of the exact size in a zero-fill section, aligned as given.
  IFS=: read -r table_name table_size table_alignment <<EOF
$table
EOF
  entry=$("$readelf" -sW -C "$library" | awk -v name="$table_name" '$1 ~ /^[0-9]+:$/ && $NF ~ ("(^|::)" name "$")')
  if [ -z "$entry" ]; then
    fail "no symbol $table_name in the symbol table"
  else
    read -r _ value size type binding _ section_index _ <<EOF
$entry
EOF
    expect "$table_name binding" "LOCAL" "$binding"
    expect "$table_name type" "OBJECT" "$type"
    case $size in 0x*) size=$(printf '%d' "$size") ;; esac
    expect "$table_name size" "$table_size" "$size"
    section=$("$readelf" -SW "$library" | sed 's/\[ */[/' | awk -v ndx="[$section_index]" '$1 == ndx { print $2 }')
    expect "$table_name section" ".bss" "$section"
    expect "$table_name alignment to $table_alignment bytes" "0" "$(( 0x$value % table_alignment ))"
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures contract point(s) failed for $library"
  exit 1
fi
echo "contract holds for $library"

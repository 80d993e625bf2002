#!/bin/sh
# Reads a built library with readelf and checks the binary contract a client
# relies on. Every failed point is reported; the exit status is 1 if any failed.
#
#   check_binary.sh LIBRARY EXPECTED_EXPORTS_FILE \
#     --needed NAME --class ELF32|ELF64 --machine TEXT --osabi TEXT \
#     [--imports "NAME..."] [--table SYMBOL]
#
# Without --imports the library must import nothing.
set -u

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
  if [ "$2" = "$3" ]; then pass "$1"; else fail "$1: expected [$2], found [$3]"; fi
}
sorted_words() { sed "s/#.*//" | tr ' ' '\n' | sed '/^$/d' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'; }

readelf -h "$library" >/dev/null 2>&1 || { echo "FAIL: $library is not an ELF file"; exit 1; }
header=$(readelf -hW "$library")
dynamic=$(readelf -dW "$library")
segments=$(readelf -lW "$library")
dynsym=$(readelf --dyn-syms -W "$library" | awk '$1 ~ /^[0-9]+:$/ && $1 != "0:"')

field() { printf '%s\n' "$header" | sed -n "s|^ *$1: *||p"; }
expect "ELF class" "$class" "$(field Class)"
expect "machine" "$machine" "$(field Machine)"
expect "OS/ABI" "$osabi" "$(field OS/ABI)"

base=$(basename "$library")
expect "soname" "${base%.so.*}.so.0" "$(printf '%s\n' "$dynamic" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')"
expect "needed libraries" "$needed" \
  "$(printf '%s\n' "$dynamic" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | tr '\n' ' ' | sed 's/ $//')"

# Defined dynamic symbols: exactly the expected names, each a default-visibility global function.
expect "exported names" "$(sorted_words < "$exports_file")" \
  "$(printf '%s\n' "$dynsym" | awk '$7 != "UND" { sub(/@.*/, "", $8); print $8 }' | sorted_words)"
odd=$(printf '%s\n' "$dynsym" | awk '$7 != "UND" && ($4 != "FUNC" || $5 != "GLOBAL" || $6 != "DEFAULT") { print $8 }')
expect "every export is FUNC GLOBAL DEFAULT" "" "$odd"
expect "imported names" "$(printf '%s' "$imports" | sorted_words)" \
  "$(printf '%s\n' "$dynsym" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' | sorted_words)"
if readelf -VW "$library" | grep -q "Version definition section"; then
  fail "the library defines symbol versions of its own"
else
  pass "no version definitions"
fi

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
slots=$(readelf -rW "$library" | awk '/JUMP_SLOT/ { sub(/@.*/, "", $5); print $5 }' | sorted_words)
expect "PLT slots" "$(printf '%s' "$imports" | sorted_words)" "$slots"

if [ -n "$table" ]; then
  # The table: a local object of the exact size in a zero-fill section, cache-line aligned.
  entry=$(readelf -sW -C "$library" | awk -v name="$table" '$1 ~ /^[0-9]+:$/ && $NF ~ ("(^|::)" name "$")')
  if [ -z "$entry" ]; then
    fail "no symbol $table in the symbol table"
  else
    set -- $entry
    expect "$table binding" "LOCAL" "$5"
    expect "$table type" "OBJECT" "$4"
    size=$3
    case $size in 0x*) size=$(printf '%d' "$size") ;; esac
    expect "$table size" "262144" "$size"
    section=$(readelf -SW "$library" | sed 's/\[ */[/' | awk -v ndx="[$7]" '$1 == ndx { print $2 }')
    expect "$table section" ".bss" "$section"
    expect "$table alignment to 64 bytes" "0" "$(( 0x$2 % 64 ))"
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures contract point(s) failed for $library"
  exit 1
fi
echo "contract holds for $library"

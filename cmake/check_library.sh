#!/bin/sh
# Reads a linked library with readelf and objdump and checks the binary
# contract a client relies on. The build runs it on every library it links;
# the tests run it again with what they expect, stated apart from the build.
#
#   check_library.sh --library FILE --soname NAME --export NAME...
#     --class ELF32|ELF64 --machine TEXT --osabi TEXT --needed NAME
#     [--import NAME@VERSION]...
#     [--flags "FLAG..."] [--build yes] [--export-list FILE --source FILE...]
#
# Without --import the library must import nothing; each import comes from
# the one needed library, in the version given. Code for the Intel 80386
# must run on a processor without MMX, SSE or an x87 unit. --flags are the
# flags the library was built with: a point that fails names those of them
# known to break it. With --build, as the build runs it, it says nothing
# when every point holds, and a library that fails is moved aside to
# FILE.rejected, so that nothing takes it for a good one. readelf and
# objdump are $READELF and $OBJDUMP. With --export-list, the list the
# exports come from, and the library's --source files, an export that the
# library does not define is named with the list and the sources.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options library soname export class machine osabi needed import flags build export-list source -- "$@"
required library soname export class machine osabi needed
readelf=${READELF:-readelf}
objdump=${OBJDUMP:-objdump}
library=$opt_library imports=$(printf '%s' "$opt_import" | tr '\n' ' ')
if [ -n "$opt_build" ]; then
  pass() { :; }
fi

# broken POINT PATTERN...: POINT fails; the message names the build's flags
# that match a pattern, or else the patterns, as what is known to break it.
broken() {
  point=$1
  shift
  named=$(
    set -f
    for flag in $opt_flags; do
      for pattern in "$@"; do
        # shellcheck disable=SC2254 # the pattern is a pattern
        case $flag in $pattern) printf ' %s' "$flag"; break ;; esac
      done
    done
  )
  if [ -n "$named" ]; then
    fail "$point: broken by the flag(s)$named"
  elif [ $# -gt 0 ]; then
    fail "$point (flags known to break it: $(printf '%s\n' "$@" | tr -d '*' | tr '\n' ' ' | sed 's/ $//'))"
  else
    fail "$point"
  fi
}

header=$("$readelf" -hW "$library" 2>/dev/null) || { echo "FAIL: $library is not an ELF file"; exit 1; }
dynamic=$("$readelf" -dW "$library")
segments=$("$readelf" -lW "$library")
versions=$("$readelf" -VW "$library")
relocations=$("$readelf" -rW "$library")
# Fields: number, value, size, type, binding, visibility, section, name[@version].
dynsym=$("$readelf" --dyn-syms -W "$library" | awk '$1 ~ /^[0-9]+:$/ && $1 != "0:"')
unversioned() { sed 's/@[^ ]*//g'; }

field() { printf '%s\n' "$header" | sed -n "s|^ *$1: *||p"; }
expect "ELF class" "$opt_class" "$(field Class)"
expect "machine" "$opt_machine" "$(field Machine)"
expect "OS/ABI" "$opt_osabi" "$(field OS/ABI)"
expect "soname" "$opt_soname" "$(printf '%s\n' "$dynamic" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')"
needed=$(printf '%s\n' "$dynamic" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | tr '\n' ' ' | sed 's/ $//')
if [ "$needed" = "$opt_needed" ]; then
  pass "needed libraries: [$needed]"
else
  broken "needed libraries: expected [$opt_needed], found [$needed]" "-l*" "*--as-needed*"
fi

# The dynamic symbol table, as one normalised dump: "name[@version] type
# binding visibility defined|undefined" a line, sorted, against what it must
# be: exactly the exports, unversioned, each a default-visibility global
# function (no data), and the imports, each in its version.
scratch_dir
{
  printf '%s\n' "$opt_export" | awk '{ print $1, "FUNC GLOBAL DEFAULT defined" }'
  for import in $imports; do echo "$import FUNC GLOBAL DEFAULT undefined"; done
} | LC_ALL=C sort >"$scratch/expected.dynsym"
printf '%s\n' "$dynsym" | awk '{ print $8, $4, $5, $6, ($7 == "UND" ? "undefined" : "defined") }' |
  LC_ALL=C sort >"$scratch/found.dynsym"
if diff -u "$scratch/expected.dynsym" "$scratch/found.dynsym" >"$scratch/dynsym.diff"; then
  pass "the dynamic symbol table: the exports, each FUNC GLOBAL DEFAULT, and the imports"
else
  sed 's/^/  /' "$scratch/dynsym.diff"
  if [ -n "$opt_export_list" ]; then
    for name in $opt_export; do
      grep -qx "$name FUNC GLOBAL DEFAULT defined" "$scratch/found.dynsym" ||
        fail "$opt_export_list exports $name, which none of the sources defines: $(printf '%s' "$opt_source" | tr '\n' ' ')"
    done
  fi
  # What instrumentation and hardening import, by the flags that add it.
  broken "the dynamic symbol table is not the exports and imports (above)" \
    "-fstack-protector*" "-mindirect-branch=thunk-extern" "-mfunction-return=thunk-extern" \
    "-pg" "--coverage" "-fprofile-*" "-finstrument-functions*" "-fsanitize=*" "-D_FORTIFY_SOURCE=*"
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
if [ "$expected_needs" = "$found_needs" ]; then
  pass "version needs: [$found_needs]"
else
  # A version need comes with an import, or with packed relocations.
  broken "version needs: expected [$expected_needs], found [$found_needs]" "*pack-relative-relocs*" \
    "-fstack-protector*" "-pg" "--coverage" "-fprofile-*" "-finstrument-functions*" "-fsanitize=*"
fi

has_tag() { printf '%s\n' "$dynamic" | grep -q "($1)"; }
if has_tag SYMBOLIC || printf '%s\n' "$dynamic" | grep -q "(FLAGS).*SYMBOLIC"; then
  pass "symbolic binding"
else
  broken "not linked with symbolic binding" "*-Bsymbolic-functions*" "*-Bno-symbolic*"
fi
for tag in INIT FINI INIT_ARRAY FINI_ARRAY PREINIT_ARRAY; do
  if has_tag $tag; then broken "code runs at load or unload: $tag" "--coverage" "-pg"; else pass "no $tag"; fi
done
for tag in RPATH RUNPATH; do
  if has_tag $tag; then broken "dynamic section has $tag" "*-rpath*" "*-R*"; else pass "no $tag"; fi
done
if printf '%s\n' "$dynamic" | grep -q "TEXTREL"; then
  broken "text relocations: the code is not position-independent" "-fno-pic" "-fno-PIC" "-fno-pie" "-fno-PIE" "-specs=*"
else
  pass "no text relocations"
fi
if printf '%s\n' "$dynamic" | grep -Eq "\((FLAGS|FLAGS_1)\).* (BIND_NOW|NOW)( |$)"; then
  pass "BIND_NOW"
else
  broken "not linked with BIND_NOW" "*-z,lazy*" "*-zlazy*"
fi
if printf '%s\n' "$segments" | grep -q "GNU_RELRO"; then
  pass "RELRO"
else
  broken "no RELRO segment" "*-z,norelro*" "*-znorelro*"
fi
stack=$(printf '%s\n' "$segments" | awk '$1 == "GNU_STACK" { print $(NF-1) }')
if [ "$stack" = RW ]; then
  pass "stack segment flags (not executable): [$stack]"
else
  broken "stack segment flags: expected [RW] (not executable), found [$stack]" "*-z,execstack*" "*-zexecstack*"
fi
if elf_build_id "$library" | grep -Eqx "[0-9a-f]{40}"; then
  pass "a GNU build-id (sha1)"
else
  broken "no GNU build-id of 160 bits (sha1)" "*--build-id*"
fi

# PLT slots: one per imported function, none for a call inside the library;
# and nothing the loader runs to choose a function (an ifunc's resolver).
slots=$(printf '%s\n' "$relocations" | awk '/JUMP_SLOT/ { print $5 }' | unversioned | sorted_words)
expect_words "PLT slots" "$(printf '%s' "$imports" | unversioned | sorted_words)" "$slots"
ifuncs=$( (printf '%s\n' "$relocations" | awk '$3 ~ /IRELATIVE/ { print $3 }'
  "$readelf" -sW "$library" | awk '$1 ~ /^[0-9]+:$/ && $4 == "IFUNC" { print $8 }') | sorted_words)
if [ -z "$ifuncs" ]; then
  pass "no ifunc and no IRELATIVE relocation: nothing runs while the library is loaded"
else
  fail "the loader runs code when it loads the library: [$ifuncs]"
fi

# 32-bit code must run on a processor without MMX, SSE or an x87 unit: every
# executable section, whatever the symbol table says of it, is read for any
# MMX, XMM, YMM, ZMM, mask or x87 register, an x87, MMX or SSE mnemonic that
# names none, CPUID, and the endbr32 that control-flow protection adds. GNU
# objdump puts a tab after an instruction's address, LLVM's spaces and then
# a tab; a disassembly in which no instruction is read fails.
if [ "$opt_machine" = "Intel 80386" ]; then
  registers='%(mm[0-7]|[xyz]mm[0-9]+|k[0-7]|st)([^a-z0-9]|$)'
  mnemonics='^(f[a-z0-9]*|wait|emms|femms|cpuid|endbr32|endbr64|ldmxcsr|stmxcsr|[lsm]fence|movnti|prefetch[a-z0-9]*|clflush[a-z]*|vzeroupper|vzeroall|xgetbv|xsave[a-z0-9]*|xrstor[a-z0-9]*)$'
  prefixes='^(rep|repz|repnz|repe|repne|lock|data16|addr16|notrack|bnd|cs|ds|es|ss|fs|gs)$'
  "$objdump" -d -w --no-show-raw-insn "$library" >"$scratch/code" ||
    fail "objdump cannot disassemble $library"
  awk -v registers="$registers" -v mnemonics="$mnemonics" -v prefixes="$prefixes" '
    /^Disassembly of section / { section = $4; sub(/:$/, "", section) }
    /^ *[0-9a-f]+: *\t/ {
      read++
      instruction = $0
      sub(/^ *[0-9a-f]+: *\t/, "", instruction)
      n = split(instruction, words, /[ \t]+/)
      mnemonic = words[1]
      if (mnemonic ~ prefixes && n > 1) mnemonic = words[2]
      if (mnemonic ~ mnemonics || instruction ~ registers) print section ": " instruction
    }
    END { print read + 0 >"/dev/stderr" }' "$scratch/code" >"$scratch/forbidden" 2>"$scratch/count"
  count=$(cat "$scratch/count")
  if [ "$count" -eq 0 ]; then
    fail "no instruction read in the executable sections of $library"
  elif [ -s "$scratch/forbidden" ]; then
    sed 's/^/FAIL: /' "$scratch/forbidden"
    broken "instructions that a processor without MMX, SSE or x87 lacks (above)" \
      "-fcf-protection*" "-msse*" "-mmmx" "-mfpmath=*" "-mavx*" "-flto*"
  else
    pass "$count instructions: no MMX, SSE, AVX, x87, CPUID or endbr32"
  fi
fi

if [ "$failures" -ne 0 ] && [ -n "$opt_build" ]; then
  mv -f "$library" "$library.rejected" && echo "moved aside to $library.rejected"
fi
finish "the contract holds for $library"

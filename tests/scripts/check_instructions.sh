#!/bin/sh
# Disassembles the code of a 32-bit library that can run, and fails on any
# instruction that a processor without MMX, SSE or an x87 unit lacks: any
# MMX, XMM, YMM, ZMM, mask or x87 register, an x87, MMX or SSE mnemonic that
# names none, CPUID, and the endbr32 that control-flow protection adds.
#
#   check_instructions.sh --library FILE
#
# The code that can run is every function the symbol table lists, over its
# own extent, and the PLT: the padding between functions never runs. readelf
# and objdump are $READELF and $OBJDUMP.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options library -- "$@"
required library
readelf=${READELF:-readelf}
objdump=${OBJDUMP:-objdump}
library=$opt_library

# start size name, one line per piece of code.
pieces=$(
  "$readelf" -sW "$library" |
    awk '$1 ~ /^[0-9]+:$/ && $4 == "FUNC" && $7 != "UND" && $3 != 0 { print $2, $3, $8 }'
  elf_sections "$library" | awk '$2 ~ /^\.plt/ { print $4, "0x" $6, $2 }'
)
pieces=$(printf '%s\n' "$pieces" | LC_ALL=C sort -u)
[ -n "$pieces" ] || { echo "FAIL: no code found in $library (is its symbol table stripped?)"; exit 1; }

registers='%(mm[0-7]|[xyz]mm[0-9]+|k[0-7]|st)([^a-z0-9]|$)'
mnemonics='^(f[a-z0-9]*|wait|emms|femms|cpuid|endbr32|endbr64|ldmxcsr|stmxcsr|[lsm]fence|movnti|prefetch[a-z0-9]*|clflush[a-z]*|vzeroupper|vzeroall|xgetbv|xsave[a-z0-9]*|xrstor[a-z0-9]*)$'
prefixes='^(rep|repz|repnz|repe|repne|lock|data16|addr16|notrack|bnd|cs|ds|es|ss|fs|gs)$'

# GNU objdump puts a tab after an instruction's address, LLVM's (FreeBSD's
# objdump) spaces and then a tab. A piece in which none is read is named:
# a disassembly read wrongly must not pass.
found=$(printf '%s\n' "$pieces" | while read -r start size name; do
  stop=$((0x$start + size))
  "$objdump" -d -w --no-show-raw-insn --start-address=$((0x$start)) --stop-address=$stop "$library" |
    awk -v name="$name" -v registers="$registers" -v mnemonics="$mnemonics" -v prefixes="$prefixes" '
      /^ *[0-9a-f]+: *\t/ {
        read++
        instruction = $0
        sub(/^ *[0-9a-f]+: *\t/, "", instruction)
        n = split(instruction, words, /[ \t]+/)
        mnemonic = words[1]
        if (mnemonic ~ prefixes && n > 1) mnemonic = words[2]
        if (mnemonic ~ mnemonics || instruction ~ registers) print name ": " instruction
      }
      END { if (!read) print name ": no instruction read" }'
done)
if [ -n "$found" ]; then
  printf '%s\n' "$found" | sed 's/^/FAIL: /'
  fail "$library uses instructions that a processor without MMX, SSE or x87 lacks"
fi
count=$(printf '%s\n' "$pieces" | wc -l)
finish "$count pieces of code in $library use no MMX, SSE, AVX, x87, CPUID or endbr32"

#!/bin/sh
# Compares two builds of each library, as they are shipped, made from the
# same sources by different compilers: what a client and the loader see
# must be the same (the dynamic symbols, with their types, bindings,
# visibility and versions; the soname, the needed libraries and their
# versions; the dynamic flags; the kinds of program headers and the stack's
# flags). Where their bytes differ, it names the sections that do, with
# their sizes: that is reported, not failed.
#
#   compare_builds.sh --library NAME:FILE:OTHER_FILE...
#
# readelf and objcopy are $READELF and $OBJCOPY.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options library -- "$@"
required library
readelf=${READELF:-readelf}
objcopy=${OBJCOPY:-objcopy}
scratch_dir

# What a client and the loader see of a library, one fact a line.
interface() {
  "$readelf" --dyn-syms -W "$1" | awk '$1 ~ /^[0-9]+:$/ && $1 != "0:" {
    print "symbol", $8, $4, $5, $6, ($7 == "UND" ? "undefined" : "defined") }'
  # Values that are addresses or sizes differ between builds; the tags and
  # what names a library or a flag do not.
  "$readelf" -dW "$1" | sed -n 's/^ *0x[0-9a-f]* *(\([A-Z_0-9]*\)) *\(.*\)/\1 \2/p' | while read -r tag value; do
    case $tag in
      NEEDED|SONAME|FLAGS|FLAGS_1|SYMBOLIC|BIND_NOW) echo "dynamic $tag $value" ;;
      *) echo "dynamic $tag" ;;
    esac
  done
  "$readelf" -VW "$1" | sed -n 's/.* File: \([^ ]*\).*/needs \1/p; s/.* Name: \([^ ]*\).*/version \1/p'
  "$readelf" -lW "$1" | awk '$1 ~ /^[A-Z_]+$/ && $2 ~ /^0x/ { print "segment", $1 }
    $1 == "GNU_STACK" { print "stack", $(NF - 1) }'
}

# The sections of a file: "name size" lines.
sections() {
  "$readelf" -SW "$1" | sed -n 's/^ *\[ *[0-9]*\] *//p' | awk '$1 ~ /^\./ { print $1, $5 }'
}

printf '%s\n' "$opt_library" >"$scratch/libraries"
while IFS=: read -r name one other; do
  for file in "$one" "$other"; do
    [ -f "$file" ] || { fail "$name: no $file"; continue 2; }
  done
  interface "$one" | LC_ALL=C sort >"$scratch/one.interface"
  interface "$other" | LC_ALL=C sort >"$scratch/other.interface"
  if cmp -s "$scratch/one.interface" "$scratch/other.interface"; then
    pass "$name: the same $(wc -l <"$scratch/one.interface") facts of its interface in both builds"
  else
    diff "$scratch/one.interface" "$scratch/other.interface" | sed -n 's/^[<>]/  &/p'
    fail "$name: the builds' interfaces differ (< the one, > the other)"
  fi

  if cmp -s "$one" "$other"; then
    pass "$name: the same $(wc -c <"$one") bytes"
    continue
  fi
  sections "$one" >"$scratch/one.sections"
  sections "$other" >"$scratch/other.sections"
  echo "  $name: $(wc -c <"$one") and $(wc -c <"$other") bytes; the sections that differ:"
  while read -r section size; do
    other_size=$(awk -v name="$section" '$1 == name { print $2 }' "$scratch/other.sections")
    if [ -z "$other_size" ]; then
      echo "    $section: only in the one"
      continue
    fi
    "$objcopy" -O binary --only-section="$section" "$one" "$scratch/one.bytes" 2>/dev/null
    "$objcopy" -O binary --only-section="$section" "$other" "$scratch/other.bytes" 2>/dev/null
    if [ "$size" != "$other_size" ]; then
      echo "    $section: $((0x$size)) and $((0x$other_size)) bytes"
    elif ! cmp -s "$scratch/one.bytes" "$scratch/other.bytes"; then
      echo "    $section: $((0x$size)) bytes each, other contents"
    fi
  done <"$scratch/one.sections"
  awk 'NR == FNR { seen[$1] = 1; next } !seen[$1] { print "    " $1 ": only in the other" }' \
    "$scratch/one.sections" "$scratch/other.sections"
done <"$scratch/libraries"
finish "both builds give clients the same libraries"

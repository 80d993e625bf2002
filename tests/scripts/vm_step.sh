#!/bin/sh
# Reads one step of the FreeBSD job from the serial console's log and
# checks it: the step ran and ended with status 0, its output holds each
# --expect text, and, given file lists, the paths it lists (one a line, as
# `pkg info -l` prints them) are exactly the files and links of the lists
# under the root's --under PATH.
#
#   vm_step.sh --console FILE --step NAME [--expect TEXT]...
#     [[--under PATH] --list FILE... --part PART... --library NAME...
#      --expected DIR [--set NAME=VALUE]...]
#
# The lists are read as listed_entries (lib.sh) reads them.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options console step expect under list part library expected set -- "$@"
required console step
scratch_dir

tr -d '\r' <"$opt_console" | awk -v name="$opt_step" '
  $0 == "=== STEP " name " BEGIN" { inside = 1; next }
  inside && index($0, "=== STEP " name " END status=") == 1 { print; exit }
  inside && $0 != ""' >"$scratch/step"
status=$(sed -n "s/^=== STEP $opt_step END status=//p" "$scratch/step")
sed '$d' "$scratch/step" | sed 's/^/  | /'
if [ -z "$status" ]; then
  fail "$opt_step: the job did not run this step to its end"
else
  expect "$opt_step: exit status" 0 "$status"
fi
printf '%s\n' "$opt_expect" | while IFS= read -r text; do
  [ -n "$text" ] || continue
  grep -qF -- "$text" "$scratch/step" || echo "$text"
done >"$scratch/missing"
expect "$opt_step: expected output missing" "" "$(cat "$scratch/missing")"

if [ -n "$opt_list" ]; then
  required part library expected
  listed_entries | sed -e 's/ -> .*//' -e "s|^|/${opt_under:+$opt_under/}|" >"$scratch/listed"
  sed -n 's|^[[:space:]]*\(/.*\)|\1|p' "$scratch/step" | LC_ALL=C sort >"$scratch/shown"
  expect "$opt_step: listed files missing" "" "$(LC_ALL=C comm -23 "$scratch/listed" "$scratch/shown")"
  expect "$opt_step: files not in the list" "" "$(LC_ALL=C comm -13 "$scratch/listed" "$scratch/shown")"
fi
finish "step $opt_step on FreeBSD"

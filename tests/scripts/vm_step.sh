#!/bin/sh
# Reads one step of the FreeBSD job from the serial console's log and
# checks it: the step ran and ended with status 0, and its output holds
# each --expect text.
#
#   vm_step.sh --console FILE --step NAME [--expect TEXT]...
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options console step expect -- "$@"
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
finish "step $opt_step on FreeBSD"

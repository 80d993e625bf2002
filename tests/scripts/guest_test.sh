#!/bin/sh
# Reports one test that ctest ran on a FreeBSD machine, within a step of
# its job, from the serial console's log: passes, fails or is skipped as it
# did there, and shows its output (ctest's --output-on-failure) or the
# reason it was skipped.
#
#   guest_test.sh --console FILE --step NAME --test NAME
#
# Exits 77 for a skipped test.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options console step test -- "$@"
required console step test
scratch_dir

tr -d '\r' <"$opt_console" | awk -v name="$opt_step" '
  $0 == "=== STEP " name " BEGIN" { inside = 1; next }
  inside && index($0, "=== STEP " name " END status=") == 1 { exit }
  inside' >"$scratch/step"
# ctest's line for the test: " 3/24 Test  #5: name ........   Passed  0.25 sec".
awk -v name="$opt_test" '
  $1 ~ /^[0-9]+\/[0-9]+$/ && $2 == "Test" && $4 == name { found = 1; print; next }
  found && (/^ *Start +[0-9]+: / || /^ *[0-9]+\/[0-9]+ Test +#/ || /^[0-9]+% tests passed/) { exit }
  found' "$scratch/step" >"$scratch/test"
result=$(sed -n '1s/.*\.\.\.* *\(\**\)\([A-Za-z][A-Za-z ]*[a-z]\) .*/\2/p' "$scratch/test")
sed 's/^/  | /' "$scratch/test"
case $result in
  Passed) pass "$opt_test passed on FreeBSD" ;;
  Skipped)
    grep -F "$opt_test skipped: " "$scratch/step" | sed 's/^/  | /'
    echo "skipped on FreeBSD"
    exit 77 ;;
  "") fail "$opt_test: not run on FreeBSD in $opt_step" ;;
  *) fail "$opt_test on FreeBSD: $result" ;;
esac
finish "$opt_test in $opt_step on FreeBSD"

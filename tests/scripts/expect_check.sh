#!/bin/sh
# Runs the library check on a library and expects it to pass, or to fail
# with a line that holds TEXT; then runs it as the build does, on a copy,
# and expects a failing library moved aside.
#
#   expect_check.sh passes|TEXT SCRIPT FILE [OPTION VALUE]...
#
# The options after FILE go to the check as they stand.
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "$0")/lib.sh"
[ $# -ge 3 ] || { echo "usage: expect_check.sh passes|TEXT SCRIPT FILE [OPTION VALUE]..." >&2; exit 2; }
says=$1 check=$2 library=$3
shift 3
scratch_dir

sh "$check" --library "$library" "$@" >"$scratch/report"
status=$?
sed 's/^/  check: /' "$scratch/report"
if [ "$says" = passes ]; then
  expect "the check's exit status" 0 "$status"
  finish "the check passes $library"
fi
expect "the check's exit status" 1 "$status"
if grep '^FAIL: ' "$scratch/report" | grep -qF -- "$says"; then
  pass "the check fails, saying [$says]"
else
  fail "no failure of the check says [$says]"
fi

cp "$library" "$scratch/library"
sh "$check" --library "$scratch/library" "$@" --build yes >"$scratch/build-report"
expect "the check's exit status as the build runs it" 1 "$?"
if [ -e "$scratch/library" ] || [ ! -e "$scratch/library.rejected" ]; then
  fail "the check as the build runs it leaves a failing library in place"
else
  pass "the check as the build runs it moves a failing library aside"
fi
finish "the check fails on $library"

#!/bin/sh
# Stands in for a test whose tool is missing: reports it skipped with the
# package to install. CI must have every tool, so there it fails instead,
# saying so.
#
#   skipped.sh --name TEST --reason TEXT --log FILE
#
# The outcome is also added to LOG, which the test run prints at its end.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options name reason log -- "$@"
required name reason log
if [ "${CI:-}" = true ]; then
  echo "FAIL: CI requires this test to run, but it $opt_reason"
  printf '%s failed: CI requires it, but it %s\n' "$opt_name" "$opt_reason" >>"$opt_log"
  exit 1
fi
echo "skipped: it $opt_reason"
printf '%s skipped: it %s\n' "$opt_name" "$opt_reason" >>"$opt_log"
exit 77

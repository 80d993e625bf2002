#!/bin/sh
# Stands in for a test whose tool is missing: reports it skipped with the
# package to install, and fails under CI, which must have every tool.
#
#   skipped.sh NAME REASON [LOG]
#
# The reason is also added to LOG, which the test run prints at its end.
name=$1 reason=$2 log=${3:-}
echo "skipped: $reason"
if [ -n "$log" ]; then
  printf '%s skipped: %s\n' "$name" "$reason" >>"$log"
fi
if [ "${CI:-}" = true ]; then
  echo "CI must run this test: install the package"
  exit 1
fi
exit 77

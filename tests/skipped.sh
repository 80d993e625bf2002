#!/bin/sh
# Stands in for a test whose tool is missing: reports it skipped with the
# package to install, and fails under CI, which must have every tool.
echo "skipped: $1"
if [ "${CI:-}" = true ]; then
  echo "CI must run this test: install the package"
  exit 1
fi
exit 77

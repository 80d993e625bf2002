#!/bin/sh
# Runs a program with glibc's loader reporting every binding it makes, and
# checks that the program passes and that the loader bound LIBRARY's
# reference to SYMBOL in VERSION to the definition in DEFINER.
#
#   expect_binding.sh LIBRARY DEFINER SYMBOL VERSION PROGRAM [ARGUMENT...]
set -u
library=$1 definer=$2 symbol=$3 version=$4
shift 4
log=$(mktemp)
trap 'rm -f "$log"' EXIT

LD_DEBUG=bindings "$@" 2>"$log"
status=$?
binding="binding file $library [0] to $definer [0]: normal symbol \`$symbol' [$version]"
grep -F "binding file $library [0] " "$log" | sed 's/^ *[0-9]*:[[:space:]]*/loader: /'

failures=0
if [ "$status" -ne 0 ]; then
  echo "FAIL: $* exited with $status"
  failures=1
fi
if grep -qF "$binding" "$log"; then
  echo "ok:   $symbol of $library binds to $definer in $version"
else
  echo "FAIL: the loader did not bind $symbol of $library to $definer in $version"
  failures=1
fi
exit "$failures"

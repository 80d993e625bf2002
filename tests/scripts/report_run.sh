#!/bin/sh
# Reports a command the build ran and recorded (record_run.cmake): shows
# what it printed, and passes if it succeeded.
#
#   report_run.sh --log FILE --status FILE --what TEXT
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options log status what -- "$@"
required log status what
[ -f "$opt_status" ] || { echo "FAIL: $opt_what did not run: no $opt_status"; exit 1; }
sed 's/^/  | /' "$opt_log"
expect "$opt_what: exit status" 0 "$(cat "$opt_status")"
finish "$opt_what"

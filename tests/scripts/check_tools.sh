#!/bin/sh
# Checks that whatever names a program the tests run names one of the tool
# table's (cmake/Tools.cmake): a tool dropped from the table, or one added
# beside it, shows in the file that still names it.
#
#   check_tools.sh --variable NAME... --package NAME... --control FILE
#     --script FILE... [--not-a-tool NAME]...
#
# The Build-Depends of --control that only the tests need (<!nocheck>) must
# each be a --package of the table, and each program a --script finds in the
# environment, by a variable of its name with the program as the default
# (READELF, readelf), a --variable of it, or a --not-a-tool.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options variable package control script not-a-tool -- "$@"
required variable package control script
known() { printf '%s\n' "$2" | grep -qxF "$1"; }

stray=$(sed -n 's/^ *\([a-z0-9][a-z0-9.+-]*\).*<!nocheck>.*/\1/p' "$opt_control" | while read -r package; do
  known "$package" "$opt_package" || printf '%s\n' "$package"
done | sorted_words)
expect "packages $opt_control's Build-Depends gives the tests that no tool of the table is in" "" "$stray"

set -f
IFS='
'
for script in $opt_script; do
  unset IFS
  # shellcheck disable=SC2016 # the text ${ as it stands
  unknown=$(grep -o '\${[A-Z_][A-Z_0-9]*:-' "$script" | sed 's/^\${\(.*\):-$/\1/' | LC_ALL=C sort -u |
    while read -r name; do
      known "$name" "$opt_variable" || known "$name" "$opt_not_a_tool" || printf '%s\n' "$name"
    done | sorted_words)
  expect "programs $script runs that are no tool of the table" "" "$unknown"
done
unset IFS
set +f
finish "every program the tests run is a tool of the table"

#!/bin/sh
# Checks that a list of names, one a line ("#" lines are comments), holds
# each of the names given, and no other: that the one line which installs
# what the tests need installs every package a test or the build may ask
# for, and none that nothing asks for (a tool dropped from the table, say).
#
#   check_listed.sh --list FILE --name NAME... --asked-by TEXT
#
# TEXT says where the names come from.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options list name asked-by -- "$@"
required list name asked-by
what=$(basename "$opt_list")
missing=$(printf '%s\n' "$opt_name" | while read -r name; do
  grep -qxF "$name" "$opt_list" || printf '%s\n' "$name"
done | sorted_words)
expect "packages $opt_asked_by asks for that $opt_list leaves out" "" "$missing"
unasked=$(sed -e '/^#/d' -e '/^$/d' "$opt_list" | while read -r listed; do
  printf '%s\n' "$opt_name" | grep -qxF "$listed" || printf '%s\n' "$listed"
done | sorted_words)
expect "packages $opt_list lists that nothing asks for" "" "$unasked"
finish "$what holds every package asked for"

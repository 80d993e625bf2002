#!/bin/sh
# Runs a program with glibc's loader reporting every binding it makes, and
# checks that the program passes and that the loader bound LIBRARY's
# reference to SYMBOL in VERSION to the definition in DEFINER.
#
#   expect_binding.sh --library FILE --definer FILE --symbol NAME
#     --version NODE --program FILE
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options library definer symbol version program -- "$@"
required library definer symbol version program
scratch_dir

LD_DEBUG=bindings "$opt_program" 2>"$scratch/log"
status=$?
binding="binding file $opt_library [0] to $opt_definer [0]: normal symbol \`$opt_symbol' [$opt_version]"
grep -F "binding file $opt_library [0] " "$scratch/log" | sed 's/^ *[0-9]*:[[:space:]]*/loader: /'
expect "$opt_program exit status" 0 "$status"
if grep -qF "$binding" "$scratch/log"; then
  pass "$opt_symbol of $opt_library binds to $opt_definer in $opt_version"
else
  fail "the loader did not bind $opt_symbol of $opt_library to $opt_definer in $opt_version"
fi
finish "the binding of $opt_symbol"

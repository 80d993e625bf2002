#!/bin/sh
# Checks that a committed ABI baseline is what the build would write now,
# so that a later deliberate change carries no unrelated difference.
#
#   check_baseline.sh --baseline FILE --library FILE --abidw-options "OPTION..."
#
# abidw is $ABIDW.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options baseline library abidw-options -- "$@"
required baseline library
abidw=${ABIDW:-abidw}
scratch_dir
# shellcheck disable=SC2086 # one option a word
"$abidw" $opt_abidw_options --out-file "$scratch/now.abi" "$opt_library" || { echo "FAIL: abidw failed"; exit 1; }
if cmp -s "$opt_baseline" "$scratch/now.abi"; then
  pass "$opt_baseline is what the build writes"
else
  diff -u "$opt_baseline" "$scratch/now.abi" | sed 's/^/  /'
  fail "$opt_baseline is not what the build writes: regenerate it (sh abi/remake.sh) and commit it"
fi
finish "the baseline $(basename "$opt_baseline")"

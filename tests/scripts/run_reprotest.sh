#!/bin/sh
# Builds the given workflows twice with Debian's reprotest, which varies
# the second build's environment, and compares the artifacts byte for byte.
# On a difference reprotest prints diffoscope's report, and this fails.
#
#   run_reprotest.sh --source DIR --store DIR --cmake FILE --workflow NAME...
#     --artifacts "PATTERN..."
#
# The builds see the source tree without its build/ and .git/. Variations
# that need root or a file system of their own (file ordering, domain and
# host names, user and group, kernel) are left out. reprotest is
# $REPROTEST; diffoscope and faketime are found on the PATH.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options source store cmake workflow artifacts -- "$@"
required source store cmake workflow artifacts
reprotest=${REPROTEST:-reprotest}

command=""
for workflow in $opt_workflow; do
  command="${command:+$command && }'$opt_cmake' --workflow --preset $workflow --fresh"
done
patterns=""
for entry in "$opt_source"/* "$opt_source"/.[!.]*; do
  name=$(basename "$entry")
  case $name in build|.git|".[!.]*") ;; *) patterns="$patterns $name" ;; esac
done
rm -rf "$opt_store"
if "$reprotest" --verbosity 1 --store-dir "$opt_store" \
  --variations "+all,-fileordering,-domain_host,-user_group,-kernel" \
  --source-pattern "$patterns" -s "$opt_source" "$command" "$opt_artifacts"; then
  pass "two builds under varied environments give the same artifacts"
else
  fail "the builds differ, or one of them failed (above)"
fi
finish "the packages are reproducible"

#!/bin/sh
# Builds twice with Debian's reprotest, which varies the second build's
# environment, and compares the artifacts byte for byte. On a difference
# reprotest prints diffoscope's report, and this fails.
#
#   run_reprotest.sh --source DIR --store DIR --cmake FILE [--git FILE]
#     (--workflow NAME... --artifacts "PATTERN..." | --debian-source SBUILD_SH)
#
# With --workflow, the builds are those workflows; with --debian-source,
# the source package of the tree (made by SBUILD_SH, packaging/sbuild.sh),
# built by dpkg-buildpackage into its binary packages, without its tests.
# Either way the builds see a copy of the tree as git lists it, without its
# build trees and .git/ (copy_tree of cmake/lib.sh; git is --git, if
# given): other builds may be writing into the tree's build directories
# meanwhile. Variations that need root or a file system of their own (file
# ordering, domain and host names, user and group, kernel) are left out.
# reprotest is $REPROTEST; diffoscope and faketime are found on the PATH.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options source store cmake git workflow artifacts debian-source -- "$@"
required source store cmake
reprotest=${REPROTEST:-reprotest}
variations="+all,-fileordering,-domain_host,-user_group,-kernel"

rm -rf "$opt_store" "$opt_store.source" "$opt_store.dsc"
[ -z "$opt_git" ] || export GIT="$opt_git"
if [ -n "$opt_debian_source" ]; then
  sh "$opt_debian_source" source --tree "$opt_source" --out "$opt_store.dsc" >/dev/null ||
    { echo "FAIL: cannot make the source package"; exit 1; }
  if (cd "$opt_store.dsc" && DEB_BUILD_OPTIONS=nocheck "$reprotest" --verbosity 1 \
    --store-dir "$opt_store" --variations "$variations" ./*.dsc); then
    pass "two builds of the source package under varied environments give the same packages"
  else
    fail "the builds differ, or one of them failed (above)"
  fi
  finish "the Debian packages are reproducible"
fi

required workflow artifacts
copy_tree "$opt_source" "$opt_store.source" || { echo "FAIL: cannot copy the source tree"; exit 1; }
command=""
for workflow in $opt_workflow; do
  command="${command:+$command && }'$opt_cmake' --workflow --preset $workflow --fresh"
done
patterns=""
for entry in "$opt_store.source"/* "$opt_store.source"/.[!.]*; do
  name=$(basename "$entry")
  case $name in ".[!.]*") ;; *) patterns="$patterns $name" ;; esac
done
if "$reprotest" --verbosity 1 --store-dir "$opt_store" --variations "$variations" \
  --source-pattern "$patterns" -s "$opt_store.source" "$command" "$opt_artifacts"; then
  pass "two builds under varied environments give the same artifacts"
else
  fail "the builds differ, or one of them failed (above)"
fi
finish "the packages are reproducible"

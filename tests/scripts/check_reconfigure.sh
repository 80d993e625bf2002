#!/bin/sh
# Shows that editing a file the build reads when it is configured makes the
# next build configure it again: in a copy of the source tree, configured
# and built once, a build with nothing changed configures nothing, and
# after each FILE (a path in the tree) is touched the build configures.
#
#   check_reconfigure.sh --source DIR --work DIR --cmake FILE --generator NAME
#     [--make-program FILE] [--git FILE] --file PATH...
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options source work cmake generator make-program git file -- "$@"
required source work cmake generator file
copy=$opt_work/source
build=$opt_work/build
rm -rf "$opt_work"
"$opt_cmake" -DSOURCE="$opt_source" -DDESTINATION="$copy" -DSTAMP="$opt_work/source.stamp" \
  -DGIT="$opt_git" -P "$(dirname "$0")/../../cmake/CopySource.cmake" || { echo "FAIL: cannot copy the tree"; exit 1; }
"$opt_cmake" -S "$copy" -B "$build" -G "$opt_generator" ${opt_make_program:+"-DCMAKE_MAKE_PROGRAM=$opt_make_program"} \
  >"$opt_work/configure.log" 2>&1 || { cat "$opt_work/configure.log"; echo "FAIL: the copy does not configure"; exit 1; }

# built: builds, and says whether the build configured again.
built() {
  if ! "$opt_cmake" --build "$build" >"$opt_work/build.log" 2>&1; then
    cat "$opt_work/build.log"
    echo "FAIL: the copy does not build"
    exit 1
  fi
  if grep -q -- "-- Configuring done" "$opt_work/build.log"; then echo "configures again"; else echo "configures nothing"; fi
}

built >/dev/null
expect "a build with nothing changed" "configures nothing" "$(built)"
set -f
IFS='
'
for file in $opt_file; do
  # Later than anything the last build wrote, whatever the clock's grain.
  sleep 1.1 2>/dev/null || sleep 2
  touch "$copy/$file"
  expect "a build after $file changed" "configures again" "$(built)"
done
unset IFS
set +f
finish "editing what the build reads when configured configures it again"

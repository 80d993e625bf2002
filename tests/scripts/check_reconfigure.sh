#!/bin/sh
# Shows that the files the build reads when it is configured are files it
# depends on, so that editing one configures the next build again: the tree,
# configured into WORK, has each FILE (a path in the tree) among the inputs
# that CMake's file API reports, the files whose change makes a build run
# CMake again; and a build right after configuring configures nothing.
#
#   check_reconfigure.sh --source DIR --work DIR --cmake FILE --generator NAME
#     [--make-program FILE] --file PATH...
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options source work cmake generator make-program file -- "$@"
required source work cmake generator file
build=$opt_work/build
rm -rf "$opt_work"
mkdir -p "$build/.cmake/api/v1/query/client-fastpix-hostcaps"
: >"$build/.cmake/api/v1/query/client-fastpix-hostcaps/cmakeFiles-v1"
"$opt_cmake" -S "$opt_source" -B "$build" -G "$opt_generator" ${opt_make_program:+"-DCMAKE_MAKE_PROGRAM=$opt_make_program"} \
  >"$opt_work/configure.log" 2>&1 || { cat "$opt_work/configure.log"; echo "FAIL: the tree does not configure"; exit 1; }
set -- "$build"/.cmake/api/v1/reply/cmakeFiles-v1-*.json
"$opt_cmake" -DJSON="$1" -DOUTPUT="$opt_work/inputs.leaves" -P "$(dirname "$0")/json_leaves.cmake" ||
  { echo "FAIL: CMake wrote no list of its inputs"; exit 1; }
inputs=$(awk -F '\t' '$1 == "STRING" && $2 == "inputs" && $4 == "path" { print $5 }' "$opt_work/inputs.leaves")

set -f
IFS='
'
for file in $opt_file; do
  case "
$inputs
" in
    *"
$file
"*) pass "$file: an input of the build's configuring" ;;
    *) fail "$file: read when the build is configured, but no input of it: an edit leaves the build stale" ;;
  esac
done
unset IFS
set +f

"$opt_cmake" --build "$build" --target hostcaps >"$opt_work/build.log" 2>&1 ||
  { cat "$opt_work/build.log"; echo "FAIL: the tree does not build"; exit 1; }
if grep -q -- "-- Configuring done" "$opt_work/build.log"; then
  fail "a build right after configuring configures again"
else
  pass "a build right after configuring configures nothing"
fi
finish "editing what the build reads when configured configures it again"

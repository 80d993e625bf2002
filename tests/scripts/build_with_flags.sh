#!/bin/sh
# Builds the project as a packager does, the flags in CFLAGS, CXXFLAGS and
# LDFLAGS, and either expects the build to pass, building the --target
# targets (or all) and running the tests that match --tests, or expects it
# refused, with a message that holds --refused.
#
#   build_with_flags.sh --source DIR --build DIR --generator NAME
#     --cc PROGRAM --cxx PROGRAM [--compile-flags "FLAG..."] [--link-flags "FLAG..."]
#     [--option -DNAME=VALUE]... [--tests REGEX --target NAME... | --refused TEXT]
#     [--fixtures DIR]
#
# @fixtures@ in the flags stands for a copy of DIR in a directory of the
# check's own, whose path has no space: a flag cannot name a file whose path
# has one.
#
# cmake and ctest are $CMAKE and $CTEST.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options source build generator cc cxx compile-flags link-flags option tests target refused fixtures -- "$@"
required source build generator cc cxx
rm -rf "$opt_build"
mkdir -p "$opt_build"
if [ -n "$opt_fixtures" ]; then
  scratch_dir
  cp -R "$opt_fixtures" "$scratch/fixtures"
  opt_compile_flags=$(printf '%s' "$opt_compile_flags" | sed "s|@fixtures@|$scratch/fixtures|g")
fi
log=$opt_build.log
build() {
  # One -D option a line.
  printf '%s\n' "$opt_option" | sed '/^$/d' | tr '\n' '\0' |
    xargs -0 env CC="$opt_cc" CXX="$opt_cxx" CFLAGS="$opt_compile_flags" CXXFLAGS="$opt_compile_flags" LDFLAGS="$opt_link_flags" \
      "$CMAKE" -S "$opt_source" -B "$opt_build" -G "$opt_generator" -DCMAKE_BUILD_TYPE=None &&
    if [ -n "$opt_target" ]; then
      # shellcheck disable=SC2046 # one target a word
      "$CMAKE" --build "$opt_build" --target $(printf '%s\n' "$opt_target" | tr '\n' ' ')
    else
      "$CMAKE" --build "$opt_build"
    fi
}
build >"$log" 2>&1
status=$?
if [ -n "$opt_refused" ]; then
  if [ $status -eq 0 ]; then
    fail "built with CFLAGS [$opt_compile_flags] and LDFLAGS [$opt_link_flags], which it must refuse"
  elif grep -qF -- "$opt_refused" "$log"; then
    pass "refused, saying: $(grep -F -- "$opt_refused" "$log" | head -n 1 | sed 's/^ *//')"
  else
    tail -n 30 "$log"
    fail "the build failed, but not saying [$opt_refused] (above)"
  fi
  finish "the flags are refused"
fi
if [ $status -ne 0 ]; then
  tail -n 40 "$log"
  fail "the build failed with CFLAGS [$opt_compile_flags] and LDFLAGS [$opt_link_flags] (above)"
elif [ -n "$opt_tests" ]; then
  "$CTEST" --test-dir "$opt_build" --output-on-failure --no-tests=error -R "$opt_tests" ||
    fail "the tests failed (above)"
fi
finish "built with CFLAGS [$opt_compile_flags] and LDFLAGS [$opt_link_flags]"

#!/bin/sh
# Shows what cmake/CopySource.cmake copies: every source file, but no build
# tree (build/, or a directory at the top that holds a CMakeCache.txt, as
# debhelper's obj-<triplet>/), no .git/, and never the copy itself when it
# is made inside the tree: from a tree that is not a git repository, as an
# unpacked source package is, or, with --git, from a repository in which
# the build trees are neither tracked nor ignored.
#
#   check_copy_source.sh --cmake FILE [--git FILE]
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options cmake git -- "$@"
required cmake
scratch_dir
umask 022
sources=".hidden CMakeLists.txt debian/tests/control docs/note lib/a.c"
built="build/default/CMakeCache.txt obj-x86_64-linux-gnu/CMakeCache.txt obj-x86_64-linux-gnu/made"

# make_tree DIR: the sources and two build trees.
make_tree() {
  for file in $sources $built; do
    mkdir -p "$1/$(dirname "$file")"
    echo "$file" >"$1/$file"
  done
}
# copied_to TREE DESTINATION: the files the copy holds, one line; the copy
# is made with $git, if set.
copied_to() {
  "$opt_cmake" -DSOURCE="$1" -DDESTINATION="$2" -DSTAMP="$scratch/stamp" -DGIT="$git" \
    -P "$(dirname "$0")/../../cmake/CopySource.cmake" || fail "CopySource fails for $2"
  (cd "$2" && find . -type f | sed 's|^\./||' | sorted_words)
}
# expect_copies TREE WHAT: copies to three places hold the sources alone.
expect_copies() {
  expect_words "$2, a copy outside the tree" "$sources" "$(copied_to "$1" "$scratch/copy")"
  expect "$2, the copy's content" "lib/a.c" "$(cat "$scratch/copy/lib/a.c")"
  expect_words "$2, a copy in the tree's build tree" "$sources" \
    "$(copied_to "$1" "$1/obj-x86_64-linux-gnu/tests/copy")"
  expect_words "$2, a copy elsewhere in the tree" "$sources" "$(copied_to "$1" "$1/docs/copy")"
}

if [ -z "$opt_git" ]; then
  git=""
  make_tree "$scratch/plain"
  mkdir "$scratch/plain/.git" && echo ref >"$scratch/plain/.git/HEAD"
  expect_copies "$scratch/plain" "without git"
  finish "a copy of a tree without git holds its sources alone"
fi
git=$opt_git
make_tree "$scratch/repository"
# shellcheck disable=SC2086 # one path a word
(cd "$scratch/repository" && "$git" -c init.defaultBranch=main init -q && "$git" add -- $sources) ||
  fail "cannot make a repository"
expect_copies "$scratch/repository" "from git"
finish "a copy of a repository holds its sources alone"

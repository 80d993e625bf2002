#!/bin/sh
# Shows what cmake/CopySource.cmake copies from a tree that is not a git
# repository, as an unpacked source package is: every source file, but no
# build tree (build/, or a directory at the top that holds a
# CMakeCache.txt, as debhelper's obj-<triplet>/), no .git/, and never the
# copy itself when it is made inside the tree.
#
#   check_copy_source.sh --cmake FILE
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options cmake -- "$@"
required cmake
scratch_dir
umask 022
tree=$scratch/tree
mkdir -p "$tree/lib" "$tree/debian/tests" "$tree/docs" "$tree/build/default" \
  "$tree/obj-x86_64-linux-gnu/tests" "$tree/.git"
for file in CMakeLists.txt .hidden lib/a.c debian/tests/control docs/note \
    build/default/CMakeCache.txt obj-x86_64-linux-gnu/CMakeCache.txt obj-x86_64-linux-gnu/made .git/HEAD; do
  echo "$file" >"$tree/$file"
done
sources=".hidden CMakeLists.txt debian/tests/control docs/note lib/a.c"

# copied_to DESTINATION: the files the copy holds, one line.
copied_to() {
  "$opt_cmake" -DSOURCE="$tree" -DDESTINATION="$1" -DSTAMP="$scratch/stamp" \
    -P "$(dirname "$0")/../../cmake/CopySource.cmake" || fail "CopySource fails for $1"
  (cd "$1" && find . -type f | sed 's|^\./||' | sorted_words)
}
expect_words "a copy outside the tree" "$sources" "$(copied_to "$scratch/copy")"
expect_words "a copy in the tree's build tree" "$sources" "$(copied_to "$tree/obj-x86_64-linux-gnu/tests/copy")"
expect_words "a copy elsewhere in the tree" "$sources" "$(copied_to "$tree/docs/copy")"
expect "each copy has the tree's content" "lib/a.c" "$(cat "$scratch/copy/lib/a.c")"
finish "a tree without git is copied as its sources alone"

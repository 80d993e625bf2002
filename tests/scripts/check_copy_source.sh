#!/bin/sh
# Shows what copy_tree (cmake/lib.sh), the copy the source package and the
# reproducibility builds start from, holds: every source file, but no build
# tree (build/, or debhelper's obj-<triplet>/), no .git/, and never the copy
# itself when it is made in a build tree. From a tree that is not a git
# repository, as an unpacked source package is; or, with --git, from a
# repository with this project's .gitignore (--gitignore), where it holds
# files not yet added too, as edited, and none deleted.
#
#   check_copy_source.sh [--git FILE --gitignore FILE]
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options git gitignore -- "$@"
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
# copied_to TREE DESTINATION: the files the copy holds, one line.
copied_to() {
  copy_tree "$1" "$2" || fail "copy_tree fails for $2"
  (cd "$2" && find . -type f | sed 's|^\./||' | sorted_words)
}

if [ -z "$opt_git" ]; then
  GIT=false
  make_tree "$scratch/plain"
  mkdir "$scratch/plain/.git" && echo ref >"$scratch/plain/.git/HEAD"
  expect_words "a copy outside the tree" "$sources" "$(copied_to "$scratch/plain" "$scratch/copy")"
  expect "the copy's content" "lib/a.c" "$(cat "$scratch/copy/lib/a.c")"
  expect_words "a copy into the tree's build tree" "$sources" \
    "$(copied_to "$scratch/plain" "$scratch/plain/build/package/copy")"
  finish "a copy of a tree without git holds its sources alone"
fi
required gitignore
GIT=$opt_git
repository=$scratch/repository
make_tree "$repository"
cp "$opt_gitignore" "$repository/.gitignore"
# shellcheck disable=SC2086 # one path a word
(cd "$repository" && echo gone >gone && "$GIT" -c init.defaultBranch=main init -q &&
  "$GIT" add -- .gitignore $sources gone && rm gone) ||
  fail "cannot make a repository"
echo edited >"$repository/lib/a.c"
echo new >"$repository/lib/new.c"
expect_words "a copy of a repository" ".gitignore $sources lib/new.c" \
  "$(copied_to "$repository" "$scratch/copy")"
expect "the copy's content, as edited" "edited" "$(cat "$scratch/copy/lib/a.c")"
expect_words "a copy into the repository's build tree" ".gitignore $sources lib/new.c" \
  "$(copied_to "$repository" "$repository/build/package/copy")"
finish "a copy of a repository holds its sources alone"

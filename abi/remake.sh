#!/bin/sh
# Writes every ABI baseline anew, after a deliberate change of the libraries'
# interface (a soname bump or an added routine, never to make a test pass):
# abi/<platform>/lib<name>.so.0.abi for x86_64 and i386, with the toolset
# that abi/toolset names, which must be this machine's (Debian 12's GCC and
# libabigail, whose format every later libabigail reads). Commit them with
# the change.
#
#   sh abi/remake.sh            (from anywhere in the tree)
set -eu
tree=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

writer=$(sed -n '/^[a-z]/p' "$tree/abi/toolset")
here=gcc-$(gcc -dumpversion | sed 's/\..*//').abigail-$(abidw --version | sed -n 's/.*[^0-9.]\([0-9][0-9]*\.[0-9][0-9]*\).*/\1/p')
if [ "$here" != "$writer" ]; then
  echo "remake.sh: abi/toolset names $writer, and this machine has $here" >&2
  exit 1
fi

# baselines NAME [CMAKE-ARGUMENT...]: configures a build of the tree and
# writes its platform's baselines.
baselines() {
  name=$1
  shift
  if ! cmake -S "$tree" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ "$@" >"$work/$name.log" 2>&1 ||
    ! cmake --build "$work/$name" --target abi-baselines >>"$work/$name.log" 2>&1; then
    cat "$work/$name.log"
    echo "remake.sh: the $name build wrote no baselines" >&2
    exit 1
  fi
  echo "remake.sh: $name: $(sed -n 's/.*Writing the ABI baselines in //p' "$work/$name.log" | head -n 1)"
}
baselines x86_64
baselines i386 -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/toolchains/i386-linux.cmake"

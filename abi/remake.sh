#!/bin/sh
# Writes every ABI baseline anew, after a deliberate change of the libraries'
# interface (a soname bump or an added routine, never to make a test pass):
# those of this machine's GCC and clang, for x86_64 and i386, and those of
# Debian 13's GCC and libabigail, in trixie chroots that mmdebstrap makes
# for the purpose from the Debian archive apt uses here. Each build writes
# abi/<platform>/<toolset>/ in the tree; commit them with the change.
#
#   sh abi/remake.sh            (from the tree's root; Debian 13's chroots need
#                                mmdebstrap and subordinate ids, as sbuild does)
set -eu
tree=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# baselines NAME [CMAKE-ARGUMENT...]: configures a build of the tree and
# writes its toolset's baselines.
baselines() {
  name=$1
  shift
  if ! cmake -S "$tree" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release "$@" >"$work/$name.log" 2>&1 ||
    ! cmake --build "$work/$name" --target abi-baselines >>"$work/$name.log" 2>&1; then
    cat "$work/$name.log"
    echo "remake.sh: the $name build wrote no baselines" >&2
    exit 1
  fi
  echo "remake.sh: $name: $(sed -n 's/.*Writing the ABI baselines in //p' "$work/$name.log" | head -n 1)"
}

i386=-DCMAKE_TOOLCHAIN_FILE=$tree/cmake/toolchains/i386-linux.cmake
baselines gcc-x86_64 -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++
baselines gcc-i386 -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ "$i386"
if command -v clang++ >/dev/null; then
  baselines clang-x86_64 -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  baselines clang-i386 -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "$i386"
fi

# Debian 13's: the tree as git lists it, built in a throwaway trixie system
# of each architecture, and its baselines copied back out.
mirror=$(sh "$tree/packaging/sbuild.sh" mirror)
cmake -DSOURCE="$tree" -DDESTINATION="$work/src" -DSTAMP="$work/src.stamp" -DGIT="$(command -v git || true)" \
  -P "$tree/cmake/CopySource.cmake"
for arch in amd64 i386; do
  case $arch in amd64) platform=x86_64 ;; *) platform=$arch ;; esac
  mkdir -p "$work/out-$arch"
  # shellcheck disable=SC2016 # "$1", the chroot, is mmdebstrap's to give
  mmdebstrap --quiet --variant=apt --arch="$arch" --include=cmake,g++,make,abigail-tools,pkg-config \
    --customize-hook="copy-in $work/src /" \
    --customize-hook='chroot "$1" sh -c "rm -rf /src/abi/* && cd /src && cmake -S . -B /build -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build /build --target abi-baselines >/dev/null"' \
    --customize-hook="copy-out /src/abi/$platform $work/out-$arch" \
    trixie /dev/null "$mirror"
  for toolset in "$work/out-$arch/$platform"/gcc-*; do
    rm -rf "$tree/abi/$platform/${toolset##*/}"
    cp -R "$toolset" "$tree/abi/$platform/"
    echo "remake.sh: trixie $arch: abi/$platform/${toolset##*/}"
  done
done

#!/bin/sh
# Builds a 32-bit client on an amd64 host against the i386 packages, as the
# README says: in a clean amd64 system of the suite with i386 added, made
# as packaging/sbuild.sh (--sbuild) makes its chroots, the runtime and -dev
# packages of both architectures installed through multiarch, the consumer
# program built with cc -m32 through the i386 pkg-config files and through
# CMake's packages, then run.
#
#   check_consumer_i386.sh --sbuild FILE --suite SUITE --project DIR --deb FILE...
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options sbuild suite project deb -- "$@"
required sbuild suite project deb
scratch_dir
mkdir -p "$scratch/debs"
printf '%s\n' "$opt_deb" | while read -r deb; do cp "$deb" "$scratch/debs/"; done
cp -R "$opt_project" "$scratch/consumer"

# shellcheck disable=SC2016 # the chroot's shell expands these
printf '%s\n' 'set -e' 'cd /tmp' \
  'apt-get install -q -y --no-install-recommends ./debs/*.deb >/dev/null' \
  'cc -m32 -o consumer-pc consumer/consumer.c $(PKG_CONFIG_LIBDIR=/usr/lib/i386-linux-gnu/pkgconfig pkg-config --cflags --libs fastpix hostcaps)' \
  'CFLAGS=-m32 cmake -S consumer -B consumer-cmake >/dev/null' \
  'cmake --build consumer-cmake >/dev/null' \
  'for program in ./consumer-pc consumer-cmake/consumer; do' \
  '  file=$(readelf -h "$program" | sed -n "s/^ *Class: *//p")' \
  '  echo "$program: $file, $("$program")"' \
  'done' >"$scratch/build.sh"
# A throwaway system of the suite, as sbuild.sh makes its chroots.
# shellcheck disable=SC2016 # mmdebstrap's hook expands $1
if sh "$opt_sbuild" system --suite "$opt_suite" --target /dev/null \
  --option --variant=apt --option --architectures=amd64,i386 \
  --option --include=gcc-multilib,cmake,make,pkgconf,binutils \
  --option "--customize-hook=copy-in $scratch/debs $scratch/consumer $scratch/build.sh /tmp" \
  --option '--customize-hook=chroot "$1" sh /tmp/build.sh' >"$scratch/log" 2>&1; then
  sed -n 's/^\(\.\/consumer-pc\|consumer-cmake\/consumer\): /&/p' "$scratch/log"
  ran=$(grep -c ': ELF32, consumer: 386, no MMX, no SSE; table set$' "$scratch/log")
  expect "32-bit consumers built through pkg-config and CMake that ran" 2 "$ran"
else
  tail -n 30 "$scratch/log"
  fail "the i386 packages do not build a 32-bit client on amd64 (above)"
fi
finish "a 32-bit client builds and runs against the i386 packages on amd64"

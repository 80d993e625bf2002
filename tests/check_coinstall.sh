#!/bin/sh
# Installs the amd64 and the i386 Debian packages side by side, as an amd64
# host that runs 32-bit clients has them, into a scratch root with a dpkg
# database of its own: the i386 architecture is added to that database only,
# never to this machine's. Checks that the files both architectures ship are
# byte for byte the same, that every package installs beside its other
# architecture, and that each architecture's libraries lie where its loader
# looks.
#
#   check_coinstall.sh ROOT AMD64_PACKAGE_DIR I386_PACKAGE_DIR
#
# dpkg, dpkg-deb and readelf are $DPKG, $DPKG_DEB and $READELF, or the ones
# on PATH. The packages
# depend on libc6, which the scratch root lacks: dependencies are not
# checked there. dpkg logs into the scratch root too, and runs as any user:
# nothing here needs to be root.
set -u
dpkg=${DPKG:-dpkg}
dpkg_deb=${DPKG_DEB:-dpkg-deb}
readelf=${READELF:-readelf}
root=$1 amd64_dir=$2 i386_dir=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/log"
: >"$root/var/lib/dpkg/status"
scratch_dpkg() { "$dpkg" --root="$root" --log="$root/var/log/dpkg.log" --force-not-root "$@"; }
scratch_dpkg --add-architecture i386 || exit 1

: >"$scratch/names"
for amd64_deb in "$amd64_dir"/*_amd64.deb; do
  [ -f "$amd64_deb" ] || { echo "FAIL: no amd64 packages in $amd64_dir"; exit 1; }
  name=$("$dpkg_deb" -f "$amd64_deb" Package)
  echo "$name" >>"$scratch/names"
  i386_deb=$i386_dir/${name}_$("$dpkg_deb" -f "$amd64_deb" Version)_i386.deb
  [ -f "$i386_deb" ] || { fail "no i386 package $i386_deb"; continue; }

  # What both ship at the same path must be the same bytes.
  mkdir -p "$scratch/$name/amd64" "$scratch/$name/i386"
  "$dpkg_deb" -x "$amd64_deb" "$scratch/$name/amd64"
  "$dpkg_deb" -x "$i386_deb" "$scratch/$name/i386"
  (cd "$scratch/$name/amd64" && find . -type f | LC_ALL=C sort) >"$scratch/$name.amd64"
  (cd "$scratch/$name/i386" && find . -type f | LC_ALL=C sort) >"$scratch/$name.i386"
  LC_ALL=C comm -12 "$scratch/$name.amd64" "$scratch/$name.i386" >"$scratch/$name.shared"
  while read -r path; do
    if cmp -s "$scratch/$name/amd64/$path" "$scratch/$name/i386/$path"; then
      echo "ok:   $name ships the same ${path#./} on amd64 and i386"
    else
      fail "$name ships a different ${path#./} on amd64 and i386"
    fi
  done <"$scratch/$name.shared"
done

if scratch_dpkg --force-depends --install "$amd64_dir"/*_amd64.deb "$i386_dir"/*_i386.deb \
  >"$scratch/install.log" 2>&1; then
  echo "ok:   dpkg installs the amd64 and i386 packages together"
else
  sed 's/^/dpkg: /' "$scratch/install.log"
  fail "dpkg does not install the amd64 and i386 packages together"
fi
while read -r name; do
  for arch in amd64 i386; do
    status=$(scratch_dpkg --status "$name:$arch" 2>/dev/null | sed -n 's/^Status: //p')
    if [ "$status" = "install ok installed" ]; then
      echo "ok:   $name:$arch installed"
    else
      fail "$name:$arch is [${status:-not installed}]"
    fi
  done
done <"$scratch/names"

# Where each architecture's loader looks, and of that architecture.
for library in fastpix hostcaps; do
  for place in "x86_64-linux-gnu ELF64 Advanced Micro Devices X86-64" "i386-linux-gnu ELF32 Intel 80386"; do
    triplet=${place%% *} rest=${place#* }
    class=${rest%% *} machine=${rest#* }
    file=$root/usr/lib/$triplet/lib$library.so.0
    header=$("$readelf" -hW "$file" 2>/dev/null)
    if printf '%s\n' "$header" | grep -q "Class: *$class\$" &&
      printf '%s\n' "$header" | grep -q "Machine: *$machine\$"; then
      echo "ok:   usr/lib/$triplet/lib$library.so.0 is $class $machine"
    else
      fail "usr/lib/$triplet/lib$library.so.0 is missing or not $class $machine"
    fi
  done
done

[ "$failures" -eq 0 ] || { echo "$failures co-installation check(s) failed"; exit 1; }

#!/bin/sh
# Installs the Debian packages of two architectures side by side, as an
# amd64 host that runs 32-bit clients has them, into a scratch root with a
# dpkg database of its own: the foreign architecture is added to that
# database only, never to this machine's. Checks that the files both
# architectures ship are byte for byte the same, that every package installs
# beside its other architecture, and that each architecture's libraries lie
# where its loader looks.
#
#   check_coinstall.sh --root DIR --packages DIR --foreign-packages DIR
#     --foreign-arch ARCH --library NAME... --place "LIBDIR|CLASS|MACHINE"...
#
# Each --place names a multiarch directory under /usr and what readelf
# reports of the libraries in it. dpkg, dpkg-deb and readelf are $DPKG,
# $DPKG_DEB and $READELF. The packages depend on libc6, which the scratch root lacks:
# dependencies are not checked there. dpkg logs into the scratch root too,
# and runs as any user: nothing here needs to be root. It wants ldconfig and
# start-stop-daemon on its PATH, which a user's PATH may lack.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options root packages foreign-packages foreign-arch library place -- "$@"
required root packages foreign-packages foreign-arch library place
dpkg=${DPKG:-dpkg}
dpkg_deb=${DPKG_DEB:-dpkg-deb}
readelf=${READELF:-readelf}
root=$opt_root
scratch_dir

rm -rf "$root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/log"
: >"$root/var/lib/dpkg/status"
scratch_dpkg() {
  PATH=$PATH:/usr/sbin:/sbin "$dpkg" --root="$root" --log="$root/var/log/dpkg.log" --force-not-root "$@"
}
scratch_dpkg --add-architecture "$opt_foreign_arch" || exit 1

: >"$scratch/names"
for deb in "$opt_packages"/*.deb; do
  [ -f "$deb" ] || { echo "FAIL: no packages in $opt_packages"; exit 1; }
  name=$("$dpkg_deb" -f "$deb" Package)
  echo "$name" >>"$scratch/names"
  foreign=$opt_foreign_packages/${name}_$("$dpkg_deb" -f "$deb" Version)_$opt_foreign_arch.deb
  [ -f "$foreign" ] || { fail "no $opt_foreign_arch package $foreign"; continue; }

  # What both ship at the same path must be the same bytes.
  mkdir -p "$scratch/$name/native" "$scratch/$name/foreign"
  "$dpkg_deb" -x "$deb" "$scratch/$name/native"
  "$dpkg_deb" -x "$foreign" "$scratch/$name/foreign"
  (cd "$scratch/$name/native" && find . -type f | LC_ALL=C sort) >"$scratch/$name.native"
  (cd "$scratch/$name/foreign" && find . -type f | LC_ALL=C sort) >"$scratch/$name.foreign"
  LC_ALL=C comm -12 "$scratch/$name.native" "$scratch/$name.foreign" >"$scratch/$name.shared"
  while read -r path; do
    if cmp -s "$scratch/$name/native/$path" "$scratch/$name/foreign/$path"; then
      pass "$name ships the same ${path#./} on both architectures"
    else
      fail "$name ships a different ${path#./} on the two architectures"
    fi
  done <"$scratch/$name.shared"
done

if scratch_dpkg --force-depends --install "$opt_packages"/*.deb "$opt_foreign_packages"/*.deb >"$scratch/install.log" 2>&1; then
  pass "dpkg installs the packages of both architectures together"
else
  sed 's/^/dpkg: /' "$scratch/install.log"
  fail "dpkg does not install the packages of both architectures together"
fi
native_arch=$("$dpkg_deb" -f "$deb" Architecture)
while read -r name; do
  for arch in "$native_arch" "$opt_foreign_arch"; do
    status=$(scratch_dpkg --status "$name:$arch" 2>/dev/null | sed -n 's/^Status: //p')
    expect "$name:$arch" "install ok installed" "$status"
  done
done <"$scratch/names"

# Where each architecture's loader looks, and of that architecture.
printf '%s\n' "$opt_place" >"$scratch/places"
for library in $opt_library; do
  while IFS='|' read -r place class machine; do
    header=$("$readelf" -hW "$root/usr/$place/lib$library.so.0" 2>/dev/null)
    found="$(printf '%s\n' "$header" | sed -n 's/^ *Class: *//p')|$(printf '%s\n' "$header" | sed -n 's/^ *Machine: *//p')"
    expect "usr/$place/lib$library.so.0" "$class|$machine" "$found"
  done <"$scratch/places"
done

finish "the packages of both architectures install side by side"

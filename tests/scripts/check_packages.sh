#!/bin/sh
# Checks what the Debian packages in DIR hold and ask for, beyond what
# lintian judges: the split into runtime and development packages, the
# architecture and Multi-Arch fields, the dependencies, the manual pages with
# a link for every exported name, and stripped libraries.
#
#   check_packages.sh DIR ARCHITECTURE MULTIARCH_TRIPLET VERSION \
#     DEBIAN_VERSION BUILD_TYPE FASTPIX_EXPORTS HOSTCAPS_EXPORTS
#
# BUILD_TYPE is in lower case, as CMake names the exported targets' files.
#
# readelf and dpkg-deb are $READELF and $DPKG_DEB, or the ones on PATH.
set -u
readelf=${READELF:-readelf}
dpkg_deb=${DPKG_DEB:-dpkg-deb}
dir=$1 arch=$2 triplet=$3 version=$4 debian_version=$5 build_type=$6
exports_fastpix=$7 exports_hostcaps=$8
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect() { # what, expected, actual
  if [ "$2" = "$3" ]; then echo "ok:   $1"; else fail "$1: expected [$2], found [$3]"; fi
}
contents() { # the files and links of a package, one per line, sorted
  "$dpkg_deb" -c "$1" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 ($7 == "->" ? " -> " $8 : "") }' | LC_ALL=C sort
}
docs() { printf '%s\n' "usr/share/doc/$1/changelog.Debian.gz" "usr/share/doc/$1/copyright" \
  "usr/share/lintian/overrides/$1"; }
manual_pages() { # library, exports file
  echo "usr/share/man/man3/$1.3.gz"
  sed -e 's/#.*//' -e '/^ *$/d' "$2" | while read -r name; do
    echo "usr/share/man/man3/$name.3.gz -> $1.3.gz"
  done
}
libdir=usr/lib/$triplet
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for library in fastpix hostcaps; do
  runtime=$dir/lib${library}0_${debian_version}_${arch}.deb
  dev=$dir/lib${library}-dev_${debian_version}_${arch}.deb
  if [ "$library" = fastpix ]; then exports=$exports_fastpix; else exports=$exports_hostcaps; fi
  for deb in "$runtime" "$dev"; do
    [ -f "$deb" ] || { fail "no package $deb"; continue 2; }
    expect "$(basename "$deb") architecture" "$arch" "$("$dpkg_deb" -f "$deb" Architecture)"
    # Installable beside the same package of another architecture.
    expect "$(basename "$deb") Multi-Arch" "same" "$("$dpkg_deb" -f "$deb" Multi-Arch)"
  done

  expect "lib${library}0 files" "$( { printf '%s\n' \
      "$libdir/lib$library.so.0 -> lib$library.so.$version" "$libdir/lib$library.so.$version"
      docs "lib${library}0"; } | LC_ALL=C sort)" "$(contents "$runtime")"
  expect "lib${library}-dev files" "$( { printf '%s\n' \
      "usr/include/$library/$library.h" "$libdir/lib$library.so -> lib$library.so.0" \
      "$libdir/cmake/$library/${library}Config.cmake" "$libdir/cmake/$library/${library}ConfigVersion.cmake" \
      "$libdir/cmake/$library/${library}Targets.cmake" "$libdir/cmake/$library/${library}Targets-$build_type.cmake" \
      "$libdir/pkgconfig/$library.pc"
      manual_pages "$library" "$exports"
      docs "lib${library}-dev"; } | LC_ALL=C sort)" "$(contents "$dev")"

  case $("$dpkg_deb" -f "$runtime" Depends) in
    libc6|"libc6 (>= "*")") echo "ok:   lib${library}0 depends on the C library" ;;
    *) fail "lib${library}0 depends on [$("$dpkg_deb" -f "$runtime" Depends)], not the C library" ;;
  esac
  expect "lib${library}-dev depends on its runtime" "lib${library}0 (= $debian_version)" \
    "$("$dpkg_deb" -f "$dev" Depends)"

  "$dpkg_deb" -x "$runtime" "$scratch/$library"
  shipped=$scratch/$library/$libdir/lib$library.so.$version
  if ! sections=$("$readelf" -SW "$shipped"); then
    fail "lib${library}0: cannot read its library"
  elif printf '%s\n' "$sections" | grep -Eq ' \.(symtab|debug_[a-z]+) '; then
    fail "lib${library}0 ships an unstripped library"
  else
    echo "ok:   lib${library}0 library is stripped"
  fi
done

[ "$failures" -eq 0 ] || { echo "$failures package check(s) failed"; exit 1; }

#!/bin/sh
# Checks what the Debian packages in DIR hold and ask for, beyond what
# lintian judges: the split into runtime and development packages, the
# architecture, the dependencies, and stripped libraries.
#
#   check_packages.sh DIR ARCHITECTURE MULTIARCH_TRIPLET VERSION
set -u
dir=$1 arch=$2 triplet=$3 version=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect() { # what, expected, actual
  if [ "$2" = "$3" ]; then echo "ok:   $1"; else fail "$1: expected [$2], found [$3]"; fi
}
contents() { # the files and links of a package, one per line, sorted
  dpkg-deb -c "$1" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 ($7 == "->" ? " -> " $8 : "") }' | LC_ALL=C sort
}
libdir=usr/lib/$triplet
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for library in fastpix hostcaps; do
  runtime=$dir/lib${library}0_${version}-1_${arch}.deb
  dev=$dir/lib${library}-dev_${version}-1_${arch}.deb
  for deb in "$runtime" "$dev"; do
    [ -f "$deb" ] || { fail "no package $deb"; continue 2; }
    expect "$(basename "$deb") architecture" "$arch" "$(dpkg-deb -f "$deb" Architecture)"
  done

  docs() { printf '%s\n' "usr/share/doc/$1/changelog.Debian.gz" "usr/share/doc/$1/copyright" \
    "usr/share/lintian/overrides/$1"; }
  expect "lib${library}0 files" "$( { printf '%s\n' \
      "$libdir/lib$library.so.0 -> lib$library.so.$version" "$libdir/lib$library.so.$version"
      docs "lib${library}0"; } | LC_ALL=C sort)" "$(contents "$runtime")"
  expect "lib${library}-dev files" "$( { printf '%s\n' \
      "usr/include/$library/$library.h" "$libdir/lib$library.so -> lib$library.so.0" \
      "$libdir/cmake/$library/${library}Config.cmake" "$libdir/cmake/$library/${library}ConfigVersion.cmake" \
      "$libdir/cmake/$library/${library}Targets.cmake" "$libdir/cmake/$library/${library}Targets-release.cmake" \
      "$libdir/pkgconfig/$library.pc"
      docs "lib${library}-dev"; } | LC_ALL=C sort)" "$(contents "$dev")"

  case $(dpkg-deb -f "$runtime" Depends) in
    libc6|"libc6 (>= "*")") echo "ok:   lib${library}0 depends on the C library" ;;
    *) fail "lib${library}0 depends on [$(dpkg-deb -f "$runtime" Depends)], not the C library" ;;
  esac
  expect "lib${library}-dev depends on its runtime" "lib${library}0 (= ${version}-1)" \
    "$(dpkg-deb -f "$dev" Depends)"

  dpkg-deb -x "$runtime" "$scratch/$library"
  if readelf -SW "$scratch/$libdir/lib$library.so.$version" | grep -Eq ' \.(symtab|debug_[a-z]+) '; then
    fail "lib${library}0 ships an unstripped library"
  else
    echo "ok:   lib${library}0 library is stripped"
  fi
done

[ "$failures" -eq 0 ] || { echo "$failures package check(s) failed"; exit 1; }

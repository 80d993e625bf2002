#!/bin/sh
# Checks the Debian packages against dpkg's own tools: with --check
# symbols, each runtime package's symbols file is what dpkg-gensymbols
# writes from its library, and the date the packages carry is that of the
# changelog as dpkg-parsechangelog reads it; with --check depends, its
# Depends is what dpkg-shlibdeps computes from its library, which needs the
# C library of the packages' architecture installed.
#
#   check_dpkg_tools.sh --check symbols|depends --packages DIR --arch ARCH
#     --debian-version VERSION --library NAME... --changelog FILE --epoch SECONDS
#
# dpkg-deb, dpkg-shlibdeps, dpkg-gensymbols and dpkg-parsechangelog are
# $DPKG_DEB, $DPKG_SHLIBDEPS, $DPKG_GENSYMBOLS and $DPKG_PARSECHANGELOG.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options check packages arch debian-version library changelog epoch -- "$@"
required check packages arch debian-version library changelog epoch
dpkg_deb=${DPKG_DEB:-dpkg-deb}
shlibdeps=${DPKG_SHLIBDEPS:-dpkg-shlibdeps}
gensymbols=${DPKG_GENSYMBOLS:-dpkg-gensymbols}
parsechangelog=${DPKG_PARSECHANGELOG:-dpkg-parsechangelog}
scratch_dir

if [ "$opt_check" = symbols ]; then
  expect "the changelog's date" "$("$parsechangelog" -l "$opt_changelog" -STimestamp)" "$opt_epoch"
fi

for library in $opt_library; do
  package=lib${library}0
  deb=$opt_packages/${package}_${opt_debian_version}_$opt_arch.deb
  tree=$scratch/$package
  "$dpkg_deb" -R "$deb" "$tree" || { fail "cannot unpack $deb"; continue; }
  shared_object=$(find "$tree/usr/lib" -name "lib$library.so.*" -type f)
  version=$("$dpkg_deb" -f "$deb" Version)

  # dpkg's tools work in a source tree: debian/control names the package.
  mkdir -p "$scratch/source/debian"
  printf 'Source: x\n\nPackage: %s\nArchitecture: any\n' "$package" >"$scratch/source/debian/control"
  case $opt_check in
    symbols)
      (cd "$scratch/source" && "$gensymbols" -q -p"$package" -P"$tree" -v"${version%-*}" -a"$opt_arch" \
        -I"$tree/DEBIAN/symbols" -O"$scratch/$package.symbols" -e"$shared_object") ||
        fail "$package: dpkg-gensymbols failed"
      expect "$package: symbols file as dpkg-gensymbols writes it" \
        "$(cat "$scratch/$package.symbols" 2>/dev/null)" "$(cat "$tree/DEBIAN/symbols")" ;;
    depends)
      computed=$(cd "$scratch/source" && "$shlibdeps" -O --ignore-missing-info "$shared_object" 2>/dev/null |
        sed -n 's/^shlibs:Depends=//p')
      expect "$package: Depends as dpkg-shlibdeps computes it" "$computed" "$("$dpkg_deb" -f "$deb" Depends)" ;;
    *) echo "--check takes symbols or depends" >&2; exit 2 ;;
  esac
done
finish "the packages agree with dpkg's tools"

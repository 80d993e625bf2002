#!/bin/sh
# Shows that a stripped library and its debug file, apart, serve a
# debugger: eu-addr2line, given only the two where their packages put them,
# finds each function in its source file. Without the debug file it finds
# none, so the lookup is the debug file's doing.
#
#   check_debug_info.sh (--packages DIR --arch ARCH --debian-version VERSION
#                        | --package FILE --debug-package FILE)
#     --libdir PATH --version VERSION --function LIBRARY:NAME:SOURCE...
#
# Debian packages give lib<LIBRARY>0 and its -dbgsym package, whose debug
# file a debugger finds by the library's build-id; FreeBSD gives the tree's
# package and its debug package, whose file a debugger finds by the
# library's path and its .gnu_debuglink. LIBDIR is the libraries' directory
# from the root. dpkg-deb, bsdtar, eu-addr2line and readelf are $DPKG_DEB,
# $BSDTAR, $EU_ADDR2LINE and $READELF.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options packages arch debian-version package debug-package libdir version function -- "$@"
required libdir version function
dpkg_deb=${DPKG_DEB:-dpkg-deb}
bsdtar=${BSDTAR:-bsdtar}
addr2line=${EU_ADDR2LINE:-eu-addr2line}
scratch_dir

# The one root that both unpack into.
root=$scratch/root
mkdir -p "$root"
if [ -n "$opt_package" ]; then
  for package in "$opt_package" "$opt_debug_package"; do
    "$bsdtar" -xf "$package" -C "$root" --exclude '+*' || { echo "FAIL: cannot unpack $package"; exit 1; }
  done
fi
printf '%s\n' "$opt_function" >"$scratch/functions"
while IFS=: read -r library name source; do
  if [ -n "$opt_packages" ]; then
    for package in "lib${library}0" "lib${library}0-dbgsym"; do
      "$dpkg_deb" -x "$opt_packages/${package}_${opt_debian_version}_$opt_arch.deb" "$root" ||
        fail "cannot unpack $package"
    done
  fi
  file=$opt_libdir/lib$library.so.$opt_version
  if elf_sections "$root/$file" | awk '$2 == ".debug_info" { found = 1 } END { exit !found }'; then
    fail "$file is not stripped"
  fi
  # Relative to the root, as the library's path on the host it is for.
  found=$(cd "$root" && "$addr2line" --debuginfo-path="$root/usr/lib/debug" -e "$file" "$name")
  case $found in
    */"$source":[0-9]*|"$source":[0-9]*) pass "$name is at $found" ;;
    *) fail "$name: eu-addr2line finds [$found], not $source" ;;
  esac
  without=$(cd "$root" && "$addr2line" --debuginfo-path="$scratch/none" -e "$file" "$name")
  case $without in
    *"$source"*) fail "$name: found in $source even without the debug file" ;;
    *) pass "$name: not found without the debug file ([$without])" ;;
  esac
done <"$scratch/functions"
finish "the stripped libraries and their debug files"

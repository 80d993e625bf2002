#!/bin/sh
# Checks that each pkg-config file of an installed tree, or of the tree a
# FreeBSD package holds, names the tree's own header and library, as
# pkg-config reads the file where it lies.
#
#   check_pc_files.sh --tree DIR | --package FILE --library NAME...
#
# Each library NAME has NAME.pc, naming NAME/NAME.h and libNAME.so. bsdtar
# and pkg-config are $BSDTAR and $PKG_CONFIG.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options tree package library -- "$@"
required library
pkg_config=${PKG_CONFIG:-pkg-config}
scratch_dir

if [ -n "$opt_package" ]; then
  root=$scratch/tree
  mkdir "$root"
  "${BSDTAR:-bsdtar}" -xf "$opt_package" -C "$root" --exclude '+*' ||
    { echo "FAIL: cannot unpack $opt_package"; exit 1; }
else
  required tree
  root=$opt_tree
fi

for library in $opt_library; do
  pc=$(find "$root" -name "$library.pc")
  if [ -z "$pc" ]; then
    fail "no $library.pc in the tree"
    continue
  fi
  # pkg-config escapes the spaces in a path it prints.
  variable() { PKG_CONFIG_LIBDIR=$(dirname "$pc") "$pkg_config" --variable="$1" "$library" | sed 's/\\ / /g'; }
  includedir=$(variable includedir)
  libdir=$(variable libdir)
  if [ -f "$includedir/$library/$library.h" ]; then
    pass "$library.pc: $library/$library.h lies in its includedir"
  else
    fail "$library.pc: no $library/$library.h in its includedir $includedir"
  fi
  if [ -e "$libdir/lib$library.so" ]; then
    pass "$library.pc: lib$library.so lies in its libdir"
  else
    fail "$library.pc: no lib$library.so in its libdir $libdir"
  fi
done
finish "each pkg-config file names its tree's own header and library"

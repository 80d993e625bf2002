#!/bin/sh
# Looks every exported name up in an installed manual tree, as a user does
# with `man NAME`, with each man given: man-db's (Linux) and mandoc's
# (FreeBSD's man formats with mandoc), and checks that each finds its
# library's page in section 3.
#
#   check_manual_pages.sh --mandir DIR --library NAME... --expected DIR
#
# Each library's page is NAME(3); its names are those of DIR/NAME.exports.
# The men are $MAN_DB and $MANDOC_MAN, where they are set.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options mandir library expected -- "$@"
required mandir library expected
scratch_dir
readers=""
[ -n "${MAN_DB:-}" ] && readers="$readers man-db"
[ -n "${MANDOC_MAN:-}" ] && readers="$readers mandoc"
[ -n "$readers" ] || { echo "FAIL: no man to look the pages up with"; exit 1; }

# The first line of a page names it: "FASTPIX(3)  Library Functions Manual ...".
# mandoc's man also notes on stderr that this tree has no mandoc.db (one
# that makewhatis would make); it finds the pages by their file names.
finds() { # page title, command...
  title=$1
  shift
  "$@" 2>/dev/null | head -n 1 | grep -q "^$title(3) "
}

names=0
for library in $opt_library; do
  title=$(printf '%s' "$library" | tr '[:lower:]' '[:upper:]')
  exported_names "$opt_expected/$library.exports" >"$scratch/names"
  while read -r name; do
    names=$((names + 1))
    for reader in $readers; do
      case $reader in
        man-db) man=$MAN_DB ;;
        mandoc) man=$MANDOC_MAN ;;
      esac
      finds "$title" env MANPAGER=cat PAGER=cat MANWIDTH=80 "$man" -M "$opt_mandir" 3 "$name" ||
        fail "$reader's man $name does not find $library(3)"
    done
  done <"$scratch/names"
done
[ "$names" -gt 0 ] || fail "no names to look up"
finish "each of the $names names finds its page, with the man of:$readers"

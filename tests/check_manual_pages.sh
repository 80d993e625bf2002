#!/bin/sh
# Looks every exported name up in an installed manual tree, as a user does
# with `man NAME`, once with man-db's man (Linux) and once with mandoc's
# (FreeBSD's man formats with mandoc), and checks that each finds its
# library's page in section 3.
#
#   check_manual_pages.sh MANDIR PAGE EXPORTS_FILE [PAGE EXPORTS_FILE]...
#
# The two are $MAN and $MMAN, or man and mman on PATH.
set -u
man_db=${MAN:-man}
mandoc_man=${MMAN:-mman}
mandir=$1
shift

# The first line of a page names it: "FASTPIX(3)  Library Functions Manual ...".
# mandoc's man also notes on stderr that this tree has no mandoc.db (one
# that makewhatis would make); it finds the pages by their file names.
finds() { # page title, command...
  title=$1
  shift
  "$@" 2>/dev/null | head -n 1 | grep -q "^$title(3) "
}

report=$(
  while [ $# -gt 1 ]; do
    page=$1 exports=$2
    shift 2
    title=$(printf '%s' "$page" | tr '[:lower:]' '[:upper:]')
    sed -e 's/#.*//' -e '/^ *$/d' "$exports" | while read -r name; do
      echo "name: $name"
      finds "$title" env MANPAGER=cat MANWIDTH=80 "$man_db" -M "$mandir" 3 "$name" ||
        echo "FAIL: man $name does not find $page(3)"
      finds "$title" "$mandoc_man" -M "$mandir" -c 3 "$name" ||
        echo "FAIL: mandoc's man $name does not find $page(3)"
    done
  done
)
names=$(printf '%s\n' "$report" | grep -c '^name: ')
failures=$(printf '%s\n' "$report" | grep -c '^FAIL: ')
printf '%s\n' "$report" | grep '^FAIL: '
if [ "$failures" -ne 0 ] || [ "$names" -eq 0 ]; then
  echo "$failures of the lookups of $names names failed"
  exit 1
fi
echo "ok:   each of the $names names finds its page, with man-db and with mandoc"

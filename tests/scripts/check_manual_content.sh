#!/bin/sh
# Checks a manual page against the library it documents: its NAME section
# and its synopsis list exactly the library's exports, each synopsis gives
# the type the function's result has, and RETURN VALUES states each result
# as the library gives it. Its header names the project, or the system's
# own manual, never "BSD" elsewhere, as mandoc renders it and, where it is
# given, man-db.
#
#   check_manual_content.sh --page FILE --library FILE --results FILE --project NAME
#
# RESULTS holds "name result" lines (report_results): "none", "table" (the
# address of the index table) or a number. readelf, mandoc and man-db's man
# are $READELF, $MANDOC and $MAN_DB (unset: none).
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options page library results project -- "$@"
required page library results project
mandoc=${MANDOC:-mandoc}
page=$opt_page
what=$(basename "$page")
scratch_dir

exports=$(elf_exports "$opt_library" | sorted_words)
[ -n "$exports" ] || { echo "FAIL: $opt_library exports nothing"; exit 1; }

# The lines of one section of the page.
section() { awk -v name="$1" '/^\.Sh / { inside = ($0 == ".Sh " name); next } inside' "$page"; }

expect_words "$what: names in NAME" "$exports" "$(section NAME | awk '$1 == ".Nm" { print $2 }' | sorted_words)"
section SYNOPSIS | awk '
  $1 == ".Ft" { type = $0; sub(/^\.Ft +/, "", type); gsub(/"/, "", type) }
  $1 == ".Fn" { print $2 "|" type; type = "" }' >"$scratch/synopsis"
expect_words "$what: functions in SYNOPSIS" "$exports" "$(cut -d'|' -f1 "$scratch/synopsis" | sorted_words)"

# What RETURN VALUES says of each function: its sentences, each naming
# functions with .Fn and stating one result.
section "RETURN VALUES" | awk '
  function close_sentence(  kind, i) {
    if (text ~ /no value/) kind = "none"
    else if (text ~ /address of the index table/) kind = "table"
    else if (text ~ /(^|[^0-9])386([^0-9]|$)/) kind = "386"
    else if (text ~ /returns? 0([^0-9]|$)/) kind = "0"
    else kind = "unstated"
    for (i = 1; i <= count; i++) print names[i], kind
    count = 0; text = ""
  }
  $1 == ".Fn" { names[++count] = $2; next }
  $1 == ".Pp" { if (count) close_sentence(); next }
  /^\./ { next }
  { text = text " " $0; if ($0 ~ /\.$/ && count) close_sentence() }' | LC_ALL=C sort >"$scratch/stated"
LC_ALL=C sort "$opt_results" | while read -r name result; do
  case " $exports " in *" $name "*) echo "$name $result" ;; esac
done >"$scratch/given"
expect "$what: results in RETURN VALUES" "$(tr '\n' ';' <"$scratch/given")" "$(tr '\n' ';' <"$scratch/stated")"

# Each synopsis type is the type of that result.
while read -r name result; do
  case $result in none) type=void ;; table) type="void *" ;; *) type=int ;; esac
  expect "$what: $name returns" "$type" "$(sed -n "s/^$name|//p" "$scratch/synopsis")"
done <"$scratch/given"

# man-db names the project as the page's source: in the header, and with
# groff 1.23 (Debian 13) in the footer alone. Neither names a BSD.
if [ -n "${MAN_DB:-}" ]; then
  MANWIDTH=80 "$MAN_DB" -l "$page" 2>/dev/null | sed '/^ *$/d' >"$scratch/rendered"
  man_header=$(head -n 1 "$scratch/rendered")
  man_footer=$(tail -n 1 "$scratch/rendered")
  case "$man_header|$man_footer" in
    *BSD*) fail "$what: man-db heads it [$man_header] and ends it [$man_footer]" ;;
    *"$opt_project"*) pass "$what: man-db names $opt_project in its header or footer" ;;
    *) fail "$what: man-db heads it [$man_header] and ends it [$man_footer], without $opt_project" ;;
  esac
fi
# mandoc names the system it runs on, if any, as that system's own pages
# have it ("FreeBSD Library Functions Manual" on FreeBSD), and no other.
mandoc_header=$("$mandoc" -Tascii "$page" | head -n 1)
case $mandoc_header in
  *" $(uname -s) Library Functions Manual "*) pass "$what: mandoc heads it as this system's own pages" ;;
  *BSD*) fail "$what: mandoc heads it [$mandoc_header]" ;;
  *) pass "$what: mandoc's header names no BSD" ;;
esac
finish "$what documents exactly what $(basename "$opt_library") exports and returns"

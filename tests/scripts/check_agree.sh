#!/bin/sh
# Where the build must state a fact twice, for two readers, the two agree:
#
#   check_agree.sh --version VERSION --changelog FILE
#       the project's version (CMakeLists.txt) is the upstream version of
#       the changelog's newest entry (debian/changelog, which dpkg reads)
#   check_agree.sh --license FILE --copyright FILE
#       the licence Debian's copyright file quotes, and its copyright
#       line, are those of LICENSE, word for word
#   check_agree.sh --symbols FILE --exports FILE
#       a Debian symbols file lists exactly the names of the expected
#       exports, each in the version that first had it (dpkg-gensymbols
#       reads it; a routine added without its line there fails only a
#       Debian build)
#   check_agree.sh --epoch-module FILE --changelog FILE
#       the timestamp the build gives every package member, which
#       SourceDateEpoch.cmake reads from the changelog, is the one dpkg
#       reads there (dpkg-parsechangelog, $DPKG_PARSECHANGELOG), run by
#       cmake ($CMAKE) without SOURCE_DATE_EPOCH
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options version changelog license copyright symbols exports epoch-module -- "$@"

if [ -n "$opt_symbols" ]; then
  required exports
  listed=$(sed -n 's/^ \([A-Za-z_][A-Za-z_0-9]*\)@Base [0-9].*/\1/p' "$opt_symbols" | sorted_words)
  expect_words "the symbols $opt_symbols lists, against $(basename "$opt_exports")" \
    "$(exported_names "$opt_exports" | sorted_words)" "$listed"
  finish "$opt_symbols lists the library's exports"
fi

if [ -n "$opt_epoch_module" ]; then
  required changelog
  scratch_dir
  # shellcheck disable=SC2016 # CMake's variable
  printf '%s\n' "include(\"$opt_epoch_module\")" "source_date_epoch(epoch \"$opt_changelog\")" \
    'message("${epoch}")' >"$scratch/epoch.cmake"
  converted=$(env -u SOURCE_DATE_EPOCH "${CMAKE:-cmake}" -P "$scratch/epoch.cmake" 2>&1)
  expect "the changelog's date in seconds, as SourceDateEpoch.cmake and dpkg-parsechangelog read it" \
    "$("${DPKG_PARSECHANGELOG:-dpkg-parsechangelog}" -l "$opt_changelog" -STimestamp)" "$converted"
  finish "the packages' timestamp is the changelog's date"
fi

if [ -n "$opt_version" ]; then
  required changelog
  # "source (upstream-revision) distribution; ..."
  upstream=$(sed -n '1s/^[a-z0-9.+-]* (\(.*\)-[^-)]*) .*/\1/p' "$opt_changelog")
  expect "the upstream version of $opt_changelog's newest entry, against CMakeLists.txt's VERSION" \
    "$opt_version" "$upstream"
  finish "the project's version is the changelog's"
fi

required license copyright
# LICENSE: a title, the copyright line, then the licence's paragraphs.
holder=$(sed '/^$/d' "$opt_license" | sed -n '2s/^Copyright (c) //p')
licence=$(sed '/^$/d' "$opt_license" | sed '1,2d' | tr '\n' ' ' | sed 's/ $//')
# debian/copyright: the Files paragraph's Copyright field, and the text
# under the last License field, its lines indented by one space and its
# empty lines written " .".
stated_holder=$(sed -n 's/^Copyright: //p' "$opt_copyright" | head -n 1)
quoted=$(awk '/^License: [^ ]+$/ { text = ""; inside = 1; next }
  inside && /^ / { line = substr($0, 2); if (line != ".") text = text (text == "" ? "" : " ") line; next }
  { inside = 0 }
  END { print text }' "$opt_copyright")
expect "the copyright holder debian/copyright names" "$holder" "$stated_holder"
if [ "$quoted" = "$licence" ]; then
  pass "debian/copyright quotes LICENSE's licence word for word"
else
  fail "debian/copyright's licence is not LICENSE's:
  [$quoted]
  [$licence]"
fi
finish "the licence is LICENSE's wherever it is stated"

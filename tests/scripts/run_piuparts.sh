#!/bin/sh
# piuparts installs, removes and purges packages of either architecture or
# both on the suite's piuparts base, a minimal amd64 system with i386 added
# (packaging/sbuild.sh makes it once), and fails if anything is left. sbuild
# runs it on each build's own packages; this runs it on both builds' at once,
# as the client's amd64 host has them. It needs root.
#
#   run_piuparts.sh --sbuild FILE --suite SUITE --deb FILE...
#
# piuparts is $PIUPARTS.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options sbuild suite deb -- "$@"
required sbuild suite deb
scratch_dir
# shellcheck disable=SC2086 # one file a line, none with a space
set -- $opt_deb
base=$(sh "$opt_sbuild" chroot --suite "$opt_suite" --piuparts yes) || { fail "no piuparts base"; exit 1; }
mirror=$(sh "$opt_sbuild" mirror)
# Debian 13's debconf leaves its own scratch directory after any install,
# which Debian 12's piuparts does not yet know to ignore.
if "${PIUPARTS:-piuparts}" --basetgz "$base" --distribution "$opt_suite" --mirror "$mirror main" \
  --ignore=/var/cache/debconf/tmp.ci/ --tmpdir "$scratch" "$@"; then
  pass "piuparts: $(for deb in "$@"; do basename "$deb"; done | sorted_words) install, remove and purge cleanly on $opt_suite"
else
  fail "piuparts failed on $opt_suite (above)"
fi
finish "piuparts on $opt_suite"

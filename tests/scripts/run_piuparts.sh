#!/bin/sh
# Runs one of Debian's QA tools on packages that sbuild made, in a testbed
# made from the same chroots (packaging/sbuild.sh makes each once):
#
#   run_debian_qa.sh autopkgtest --sbuild FILE --suite SUITE --arch ARCH --dsc FILE --deb FILE...
#       debian/tests/control's tests, against the packages installed in an
#       unshare testbed of the suite's buildd chroot of ARCH; the chroot has
#       no apt lists, so the testbed is updated first (-U)
#   run_debian_qa.sh piuparts --sbuild FILE --suite SUITE --deb FILE...
#       piuparts installs, removes and purges the packages on a minimal
#       amd64 system of the suite with i386 added, and fails if anything is
#       left; the packages may be of either architecture or both. It needs
#       root.
#
# autopkgtest and piuparts are $AUTOPKGTEST and $PIUPARTS.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
tool=$1
shift
options sbuild suite arch dsc deb -- "$@"
required sbuild suite deb
scratch_dir
# shellcheck disable=SC2086 # one file a line, none with a space
set -- $opt_deb
case $tool in
  autopkgtest)
    required arch dsc
    tarball=$(sh "$opt_sbuild" chroot --suite "$opt_suite" --arch "$opt_arch") || { fail "no chroot"; exit 1; }
    if "${AUTOPKGTEST:-autopkgtest}" -U --output-dir "$scratch/out" "$@" "$opt_dsc" -- \
      unshare --arch "$opt_arch" --release "$opt_suite" --tarball "$tarball"; then
      pass "autopkgtest: every test of debian/tests passes on $opt_suite $opt_arch"
    else
      fail "autopkgtest failed on $opt_suite $opt_arch (above)"
    fi
    ;;
  piuparts)
    base=$(sh "$opt_sbuild" chroot --suite "$opt_suite" --piuparts) || { fail "no piuparts base"; exit 1; }
    mirror=$(sh "$opt_sbuild" mirror)
    # Debian 13's debconf leaves its own scratch directory after any
    # install, which Debian 12's piuparts does not yet know to ignore.
    if "${PIUPARTS:-piuparts}" --basetgz "$base" --distribution "$opt_suite" --mirror "$mirror main" \
      --ignore=/var/cache/debconf/tmp.ci/ --tmpdir "$scratch" "$@"; then
      pass "piuparts: $(for deb in "$@"; do basename "$deb"; done | sorted_words) install, remove and purge cleanly on $opt_suite"
    else
      fail "piuparts failed on $opt_suite (above)"
    fi
    ;;
  *)
    echo "run_debian_qa.sh: autopkgtest or piuparts, not $tool" >&2
    exit 2
    ;;
esac
finish "$tool on $opt_suite"

#!/bin/sh
# Builds the Debian packages as Debian's build machines do: a source package
# of the tree, then sbuild in unshare mode, in a clean buildd chroot of the
# suite, natively for each architecture. The chroots come from the Debian
# archive that apt uses on this machine, are made once by mmdebstrap and
# kept where sbuild looks for them (~/.cache/sbuild/<suite>-<arch>.tar.zst).
#
#   sbuild.sh source --tree DIR --out DIR
#       the source package of the tree in DIR, a git checkout or an unpacked
#       source package (copy_tree of cmake/lib.sh), in --out: the tree's
#       copy <name>-<upstream>/, <name>_<upstream>.orig.tar.gz of it without
#       debian/, and the .dsc and .debian.tar.xz beside them
#   sbuild.sh chroot --suite SUITE --arch ARCH | --piuparts yes
#       the buildd chroot of that suite and architecture, made if missing;
#       with --piuparts yes, the base piuparts starts from instead: a minimal
#       amd64 system of the suite with i386 added and its C library, on
#       which packages of both architectures install
#   sbuild.sh binary --dsc FILE --distribution NAME --suite SUITE --arch ARCH --out DIR
#                    [--with-source yes]
#       the binary packages of ARCH, built in the chroot of SUITE, and a
#       .changes for the changelog's distribution NAME naming them (and the
#       source too, with --with-source yes), in --out; then sbuild runs Debian's
#       QA on them, each of which must pass: the suite's own lintian, in the
#       chroot, pedantic; autopkgtest, in an unshare testbed of the suite;
#       and, as root, piuparts on the suite's piuparts base
#   sbuild.sh system --suite SUITE --target FILE|DIR [--option ARGUMENT]...
#       a system of the suite made by mmdebstrap, given each ARGUMENT, from
#       the archive the chroots come from, as they are made
#   sbuild.sh mirror
#       the Debian archive the chroots come from: apt's on this machine
#
# The dates of the orig tarball's members are the changelog's, so that the
# same tree gives the same source package.
# shellcheck disable=SC2154 # options() of cmake/lib.sh sets each opt_NAME
set -eu

cache=${XDG_CACHE_HOME:-$HOME/.cache}/sbuild

# mirror: the Debian archive apt uses here.
mirror() {
  # shellcheck disable=SC2016 # apt's own field, not the shell's
  apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' | head -n 1
}

# system SUITE TARGET MMDEBSTRAP-ARGUMENT...: a system of the suite, made by
# mmdebstrap from the archive apt uses here. The archive may serve a
# snapshot of unstable, whose Release file has expired: apt in its systems
# does not hold that against it.
system() {
  suite=$1 target=$2
  shift 2
  uri=$(mirror)
  [ -n "$uri" ] || { echo "apt names no Debian archive (apt-get update?)" >&2; exit 1; }
  case $suite in sid | unstable) set -- --aptopt='Acquire::Check-Valid-Until "false"' "$@" ;; esac
  mmdebstrap --quiet "$@" "$suite" "$target" "$uri"
}

# tarball NAME SUITE MMDEBSTRAP-ARGUMENT...: makes $cache/NAME, a system of
# the suite, once, under a lock, so that builds side by side that need it
# make it once between them. mmdebstrap takes the format from the name's
# ending.
tarball() {
  name=$1 suite=$2
  shift 2
  mkdir -p "$cache"
  (
    flock 9
    if [ ! -s "$cache/$name" ]; then
      system "$suite" "$cache/part-$name" "$@" >&2
      mv "$cache/part-$name" "$cache/$name"
    fi
  ) 9>"$cache/.$name.lock"
  printf '%s\n' "$cache/$name"
}

# user_namespaces: sbuild's unshare mode needs user namespaces, with a range
# of subordinate ids for the user; says so, and how to have them, where the
# machine refuses them (in a chroot, or where the kernel forbids them).
user_namespaces() {
  if ! unshare --user --map-root-user true 2>/dev/null; then
    echo "sbuild.sh: this machine refuses user namespaces, which sbuild's unshare mode needs:" \
      "build outside a chroot or container that forbids them, or allow them" \
      "(sysctl kernel.unprivileged_userns_clone=1; kernel.apparmor_restrict_unprivileged_userns=0)" >&2
    exit 1
  fi
  user=$(id -un)
  if ! grep -q "^$user:" /etc/subuid 2>/dev/null || ! grep -q "^$user:" /etc/subgid 2>/dev/null; then
    echo "sbuild.sh: $user has no subordinate ids in /etc/subuid and /etc/subgid, which sbuild's" \
      "unshare mode maps: sudo usermod --add-subuids 100000-165535 --add-subgids 100000-165535 $user" >&2
    exit 1
  fi
}

# perl_list NAME WORD...: the line of sbuild's configuration that sets
# $NAME to the list of the words (none of which holds a quote).
perl_list() {
  printf '$%s = [' "$1"
  shift
  printf "'%s', " "$@"
  printf '];\n'
}

# The options of every command, as the checks take theirs (cmake/lib.sh).
what=${1:-}
[ $# -eq 0 ] || shift
# shellcheck source-path=SCRIPTDIR source=../cmake/lib.sh
. "$(dirname "$0")/../cmake/lib.sh"
options tree out suite arch piuparts dsc distribution with-source target option -- "$@"
case $what in
  source)
    tree=$opt_tree out=$opt_out
    source=$(dpkg-parsechangelog -l "$tree/debian/changelog" -SSource)
    version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -SVersion)
    epoch=$(dpkg-parsechangelog -l "$tree/debian/changelog" -STimestamp)
    upstream=${version%-*}
    mkdir -p "$out"
    rm -rf "${out:?}/$source-$upstream" "$out/${source}_$upstream".* "$out/${source}_$version".*
    copy_tree "$tree" "$out/$source-$upstream"
    # The modes a package's files have, whatever the umask the tree was
    # checked out or copied under: dpkg-source keeps debian/'s own.
    chmod -R u+rwX,go+rX,go-w "$out/$source-$upstream"
    tar -C "$out" --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
      --mode=go-w,a+rX --exclude="$source-$upstream/debian" -cf - "$source-$upstream" |
      gzip -9n >"$out/${source}_$upstream.orig.tar.gz"
    (cd "$out" && dpkg-source --build "$source-$upstream")
    ;;
  chroot)
    suite=$opt_suite arch=$opt_arch
    if [ -n "$opt_piuparts" ]; then
      tarball "$suite-amd64-i386.piuparts.tgz" "$suite" --variant=minbase --architectures=amd64,i386 \
        --include=libc6:i386
    else
      tarball "$suite-$arch.tar.zst" "$suite" --variant=buildd --arch="$arch"
    fi
    ;;
  binary)
    dsc=$opt_dsc suite=$opt_suite arch=$opt_arch out=$opt_out
    user_namespaces
    tarball=$("$0" chroot --suite "$suite" --arch "$arch")
    # The build uses this machine's processors, unless the caller's
    # DEB_BUILD_OPTIONS say how many; sbuild passes them into the chroot.
    case " ${DEB_BUILD_OPTIONS:-} " in
      *" parallel="*) ;;
      *) DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)" ;;
    esac
    export DEB_BUILD_OPTIONS
    with_source=--no-source
    if [ -n "$opt_with_source" ]; then with_source=--source; fi
    mkdir -p "$out"
    # How sbuild runs Debian's QA, in a configuration file of the build's
    # own: each tool must pass, or the build fails; autopkgtest's and
    # piuparts' options are set whole, where later sbuilds would add their
    # own defaults to options given on the command line.
    config=$out/sbuild.conf
    # autopkgtest and piuparts run on this machine, as this user: the
    # testbed is an unshare container of the suite's chroot, which has no
    # apt lists until updated (-U); piuparts needs root, and its base
    # system, made once, is amd64 with i386 added.
    piuparts=--no-run-piuparts
    {
      # shellcheck disable=SC2016 # perl's variables, not the shell's
      printf '%s\n' '$lintian_require_success = 1;' '$autopkgtest_require_success = 1;' \
        '$piuparts_require_success = 1;'
      perl_list autopkgtest_opts -U -- unshare --arch "$arch" --release "$suite" --tarball "$tarball"
      if [ "$(id -u)" = 0 ]; then
        piuparts=--run-piuparts
        # As root already: piuparts runs without sudo, but with a PATH that
        # has chroot and the other programs in sbin, since sbuild passes it
        # none. Debian 13's debconf leaves its own scratch directory after
        # any install, which Debian 12's piuparts does not yet know to
        # ignore.
        perl_list piuparts_root_args env PATH=/usr/sbin:/usr/bin:/sbin:/bin
        perl_list piuparts_opts --basetgz="$("$0" chroot --suite "$suite" --piuparts yes)" \
          --distribution="$suite" --ignore=/var/cache/debconf/tmp.ci/ --mirror="$(mirror)"
      fi
      echo '1;'
    } >"$config"
    # lintian runs in the chroot: the suite's own. One source package serves
    # every suite, whose lintians disagree on a few tags, and overrides each
    # suite's own (debian/*lintian-overrides): in each suite the others'
    # overrides go unused, which lintian says as an info (unused-override)
    # that no option silences. So an info fails no build here; the package
    # tests read the log for any other (check_build_log.sh).
    lintian="--pedantic --display-info --fail-on error,warning,pedantic"
    # Debian 12's lintian asks for Rules-Requires-Root, whose value, no, is
    # the default of unstable's dpkg, for which the control file leaves it
    # out; an override of the tag would be an unknown tag to unstable's
    # lintian, which fails on that.
    case $suite in
      bookworm) lintian="$lintian --suppress-tags silent-on-rules-requiring-root" ;;
    esac
    # The build's log is shown whole when it fails, and its summary
    # otherwise; the package tests read it again (deb.<arch>.log).
    log=$out/sbuild.log
    # The chroot is the suite's; the .changes names the changelog's
    # distribution, as any upload does.
    distribution=$opt_distribution
    if (cd "$out" && SBUILD_CONFIG=$config sbuild --chroot-mode=unshare --chroot="$suite-$arch" \
      --dist="$distribution" --arch="$arch" "$with_source" \
      --run-lintian --lintian-opts="$lintian" --run-autopkgtest --autopkgtest-root-args= \
      "$piuparts" --nolog "$dsc") >"$log" 2>&1; then
      sed -n '/^| Summary/,$p' "$log"
    else
      cat "$log"
      exit 1
    fi
    ;;
  system)
    # One argument a line of opt_option.
    set -f
    IFS='
'
    # shellcheck disable=SC2086 # split at newlines only
    system "$opt_suite" "$opt_target" $opt_option
    ;;
  mirror)
    mirror
    ;;
  *)
    echo "sbuild.sh: source, chroot, binary, system or mirror, not $what" >&2
    exit 2
    ;;
esac

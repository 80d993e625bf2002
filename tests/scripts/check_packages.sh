#!/bin/sh
# Checks what the Debian packages in a directory hold and ask for, beyond
# what lintian judges: for each library, lib<name>0, lib<name>-dev and
# lib<name>0-dbgsym hold exactly the files of the lists, in members owned by
# root and dated alike; each has the architecture, Multi-Arch: same and the
# dependencies it should (expected/debian.depends); the runtime library is
# stripped, without .comment, and its debug file, found by its build-id, is in the dbgsym
# package; and pkg-config reads the dev package's .pc file as just -l<name>.
#
#   check_packages.sh --packages DIR --arch ARCH --libdir DIR --pkgconfigdir DIR
#     --version VERSION --debian-version VERSION --build-type TYPE
#     --library NAME... --expected DIR --install-list FILE --package-list FILE
#     --epoch SECONDS
#
# TYPE is the build type in lower case, as CMake names the exported targets'
# files. readelf, dpkg-deb, tar and pkg-config are $READELF, $DPKG_DEB, $TAR
# and $PKG_CONFIG.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options packages arch libdir pkgconfigdir version debian-version build-type library expected install-list \
  package-list epoch -- "$@"
required packages arch libdir pkgconfigdir version debian-version build-type library expected install-list \
  package-list epoch
dpkg_deb=${DPKG_DEB:-dpkg-deb}
pkg_config=${PKG_CONFIG:-pkg-config}
libdir=$opt_libdir
scratch_dir

# check_members WHAT TARFILE GROUP EPOCH [ORDERED]
#
# The members of a package's tar archive: in name order unless ORDERED is
# "no" (dpkg-deb puts links last), owned by root and GROUP, both 0, all
# dated EPOCH (seconds since 1970), and directories and executables 0755,
# other files 0644 (a link's mode is never used). Leaves the files and
# links it holds, "path" or "path -> target", sorted, in TARFILE.files.
check_members() {
  what=$1 tarfile=$2 group=$3 epoch=$4 ordered=${5:-yes}
  date=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
  if ! { "${TAR:-tar}" -tvf "$tarfile" --full-time --utc | sed 's| \./| |' >"$tarfile.listing" &&
    "${TAR:-tar}" -tvf "$tarfile" --full-time --utc --numeric-owner >"$tarfile.numeric"; }; then
    fail "$what: cannot read $tarfile"
    return
  fi
  awk '{ print $6 }' "$tarfile.listing" >"$tarfile.names"
  if [ "$ordered" != no ]; then
    if LC_ALL=C sort -c "$tarfile.names" 2>/dev/null; then
      pass "$what: members in name order"
    else
      fail "$what: members out of name order: $(LC_ALL=C sort "$tarfile.names" | diff "$tarfile.names" - | sed -n '2p')"
    fi
  fi
  odd=$(awk -v owner="root/$group" -v date="$date" '
    $1 !~ /^(drwxr-xr-x|l.........|-rw-r--r--|-rwxr-xr-x)$/ || $2 != owner || $4 " " $5 != date' "$tarfile.listing")
  expect "$what: members root/$group, $date, modes 0755 or 0644" "" "$odd"
  expect "$what: owner and group ids" "" "$(awk '$2 != "0/0"' "$tarfile.numeric")"
  awk '$1 !~ /^d/ { print $6 ($7 == "->" ? " -> " $8 : "") }' "$tarfile.listing" | LC_ALL=C sort >"$tarfile.files"
}

# expected_files LIBRARY PART [NAME=VALUE]: the files and links of a package.
expected_files() {
  library=$1 part=$2
  shift 2
  {
    expand_list "$opt_install_list" "$library" "$opt_expected/$library.exports" LIBDIR="$libdir" \
      PKGCONFIGDIR="$opt_pkgconfigdir" VERSION="$opt_version" BUILD_TYPE="$opt_build_type"
    expand_list "$opt_package_list" "$library" "$opt_expected/$library.exports" "$@"
  } | list_part "$part" | sed 's|^|usr/|' | LC_ALL=C sort
}

# field PACKAGE FIELD
field() { "$dpkg_deb" -f "$1" "$2"; }

for library in $opt_library; do
  runtime=lib${library}0 dev=lib${library}-dev dbgsym=lib${library}0-dbgsym
  for package in "$runtime" "$dev" "$dbgsym"; do
    deb=$opt_packages/${package}_${opt_debian_version}_${opt_arch}.deb
    [ -f "$deb" ] || { fail "no package $deb"; continue; }
    expect "$package architecture" "$opt_arch" "$(field "$deb" Architecture)"
    # Installable beside the same package of another architecture.
    expect "$package Multi-Arch" "same" "$(field "$deb" Multi-Arch)"
    "$dpkg_deb" --fsys-tarfile "$deb" >"$scratch/$package.tar"
    check_members "$package" "$scratch/$package.tar" root "${SOURCE_DATE_EPOCH:-$opt_epoch}" no
    mkdir -p "$scratch/$package"
    "$dpkg_deb" -x "$deb" "$scratch/$package"
  done

  shipped=$scratch/$runtime/usr/$libdir/lib$library.so.$opt_version
  sections=$(elf_sections "$shipped")
  if [ -z "$sections" ]; then
    fail "$runtime: cannot read its library"
    continue
  fi
  id=$(elf_build_id "$shipped")
  build_id=$(printf '%s' "$id" | sed 's|^..|&/|')

  for part in runtime dev dbgsym; do
    eval "package=\$$part"
    expected_files "$library" "$part" BUILD_ID="$build_id" >"$scratch/$package.expected"
    expect_listed "$package" "$scratch/$package.expected" "$scratch/$package.tar.files"
  done

  depends=$(awk -v package="$runtime" -v arch="$opt_arch" '
    $1 == package && $2 == arch { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' "$opt_expected/debian.depends")
  [ -n "$depends" ] || fail "$opt_expected/debian.depends has no row for $runtime on $opt_arch"
  expect "$runtime depends" "$depends" "$(field "$opt_packages/${runtime}_${opt_debian_version}_${opt_arch}.deb" Depends)"
  for package in "$dev" "$dbgsym"; do
    expect "$package depends on its runtime" "$runtime (= $opt_debian_version)" \
      "$(field "$opt_packages/${package}_${opt_debian_version}_${opt_arch}.deb" Depends)"
  done
  debug_deb=$opt_packages/${dbgsym}_${opt_debian_version}_${opt_arch}.deb
  expect "$dbgsym section" "debug" "$(field "$debug_deb" Section)"
  expect "$dbgsym is built as debug symbols" "debug-symbols" "$(field "$debug_deb" Auto-Built-Package)"
  expect "$dbgsym Build-Ids" "$id" "$(field "$debug_deb" Build-Ids)"

  unstripped=$(printf '%s\n' "$sections" | awk '$2 ~ /^\.(symtab|debug_[a-z]+|comment)$/ { print $2 }' | sorted_words)
  expect "$runtime: sections left that stripping removes" "" "$unstripped"
  if printf '%s\n' "$sections" | awk '$2 == ".gnu_debuglink" { found = 1 } END { exit !found }'; then
    pass "$runtime: its library names its debug file"
  else
    fail "$runtime: its library has no .gnu_debuglink"
  fi
  debug_file=$scratch/$dbgsym/usr/lib/debug/.build-id/$build_id.debug
  expect "$dbgsym: the debug file's build-id" "$id" "$(elf_build_id "$debug_file")"

  # The dev package's .pc file names /usr, whose directories pkg-config
  # leaves out as the system's: here those of this architecture.
  flags=$(PKG_CONFIG_LIBDIR=$scratch/$dev/usr/$opt_pkgconfigdir PKG_CONFIG_SYSTEM_INCLUDE_PATH=/usr/include \
    PKG_CONFIG_SYSTEM_LIBRARY_PATH=/usr/$libdir:/usr/lib "$pkg_config" --cflags --libs "$library")
  expect "$dev: pkg-config --cflags --libs $library" "-l$library" "$(printf '%s' "$flags" | sed 's/ *$//')"
done

finish "the Debian packages of $(printf '%s' "$opt_library" | sorted_words) hold what they should"

#!/bin/sh
# Checks a FreeBSD package as pkg(8) reads it: its members, +COMPACT_MANIFEST
# and +MANIFEST first, then the files under their names from the root in
# name order, all under PREFIX, owned by root:wheel (0:0) and dated EPOCH,
# files 0644 and links 0755; and its manifest: the fields pkg needs, with the
# name, version, ABI, architecture and prefix given, the flatsize as an
# integer, every member listed in its files and every listed file a member,
# each with its sum ("1$" and the sha256 of its content, or of a link's
# target), mode, owner and target, and the flatsize their sizes' total; the
# libraries it provides (--shlib), the scripts that update the loader's
# hints (--ldconfig yes) or none, the package it depends on (--depends) or
# none; a compact manifest that is the manifest without its files and
# scripts; and no FreeBSD_version annotation newer than the first release
# of the ABI's major version.
#
#   check_freebsd_package.sh --package FILE --name NAME --version VERSION --abi ABI --arch ARCH
#     --prefix PREFIX --epoch SECONDS --cmake FILE [--shlib SONAME]... [--ldconfig yes]
#     [--depends NAME]
#
# bsdtar is $BSDTAR; the manifests are read with CMake's JSON reader
# (json_leaves.cmake), run by --cmake.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options package name version abi arch prefix epoch cmake shlib ldconfig depends -- "$@"
required package name version abi arch prefix epoch cmake
bsdtar=${BSDTAR:-bsdtar}
scratch_dir
what=$(basename "$opt_package")
[ -f "$opt_package" ] || { echo "FAIL: no package $opt_package"; exit 1; }

# The members, in the archive's order, and each one's attributes as bsdtar
# describes them: "path key=value ...", the path from the root without its
# leading slash.
if ! "$bsdtar" -tf "$opt_package" >"$scratch/members" ||
  ! "$bsdtar" -cf - --format=mtree --options='!all,type,mode,uname,gname,uid,gid,time,size,link,sha256' \
    "@$opt_package" >"$scratch/mtree"; then
  echo "FAIL: bsdtar cannot read $opt_package"
  exit 1
fi
sed -n 's|^\./||p' "$scratch/mtree" >"$scratch/attributes"
# attribute MEMBER KEY: one attribute of a member, or nothing.
attribute() {
  awk -v name="${1#/}" -v key="$2" '$1 == name {
    for (i = 2; i <= NF; i++) if (index($i, key "=") == 1) print substr($i, length(key) + 2) }' \
    "$scratch/attributes"
}

[ "$(wc -l <"$scratch/members")" -ge 3 ] || { echo "FAIL: $what holds no manifests and files"; exit 1; }
expect "the leading members" "+COMPACT_MANIFEST +MANIFEST" "$(head -n 2 "$scratch/members" | tr '\n' ' ' | sed 's/ $//')"
sed '1,2d' "$scratch/members" >"$scratch/files"
if LC_ALL=C sort -c "$scratch/files" 2>/dev/null; then
  pass "the files in name order"
else
  fail "the files out of name order: $(LC_ALL=C sort "$scratch/files" | diff "$scratch/files" - | sed -n '2p')"
fi
expect "files not named from the root" "" "$(grep -v '^/' "$scratch/files" | sorted_words)$(grep '^/\{0,1\}+' "$scratch/files" | sorted_words)"
# pkg delete removes a package's files, then each directory under its
# prefix that they leave empty: a file outside the prefix would leave its
# directories behind.
expect "files outside the prefix $opt_prefix" "" "$(grep -v "^$opt_prefix/" "$scratch/files" | sorted_words)"

odd=$(while read -r member; do
  line=$(attribute "$member" uname):$(attribute "$member" gname):$(attribute "$member" uid):$(attribute "$member" gid)
  line=$line:$(attribute "$member" time):$(attribute "$member" type):$(attribute "$member" mode)
  case $line in
    "root:wheel:0:0:$opt_epoch.0:file:644" | "root:wheel:0:0:$opt_epoch.0:link:755") ;;
    *) printf '%s (%s)\n' "$member" "$line" ;;
  esac
done <"$scratch/members")
expect "members other than root:wheel (0:0), dated $opt_epoch, files 0644 and links 0755" "" "$odd"

# The manifests, as their leaves: "type<TAB>key...<TAB>value".
for manifest in MANIFEST COMPACT_MANIFEST; do
  if ! "$bsdtar" -xOf "$opt_package" "+$manifest" >"$scratch/$manifest.json" ||
    ! "$opt_cmake" -DJSON="$scratch/$manifest.json" -DOUTPUT="$scratch/$manifest" \
      -P "$(dirname "$0")/json_leaves.cmake"; then
    echo "FAIL: +$manifest is no JSON document"
    exit 1
  fi
done
if [ "$(tr -d ' \t\n' <"$scratch/MANIFEST.json" | cut -c 1)" != "{" ]; then
  echo "FAIL: +MANIFEST is not a JSON object"
  exit 1
fi
# leaf FILE KEY...: the value the keys lead to; leaf_type FILE KEY...: its type.
leaf() {
  file=$1
  shift
  awk -F '\t' -v path="$(printf '%s\t' "$@")" '{ p = ""; for (i = 2; i < NF; i++) p = p $i "\t" }
    p == path { print $NF; exit }' "$file"
}
leaf_type() {
  file=$1
  shift
  awk -F '\t' -v path="$(printf '%s\t' "$@")" '{ p = ""; for (i = 2; i < NF; i++) p = p $i "\t" }
    p == path { print $1; exit }' "$file"
}
# items FILE [KEY...]: the keys of the object the keys lead to, or the
# values of the array there, sorted, a word each.
items() {
  file=$1
  shift
  awk -F '\t' -v path="$(printf '%s\t' "$@")" -v depth=$# '{ p = ""; for (i = 2; i < 2 + depth && i < NF; i++) p = p $i "\t" }
    p == path && NF > depth + 2 { print (NF == depth + 3 && $(depth + 2) ~ /^[0-9]+$/ && $1 != "OBJECT" ? $NF : $(depth + 2)) }' \
    "$file" | LC_ALL=C sort -u | tr '\n' ' ' | sed 's/ $//'
}
manifest=$scratch/MANIFEST

empty=$(for key in origin name version comment desc maintainer www prefix abi arch licenselogic; do
  [ -n "$(leaf "$manifest" "$key")" ] || echo "$key"
done | sorted_words)
expect "fields missing or empty" "" "$empty"
expect "name" "$opt_name" "$(leaf "$manifest" name)"
expect "version" "$opt_version" "$(leaf "$manifest" version)"
# The release the package is for follows from the build's (the default of
# cmake/toolchains/freebsd-i386.cmake, FASTPIX_HOSTCAPS_FREEBSD_RELEASE, or
# a FreeBSD host's own); what it must be, from tests/expected/freebsd.packages.
release="as tests/expected/freebsd.packages states it, against the release of the build \
(cmake/toolchains/freebsd-i386.cmake, FASTPIX_HOSTCAPS_FREEBSD_RELEASE, or the host's)"
expect "abi, $release" "$opt_abi" "$(leaf "$manifest" abi)"
expect "arch, $release" "$opt_arch" "$(leaf "$manifest" arch)"
expect "prefix" "$opt_prefix" "$(leaf "$manifest" prefix)"
expect "licenses" "MIT" "$(items "$manifest" licenses)"
expect "origin" "devel/fastpix-hostcaps" "$(leaf "$manifest" origin)"
if [ -n "$opt_depends" ]; then
  case $(leaf "$manifest" comment) in
    Debug*) pass "comment says it is debug information: [$(leaf "$manifest" comment)]" ;;
    *) fail "comment does not say it is debug information: [$(leaf "$manifest" comment)]" ;;
  esac
fi
flatsize=$(leaf "$manifest" flatsize)
if [ "$(leaf_type "$manifest" flatsize)" = NUMBER ] && printf '%s' "$flatsize" | grep -Eqx '[0-9]+'; then
  pass "flatsize is an integer: $flatsize"
else
  fail "flatsize is [$flatsize], a $(leaf_type "$manifest" flatsize), not an integer"
fi

# Its files against the members.
items "$manifest" files | tr ' ' '\n' >"$scratch/listed"
LC_ALL=C sort "$scratch/files" >"$scratch/files.sorted"
expect "members the manifest's files leave out" "" "$(LC_ALL=C comm -23 "$scratch/files.sorted" "$scratch/listed" | sorted_words)"
expect "files the manifest lists that are no member" "" "$(LC_ALL=C comm -13 "$scratch/files.sorted" "$scratch/listed" | sorted_words)"
total=0
odd=""
while read -r member; do
  if [ "$(attribute "$member" type)" = link ]; then
    target=$(attribute "$member" link)
    printf '%s' "$target" >"$scratch/target"
    sum=$("$opt_cmake" -E sha256sum "$scratch/target" | cut -d ' ' -f 1)
    size=$(printf '%s' "$target" | wc -c)
  else
    target=""
    sum=$(attribute "$member" sha256digest)
    size=$(attribute "$member" size)
  fi
  total=$((total + size))
  expected="1\$$sum|0$(attribute "$member" mode)|root|wheel|$target"
  found=$(leaf "$manifest" files "$member" sum)\|$(leaf "$manifest" files "$member" perm)
  found=$found\|$(leaf "$manifest" files "$member" uname)\|$(leaf "$manifest" files "$member" gname)
  found=$found\|$(leaf "$manifest" files "$member" symlink_target)
  [ "$found" = "$expected" ] || odd="$odd $member: lists [$found], holds [$expected];"
done <"$scratch/files"
expect "files whose sum, mode, owner or target the manifest misstates" "" "$odd"
expect "flatsize, the files' sizes and the links' targets' lengths" "$total" "$flatsize"

expect "shlibs_provided" "$(printf '%s\n' "$opt_shlib" | sorted_words)" "$(items "$manifest" shlibs_provided)"
if [ "$opt_ldconfig" = yes ]; then
  expect "scripts" "post-deinstall post-install" "$(items "$manifest" scripts)"
  for script in post-install post-deinstall; do
    text=$(leaf "$manifest" scripts "$script")
    if printf '%s\n' "$text" | grep -Eq '(^|[ /])service ldconfig restart( |$)'; then
      pass "$script restarts ldconfig: [$text]"
    else
      fail "$script does not restart ldconfig: [$text]"
    fi
    # Installing into another root (pkg -r), it leaves this host alone:
    # it runs nothing, where running service here would fail.
    if PKG_ROOTDIR=$scratch/another-root sh -c "$text" >"$scratch/script.out" 2>&1; then
      pass "$script, for another root, runs nothing on this host"
    else
      fail "$script, for another root, ran on this host: [$(cat "$scratch/script.out")]"
    fi
  done
else
  expect "scripts" "" "$(items "$manifest" scripts)"
fi
expect "dependencies" "$opt_depends" "$(items "$manifest" deps)"
if [ -n "$opt_depends" ]; then
  expect "$opt_depends's version and origin" "$opt_version $(leaf "$manifest" origin)" \
    "$(leaf "$manifest" deps "$opt_depends" version) $(leaf "$manifest" deps "$opt_depends" origin)"
fi

# The compact manifest, which pkg reads first: the manifest without its
# files and scripts, leaf for leaf.
awk -F '\t' '$2 != "files" && $2 != "scripts"' "$manifest" >"$scratch/compact.expected"
if diff -u "$scratch/compact.expected" "$scratch/COMPACT_MANIFEST" >"$scratch/compact.diff"; then
  pass "+COMPACT_MANIFEST is +MANIFEST without its files and scripts"
else
  sed 's/^/  /' "$scratch/compact.diff"
  fail "+COMPACT_MANIFEST is not +MANIFEST without its files and scripts (above)"
fi

# pkg refuses no package for its FreeBSD_version, but it is what the package
# claims to need: the first release of the major version it is for.
major=$(printf '%s' "$opt_abi" | sed -n 's/^FreeBSD:\([0-9]*\):.*/\1/p')
osversion=$(leaf "$manifest" annotations FreeBSD_version)
if [ -z "$osversion" ]; then
  pass "no FreeBSD_version annotation"
elif printf '%s' "$osversion" | grep -Eqx "${major}00[0-9]{3}"; then
  pass "FreeBSD_version $osversion: the first release of FreeBSD $major"
else
  fail "FreeBSD_version $osversion is newer than FreeBSD $major.0, or of another major version"
fi

finish "$what is a package as pkg reads it"

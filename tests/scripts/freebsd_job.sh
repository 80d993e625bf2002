#!/bin/sh
# The job a FreeBSD machine runs from its job disk at the end of boot (see
# scripts/run_vm.sh): installs the packages with pkg, exactly as the README
# says, checks them with pkg, shows what the loader's hints and ldd find,
# runs each client, has pkg write the installed packages anew, removes them
# and installs them once more. Each step and file goes to the serial console
# as job_steps.sh, beside it, writes them, for the tests to read.
#
# job.conf beside it sets host (lib32 or i386), package and debug_package
# (the files, in packages/), name and debug_name (the packages' names),
# libdir (where the libraries lie), libraries and clients (their names, in
# clients/).
# shellcheck disable=SC1091,SC2154 # job.conf, made by the build, sets the names above
. ./job.conf
# shellcheck source=job_steps.sh
. ./job_steps.sh
# No question is asked: there is no one to answer it.
export ASSUME_ALWAYS_YES=yes

ldconfig_list() {
  case $host in
    lib32) ldconfig -32 -r ;;
    i386) ldconfig -r ;;
  esac
}
hints() { ldconfig_list | grep -E 'lib(fastpix|hostcaps)\.so\.0'; }
ldd_of() {
  case $host in
    lib32) ldd32 "$1" ;;
    i386) ldd "$1" ;;
  esac
}
which_libraries() {
  for library in $libraries; do
    pkg which "$libdir/lib$library.so.0" || return
  done
}
# The files each package installed, as pkg listed them, are gone.
files_gone() {
  left=$(pkg info -l "$name" "$debug_name" 2>/dev/null)
  [ -z "$left" ] || { echo "pkg still lists: $left"; return 1; }
  sed -n 's|^[[:space:]]*\(/.*\)|\1|p' /tmp/installed-files | while read -r path; do
    if [ -e "$path" ] || [ -L "$path" ]; then
      echo "left: $path"
    fi
  done | grep . && return 1
  return 0
}
# Neither library is in the hints, and on amd64 the lib32 tree's directory
# has left the 32-bit loader's search path, which the package's
# post-deinstall script makes rc.d/ldconfig write anew (an i386 host
# searches /usr/local/lib whatever is installed).
hints_forgotten() {
  found=$(hints)
  [ -z "$found" ] || { echo "the hints still list: $found"; return 1; }
  searched=$(ldconfig_list | sed -n 's/^[[:space:]]*search directories: //p')
  echo "search directories: $searched"
  if [ "$host" = lib32 ]; then
    case ":$searched:" in
      *":$libdir:"*) echo "the 32-bit hints still search $libdir"; return 1 ;;
    esac
  fi
}
# pkg writes each installed package anew, from its database and the
# installed files; the file goes to the console, for the test to compare.
create_anew() {
  mkdir -p /tmp/created || return
  for installed in "$name" "$debug_name"; do
    pkg create -o /tmp/created "$installed" || return
  done
  for file in /tmp/created/*.pkg; do
    put_file "$(basename "$file")" "$file"
  done
}

echo "job: FreeBSD $(uname -r) $(uname -m), host $host"
step install pkg add "packages/$package"
step files pkg info -l "$name"
pkg info -l "$name" "$debug_name" >/tmp/installed-files 2>/dev/null
step check pkg check -s "$name"
step which which_libraries
step hints hints
step ldd ldd_of clients/fastpix_client
for client in $clients; do
  if [ "$client" = reload_test ]; then
    # By soname: the loader finds it through its hints.
    step "$client" "clients/$client" libfastpix.so.0
  else
    step "$client" "clients/$client"
  fi
done
step debug_install pkg add "packages/$debug_package"
step debug_files pkg info -l "$debug_name"
pkg info -l "$name" "$debug_name" >/tmp/installed-files 2>/dev/null
step create create_anew
step delete pkg delete -y "$debug_name" "$name"
step files_gone files_gone
step hints_forgotten hints_forgotten
step install_again pkg add "packages/$package"

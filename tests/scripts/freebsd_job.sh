#!/bin/sh
# The job a FreeBSD machine runs from its job disk at the end of boot (see
# scripts/run_vm.sh): installs the archive exactly as the README's steps for
# this host say, shows what the loader's hints and ldd find, and runs each
# client. Each step's output lies on the serial console between
# "=== STEP <name> BEGIN" and "=== STEP <name> END status=<status>", which
# the tests read.
#
# job.conf beside it sets host (lib32 or i386), archive and clients (their
# names, in clients/).
# shellcheck disable=SC1091,SC2154 # job.conf, made by the build, sets host, archive and clients
. ./job.conf

step() {
  name=$1
  shift
  echo "=== STEP $name BEGIN"
  "$@" 2>&1
  # On a line of its own, whether the output ended its last line or not.
  printf '\n=== STEP %s END status=%s\n' "$name" "$?"
}

# The README's steps for each host.
install_archive() {
  tar -C / -xzf "$archive" || return
  case $host in
    lib32) service ldconfig start ;;
    i386) ldconfig -m /usr/local/lib ;;
  esac
}
hints() {
  case $host in
    lib32) ldconfig -32 -r ;;
    i386) ldconfig -r ;;
  esac | grep -E 'lib(fastpix|hostcaps)\.so\.0'
}
ldd_of() {
  case $host in
    lib32) ldd32 "$1" ;;
    i386) ldd "$1" ;;
  esac
}

echo "job: FreeBSD $(uname -r) $(uname -m), host $host"
step install install_archive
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

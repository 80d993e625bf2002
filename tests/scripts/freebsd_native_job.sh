#!/bin/sh
# The job a FreeBSD amd64 development machine runs from its job disk at the
# end of boot (see scripts/run_vm.sh): in the source tree, the commands the
# README gives FreeBSD users, each a step of its own, its output on the
# serial console between "=== STEP <name> BEGIN" and "=== STEP <name> END
# status=<status>", which the tests read. Then the packages it made, for
# the tests to compare with the cross-built ones, and the 32-bit libraries
# as built, in base64 between "=== FILE <name> BEGIN" and
# "=== FILE <name> END".
#
# The job disk holds the source tree in source/; commands, a line a step:
# its name and the command; and job.conf, which sets packages (the lib32
# packages' file names), libraries and version.
# shellcheck disable=SC1091,SC2154 # job.conf, made by the build, sets the names above
. ./job.conf
export PATH="$PATH:/usr/local/bin"
export ASSUME_ALWAYS_YES=yes
job=$PWD

step() {
  step_name=$1
  shift
  echo "=== STEP $step_name BEGIN"
  "$@" 2>&1
  printf '\n=== STEP %s END status=%s\n' "$step_name" "$?"
}

echo "job: FreeBSD $(uname -r) $(uname -m), $(sysctl -n hw.ncpu) processors, $(cmake --version | head -n 1)"
cd source || exit 1
while read -r name command; do
  step "$name" sh -c "$command" </dev/null
done <"$job/commands"

put_file() { # name, file
  echo "=== FILE $1 BEGIN"
  b64encode -r "$2" "$1"
  echo "=== FILE $1 END"
}
for package in $packages; do
  put_file "$package" "build/package-freebsd-lib32/$package"
done
for library in $libraries; do
  put_file "lib$library.so.$version" "build/package-freebsd-lib32/$library/lib$library.so.$version"
done

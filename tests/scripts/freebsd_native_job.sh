#!/bin/sh
# The job a FreeBSD amd64 development machine runs from its job disk at the
# end of boot (see scripts/run_vm.sh): in the source tree, the commands the
# README gives FreeBSD users, each a step of its own; then the packages it
# made, for the tests to compare with the cross-built ones, and the 32-bit
# libraries as built. Each step and file goes to the serial console as
# job_steps.sh, beside it, writes them, for the tests to read.
#
# The job disk holds the source tree in source/; commands, a line a step:
# its name and the command; and job.conf, which sets packages (the lib32
# packages' file names), libraries and version.
# shellcheck disable=SC1091,SC2154 # job.conf, made by the build, sets the names above
. ./job.conf
# shellcheck source=job_steps.sh
. ./job_steps.sh
export PATH="$PATH:/usr/local/bin"
export ASSUME_ALWAYS_YES=yes
job=$PWD

echo "job: FreeBSD $(uname -r) $(uname -m), $(sysctl -n hw.ncpu) processors, $(cmake --version | head -n 1)"
cd source || exit 1
while read -r name command; do
  step "$name" sh -c "$command" </dev/null
done <"$job/commands"

for package in $packages; do
  put_file "$package" "build/package-freebsd-lib32/$package"
done
for library in $libraries; do
  put_file "lib$library.so.$version" "build/package-freebsd-lib32/$library/lib$library.so.$version"
done

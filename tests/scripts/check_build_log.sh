#!/bin/sh
# Reads the log of a package build by sbuild: the build ran the tests that
# judge the libraries, every one of them passed, each of Debian's QA tools
# that sbuild ran on the packages passed, and lintian named nothing but the
# overrides that this suite leaves unused (packaging/sbuild.sh says why).
#
#   check_build_log.sh --log FILE --test NAME... --qa NAME...
#
# Each --test must have passed in the build's test run, and each --qa
# (Lintian, Autopkgtest, Piuparts) be "pass" in sbuild's summary.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options log test qa -- "$@"
required log test qa
log=$opt_log
[ -r "$log" ] || { echo "FAIL: no build log $log"; exit 1; }

summary=$(sed -n 's/^\([0-9]*\)% tests passed, \([0-9]*\) tests failed out of \([0-9]*\)$/\1 \2 \3/p' "$log")
read -r percent failed count <<END
$summary
END
if [ -z "$summary" ]; then
  fail "the build ran no test run that ctest summed up"
elif [ "$count" -eq 0 ] || [ "$failed" -ne 0 ] || [ "$percent" -ne 100 ]; then
  fail "the build's tests: $failed of $count failed"
else
  pass "the build ran $count tests, all passed"
fi
for name in $opt_test; do
  if grep -Eq "Test +#[0-9]+: $name \.+ +Passed" "$log"; then
    pass "$name passed in the build"
  else
    fail "$name did not pass in the build"
  fi
done
# lintian's infos fail no build (packaging/sbuild.sh): its hints are read below.
for tool in $opt_qa; do
  status=$(sed -n "s/^$tool: //p" "$log" | tail -n 1)
  case $tool:$status in
    *:pass | Lintian:info) pass "$tool, as sbuild ran it: [$status]" ;;
    *) fail "$tool, as sbuild ran it: expected [pass], found [$status]" ;;
  esac
done
hints=$(sed -n '/^Running lintian\.\.\.$/,/^N: .* overridden/p' "$log" | grep -E '^[EWIPX]: ' |
  grep -v ': unused-override ')
expect "lintian's hints but unused overrides" "" "$hints"
expect "sbuild's status" successful "$(sed -n 's/^Status: //p' "$log" | tail -n 1)"
finish "the build tested the libraries and passed Debian's QA: $log"

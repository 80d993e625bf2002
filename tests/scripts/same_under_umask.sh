#!/bin/sh
# Makes files again under another umask: runs the command, which writes
# into OUTPUT, under UMASK, and checks that each FILE, as the build made it,
# has a twin of the same name and bytes in OUTPUT.
#
#   same_under_umask.sh --umask UMASK --output DIR --file FILE... --command WORD...
#
# Each --command is one word of the command, spaces and all.
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options umask output file command -- "$@"
required umask output file command
rm -rf "$opt_output"
mkdir -p "$opt_output"
# The command's words, one a line of opt_command.
set -f
IFS='
'
# shellcheck disable=SC2086 # split at newlines only
set -- $opt_command
unset IFS
set +f
if ! (umask "$opt_umask" && "$@" >/dev/null); then
  echo "FAIL: the command failed under umask $opt_umask"
  exit 1
fi
set -f
IFS='
'
for file in $opt_file; do
  name=$(basename "$file")
  if cmp -s "$file" "$opt_output/$name"; then
    pass "$name: the same bytes under umask $opt_umask"
  else
    fail "$name: made under umask $opt_umask, other bytes or none"
  fi
done
unset IFS
set +f
finish "the same files under umask $opt_umask"

# shellcheck shell=sh
# Sourced by the jobs FreeBSD machines run (freebsd_job.sh,
# freebsd_native_job.sh), from their job disk: each step's output goes to
# the serial console between "=== STEP <name> BEGIN" and
# "=== STEP <name> END status=<status>", and each file the tests want from
# the machine between "=== FILE <name> BEGIN" and "=== FILE <name> END", in
# base64; vm_step.sh and extract_console_files.cmake read them.

# step NAME COMMAND...
step() {
  step_name=$1
  shift
  echo "=== STEP $step_name BEGIN"
  "$@" 2>&1
  # On a line of its own, whether the output ended its last line or not.
  printf '\n=== STEP %s END status=%s\n' "$step_name" "$?"
}

# put_file NAME FILE
put_file() {
  echo "=== FILE $1 BEGIN"
  b64encode -r "$2" "$1"
  echo "=== FILE $1 END"
}

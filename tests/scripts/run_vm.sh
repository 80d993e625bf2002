#!/bin/sh
# Boots a FreeBSD image under QEMU with a job disk, as the images run a job:
# at the end of boot the machine runs the disk's run.sh, writes all it
# prints on the serial console between "=== JOB BEGIN" and "=== JOB END
# status=<n>", and powers off. Passes when the job ran to its end; a boot
# that fails, hangs past the time limit or never reaches the job fails,
# showing the console's last lines.
#
#   run_vm.sh --qemu FILE --machine TYPE --image FILE --job FILE
#     --console FILE --seconds LIMIT [--memory MIB] [--processors COUNT]
#
# The machine has 1024 MiB and 2 processors unless told otherwise.
# The image is opened with snapshot=on and stays as it is. KVM serves where
# /dev/kvm can be opened and runs the machine; otherwise, or where KVM stops
# it with an internal error (as nested virtualisation may), QEMU emulates
# (TCG).
# shellcheck source-path=SCRIPTDIR source=lib.sh disable=SC2154 # options() sets each opt_NAME
. "$(dirname "$0")/lib.sh"
options qemu machine image job console seconds memory processors -- "$@"
required qemu machine image job console seconds
scratch_dir

last_lines() { tr -d '\r' <"$opt_console" | tail -n 25 | sed 's/^/  console: /'; }

# boot ACCELERATOR: runs the machine until it powers off or the time is up;
# the status is 0 when it powered off, 2 when KVM could not run it, 1 else.
boot() {
  log=$scratch/qemu-$1.log
  : >"$opt_console"
  : >"$log"
  "$opt_qemu" -machine "$opt_machine" -accel "$1" -cpu max -m "${opt_memory:-1024}" -smp "${opt_processors:-2}" \
    -display none -no-reboot -net none -serial "file:$opt_console" \
    -drive "file=$opt_image,format=raw,if=virtio,snapshot=on" \
    -drive "file=$opt_job,format=raw,if=virtio,readonly=on" 2>"$log" &
  qemu=$!
  elapsed=0
  while kill -0 "$qemu" 2>/dev/null; do
    if [ "$1" = kvm ] && grep -q "KVM internal error" "$log"; then
      kill "$qemu"
      wait "$qemu"
      return 2
    fi
    if [ "$elapsed" -ge "$opt_seconds" ]; then
      kill "$qemu"
      wait "$qemu"
      echo "FAIL: the machine ran past the time limit of $opt_seconds s"
      return 1
    fi
    sleep 1
    elapsed=$((elapsed + 1))
  done
  wait "$qemu"
  status=$?
  sed 's/^/  qemu: /' "$log"
  [ "$status" -eq 0 ] || { echo "FAIL: QEMU exited with status $status"; return 1; }
  echo "the machine powered off after about $elapsed s ($1)"
}

if [ -r /dev/kvm ] && [ -w /dev/kvm ]; then
  boot kvm
  result=$?
  if [ "$result" -eq 2 ]; then
    sed 's/^/  qemu: /' "$scratch/qemu-kvm.log" | head -n 3
    echo "KVM cannot run this machine: emulating it instead (TCG)"
    boot tcg
    result=$?
  fi
else
  boot tcg
  result=$?
fi

if [ "$result" -ne 0 ]; then
  last_lines
  fail "the machine did not run its job"
elif ! tr -d '\r' <"$opt_console" | grep -q "^=== JOB END status="; then
  last_lines
  fail "the machine powered off without running its job to the end"
else
  tr -d '\r' <"$opt_console" | sed -n '/^=== JOB BEGIN/,/^=== JOB END/p' | grep -E '^(=== JOB|job:|=== STEP .* END)'
  pass "the job ran to its end"
fi
finish "FreeBSD ran the job"

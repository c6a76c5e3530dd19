#!/usr/bin/env bash
# Runs one test program of the sanitizer build, and runs it once more when the only fault is the leak
# checker's own: its tracer can crash while it scans the threads at exit ("LeakSanitizer has encountered a
# fatal error"), after every test has passed. A second such crash, a leak report, a sanitizer report or a
# failed test fails as always.
# Usage: run_test_program.sh PROGRAM [ARGUMENTS...]
set -u
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for attempt in 1 2; do
  "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  if [ "$status" -eq 0 ] || [ "$attempt" -eq 2 ]; then exit "$status"; fi
  if grep -q 'LeakSanitizer has encountered a fatal error' "$log" && grep -q '^\[  PASSED  \]' "$log" &&
     ! grep -q -e 'ERROR: LeakSanitizer: detected memory leaks' -e 'ERROR: AddressSanitizer' \
       -e 'runtime error:' -e '^\[  FAILED  \]' "$log"; then
    echo "run_test_program: the leak checker crashed at exit after every test passed; running $1 again"
    continue
  fi
  exit "$status"
done

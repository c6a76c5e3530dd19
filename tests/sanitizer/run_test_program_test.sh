#!/usr/bin/env bash
# Stand-in programs for the sanitizer build's runner: each counts its runs in a file and ends as its case
# says; the runner must give the expected status after the expected number of runs.
set -u
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case name, what each run prints (run 1, run 2), its status (run 1, run 2), the status and runs expected
check() {
  local name=$1 out1=$2 out2=$3 rc1=$4 rc2=$5 want_rc=$6 want_runs=$7
  local program=$work/$name
  cat > "$program" <<PROGRAM
#!/usr/bin/env bash
n=\$(( \$(cat "$work/$name.runs" 2>/dev/null || echo 0) + 1 ))
echo \$n > "$work/$name.runs"
if [ \$n -eq 1 ]; then printf '%b' '$out1'; exit $rc1; else printf '%b' '$out2'; exit $rc2; fi
PROGRAM
  chmod +x "$program"
  "$runner" "$program" > "$work/$name.log" 2>&1
  local rc=$? runs
  runs=$(cat "$work/$name.runs")
  if [ "$rc" -ne "$want_rc" ] || [ "$runs" -ne "$want_runs" ]; then
    echo "$name: status $rc after $runs runs, expected $want_rc after $want_runs"; cat "$work/$name.log"
    failures=$((failures + 1))
  fi
}

passed='[  PASSED  ] 3 tests.\n'
crash='Tracer caught signal 11\n==7==LeakSanitizer has encountered a fatal error.\n'
check passes "$passed" "$passed" 0 0 0 1
check checker_crash_once "$passed$crash" "$passed" 1 0 0 2
check checker_crash_twice "$passed$crash" "$passed$crash" 1 1 1 2
check leak_report "${passed}==7==ERROR: LeakSanitizer: detected memory leaks\n" "$passed" 23 0 23 1
check failed_test '[  FAILED  ] A.B\n' "$passed" 1 0 1 1
check failed_test_and_crash "[  FAILED  ] A.B\n$crash" "$passed" 1 0 1 1
check undefined_behaviour "${passed}x.cpp:3:5: runtime error: signed integer overflow\n$crash" "$passed" 1 0 1 1
check crash_before_the_end "$crash" "$passed" 1 0 1 1
exit $((failures > 0))

#!/usr/bin/env bash
# scripts/run-test.sh PROGRAM [ARGS...]: runs one test program for CTest.
# When the leak checker itself breaks down at exit (its tracer thread
# crashing while it stops the other threads: an internal failure of the
# sanitizer runtime, not a leak and not a failed test) the program is run
# once more. A leak found, a failed test or any other crash fails at once.
set -u
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" > >(tee "$log") 2>&1
rc=$?
wait
if [ "$rc" -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$log" \
   && ! grep -q "LeakSanitizer: detected memory leaks" "$log" && ! grep -q "^\[  FAILED  \]" "$log"; then
  echo "run-test: the leak checker broke down at exit; running $1 once more"
  "$@"
  rc=$?
fi
exit "$rc"

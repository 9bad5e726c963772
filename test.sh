#!/usr/bin/env bash
# ./test.sh: installs what is missing, builds, and runs every test headless.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0

# Sanitized build and its tests.
./scripts/build.sh test
ctest --test-dir build/test --output-on-failure -j "$(nproc)"

# Optimised build: the programs and the benchmarks.
./scripts/build.sh release release_set
for step in scripts/check.d/*.sh; do
  [ -e "$step" ] || continue
  echo "== $step"
  bash "$step"
done
echo "all tests passed"

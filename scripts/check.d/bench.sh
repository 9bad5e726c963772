#!/usr/bin/env bash
# Runs every benchmark of the release build briefly, so CI sees them build and run.
set -euo pipefail
export QT_QPA_PLATFORM=offscreen
found=0
for exe in build/release/bench/bench_*; do
  [ -x "$exe" ] || continue
  found=1
  echo "-- $exe"
  "$exe" --benchmark_min_time=0.05
done
[ "$found" = 1 ] || echo "no benchmarks built"

#!/usr/bin/env bash
# Runs every benchmark of the release build briefly, so CI sees them build and
# run; each one prints its goal's ratio as its last line. bench_amf times
# amf3-ts beside our codec, so the npm package is installed first.
set -euo pipefail
cd "$(dirname "$0")/../.."
export QT_QPA_PLATFORM=offscreen
if command -v npm >/dev/null 2>&1 && [ ! -d tests/interop/amf3/node_modules/amf3-ts ]; then
  (cd tests/interop/amf3 && npm ci --no-audit --no-fund --loglevel=error)
fi
found=0
for exe in build/release/bench/bench_*; do
  [ -x "$exe" ] || continue
  found=1
  echo "-- $exe"
  "$exe" --benchmark_min_time=0.05
done
[ "$found" = 1 ] || echo "no benchmarks built"

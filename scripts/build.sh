#!/usr/bin/env bash
# scripts/build.sh <release|test> [targets...]
# Configures (once) and builds one of the two build trees.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}; shift || true
jobs=${POS_JOBS:-$(nproc)}
case "$kind" in
  release) dir=build/release; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOS_BENCH=ON -DPOS_TESTS=ON) ;;
  # The test tree's programs keep their debug sections compressed: a checkout
  # then needs a third of the disk, and the symbolizer reads them as they are.
  test)    dir=build/test;    flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DPOS_SANITIZE=ON
                                   -DCMAKE_EXE_LINKER_FLAGS=-Wl,--compress-debug-sections=zlib) ;;
  *) echo "unknown build kind $kind" >&2; exit 2 ;;
esac
# A compiler cache, when the machine has one, makes rebuilds of other
# checkouts of the same sources cheap.
if command -v ccache >/dev/null 2>&1; then
  flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja "${flags[@]}"
fi
cmake --build "$dir" -j "$jobs" ${1:+--target "$@"}

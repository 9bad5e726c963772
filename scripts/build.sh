#!/usr/bin/env bash
# scripts/build.sh <release|test> [targets...]
# Configures (once) and builds one of the two build trees.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}; shift || true
jobs=${POS_JOBS:-$(nproc)}
case "$kind" in
  release) dir=build/release; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOS_BENCH=ON -DPOS_TESTS=ON
                                     -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -gz -DNDEBUG"
                                     -DCMAKE_EXE_LINKER_FLAGS=-Wl,--compress-debug-sections=zlib) ;;
  # The sanitized tree builds its layers as shared libraries, so its many
  # programs share one copy of the code; objects and programs keep their
  # debug sections compressed (the symbolizer and the debugger read them as
  # they are). The tree then needs well under half the disk.
  test)    dir=build/test;    flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -gz -O1" -DPOS_SANITIZE=ON
                                   -DPOS_LAYER_KIND=SHARED
                                   -DCMAKE_EXE_LINKER_FLAGS=-Wl,--compress-debug-sections=zlib
                                   -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--compress-debug-sections=zlib) ;;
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

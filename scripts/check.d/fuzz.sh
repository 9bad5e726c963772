#!/usr/bin/env bash
# Builds the AMF3 libFuzzer target with clang, replays the seed corpus and
# fuzzes for a minute. Fails on any crash, leak, sanitizer report or
# round-trip mismatch.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=build/fuzz
if [ ! -f "$dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DPOS_FUZZ=ON -DPOS_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$dir" --target amf3_fuzz -j "${POS_JOBS:-$(nproc)}"
fuzzer="$dir/fuzz/amf3_fuzz"
work="$dir/corpus-amf3"
mkdir -p "$work" "$dir/artifacts"
unset LSAN_OPTIONS
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Replay every seed on its own first, so a broken seed names itself.
"$fuzzer" -runs=0 -artifact_prefix="$dir/artifacts/" fuzz/corpus/amf3
# Then fuzz, new finds going to the work corpus (not the repository).
"$fuzzer" -max_total_time="${POS_FUZZ_SECONDS:-60}" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "$work" fuzz/corpus/amf3
echo "fuzz: no crash"

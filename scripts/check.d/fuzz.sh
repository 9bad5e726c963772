#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz), replays each one's
# seed corpus (fuzz/corpus/<name>) and fuzzes each for POS_FUZZ_SECONDS
# (default 30), with its dictionary (fuzz/dict/<name>.dict) when it has
# one. Fails on any crash, leak, sanitizer report or broken property.
# POS_FUZZ_TARGETS="xml zip" limits the run to those targets.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=build/fuzz
if [ ! -f "$dir/build.ninja" ]; then
  flags=()
  if command -v ccache >/dev/null 2>&1; then
    flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DPOS_FUZZ=ON -DPOS_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}"
fi
targets=${POS_FUZZ_TARGETS:-$(cd fuzz/corpus && ls)}
build_targets=()
for t in $targets; do build_targets+=("${t}_fuzz"); done
cmake --build "$dir" --target "${build_targets[@]}" -j "${POS_JOBS:-$(nproc)}"
mkdir -p "$dir/artifacts"
# the system libraries' keep-until-exit allocations (fontconfig, for the
# targets that draw) are the tests' suppressions; the targets' own code has none
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for t in $targets; do
  fuzzer="$dir/fuzz/${t}_fuzz"
  seeds="fuzz/corpus/$t"
  work="$dir/corpus-$t"
  log="$dir/$t.log"
  dict=()
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  mkdir -p "$work"
  echo "-- $t"
  # Replay every seed on its own first, so a broken seed names itself.
  "$fuzzer" -runs=0 -artifact_prefix="$dir/artifacts/$t-" "$seeds" >"$log" 2>&1 || { cat "$log"; exit 1; }
  # Then fuzz, new finds going to the work corpus (not the repository); the
  # whole log is shown only when the fuzzer fails.
  if ! "$fuzzer" -max_total_time="${POS_FUZZ_SECONDS:-30}" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 "${dict[@]}" -artifact_prefix="$dir/artifacts/$t-" "$work" "$seeds" >"$log" 2>&1; then
    cat "$log"
    echo "fuzz: $t failed"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^stat::new_units_added|^Done' "$log" || true
done
echo "fuzz: no crash"

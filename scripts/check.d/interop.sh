#!/usr/bin/env bash
# Cross-checks the AMF3 codec both ways against amf3-ts (an independent AMF3
# implementation from npm). bench_amf times the two side by side.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${POS_BUILD_DIR:-build/release}
cmake --build "$build" --target amf3_interop_tool -j "${POS_JOBS:-$(nproc)}"
tool="$PWD/$build/tests/interop/amf3_interop_tool"
work="$PWD/$build/interop-amf3"
rm -rf "$work"
cd tests/interop/amf3
npm ci --no-audit --no-fund --loglevel=error
node interop.js "$tool" "$work"

#!/usr/bin/env bash
# ./run.sh         builds and starts the program (the PC build)
# ./run.sh touch   the touch-terminal build
# ./run.sh demo    starts the test POS server and the program against it
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
./scripts/build.sh release noltforpc noltfortouch
case "${1:-}" in
  touch) exec build/release/app/noltfortouch ;;
  demo)  exec ./scripts/demo.sh ;;
  *)     exec build/release/app/noltforpc ;;
esac

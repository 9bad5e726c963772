#!/usr/bin/env bash
# ./run.sh         builds and starts the program (the PC build)
# ./run.sh touch   the touch-terminal build
# ./run.sh demo    starts the test POS server and the program against it
# ./run.sh report  the report viewer module in its small host: a sample
#                  report of the demo seed shown, printed to PDF, exported
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
if [ "${1:-}" = report ]; then
  ./scripts/build.sh release reporthost_main
  exec build/release/tests/fakes/reporthost/reporthost_main --out "${2:-build/release/report-out}"
fi
./scripts/build.sh release noltforpc noltfortouch
case "${1:-}" in
  touch) exec build/release/app/noltfortouch ;;
  demo)  exec ./scripts/demo.sh ;;
  *)     exec build/release/app/noltforpc ;;
esac

#!/usr/bin/env bash
# ./run.sh         builds and starts the program (the PC build)
# ./run.sh touch   the touch-terminal build
# ./run.sh demo    starts the test POS server and the program against it
# ./run.sh install [prefix]  installs both builds (default /usr/local; DESTDIR honoured)
# ./run.sh package builds a Debian package (build/release/nolt_*.deb)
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
  install)
    # the report module goes with the programs
    ./scripts/build.sh release reportviewer
    prefix=${2:-/usr/local}
    cmake --install build/release --prefix "$prefix" --strip
    echo "installed under ${DESTDIR:-}$prefix (the list: build/release/install_manifest.txt)" ;;
  package)
    ./scripts/build.sh release reportviewer
    (cd build/release && cpack -G DEB)
    ls build/release/*.deb ;;
  touch) exec build/release/app/noltfortouch ;;
  demo)  exec ./scripts/demo.sh ;;
  *)     exec build/release/app/noltforpc ;;
esac

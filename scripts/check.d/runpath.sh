#!/usr/bin/env bash
# No program or library of the build trees carries an empty run-path entry:
# the loader reads one as the working directory, so a library lying there
# would be loaded in place of the program's own.
set -euo pipefail
cd "$(dirname "$0")/../.."
bad=0
while IFS= read -r -d '' f; do
  file -b "$f" | grep -q '^ELF' || continue
  path=$(readelf -d "$f" 2>/dev/null | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
  [ -n "$path" ] || continue
  case ":$path:" in
    *::*) echo "runpath check: $f has an empty entry in its run path [$path]" >&2; bad=1 ;;
  esac
done < <(find build/release build/test -type f \( -perm -u+x -o -name '*.so*' \) -print0 2>/dev/null)
[ "$bad" = 0 ] || exit 1
echo "no empty run-path entries"

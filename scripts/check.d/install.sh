#!/usr/bin/env bash
# Installs the optimised build (stripped) into a temporary prefix and checks
# the copy: both menu entries pass desktop-file-validate; every file the
# program reads from its folder is there, the printing module too (loadable,
# and the programs do not link what it holds); no installed program or library
# carries debug information; no run path or installed text names the build
# tree; with the program folder read-only, the installed program, started
# through its link in bin, draws its first frame offscreen with its
# configuration read and no picture missing, and leaves the folder as it
# was; the login end-to-end tests pass with that folder as the program
# folder. A second install over an edited configuration keeps it and puts the
# shipped one beside it. The Debian package holds the copyright and the
# changelog, lintian finds no error in it, and its size is said.
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$PWD
work=$(mktemp -d "${TMPDIR:-/tmp}/nolt-install.XXXXXX")
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
prefix=$work/prefix
fail() { echo "install check: $*" >&2; exit 1; }

cmake --install build/release --prefix "$prefix" --strip >"$work/install.log"
folder=$prefix/lib/nolt

for build in noltforpc noltfortouch; do
  entry=$prefix/share/applications/com.zarvelle.$build.desktop
  [ -f "$entry" ] || fail "no menu entry $entry"
  desktop-file-validate "$entry" || fail "$entry does not validate"
  grep -qx "Icon=com.zarvelle.$build" "$entry" || fail "$entry names another icon"
  for size in 48x48 256x256; do
    [ -f "$prefix/share/icons/hicolor/$size/apps/com.zarvelle.$build.png" ] || fail "no $size icon for $build"
  done
  [ -x "$folder/$build" ] || fail "no program $folder/$build"
  [ "$(readlink -f "$prefix/bin/$build")" = "$(readlink -f "$folder/$build")" ] || fail "bin/$build does not lead to the program"
done
grep -qx 'Name=餐饮收银 (PC)' "$prefix/share/applications/com.zarvelle.noltforpc.desktop" || fail "PC entry name"
grep -qx 'Name=餐饮收银 (触摸屏)' "$prefix/share/applications/com.zarvelle.noltfortouch.desktop" || fail "touch entry name"

# what the program reads from its folder
[ -f "$prefix/etc/nolt/config.xml" ] || fail "no etc/nolt/config.xml"
[ "$(readlink -f "$folder/config.xml")" = "$(readlink -f "$prefix/etc/nolt/config.xml")" ] || fail "config.xml is not linked from the program folder"
for f in version.json assets/i18n/zh_CN.xml; do
  [ -f "$folder/$f" ] || fail "no $f in the program folder"
done
# the printing module the programs load at their first print, loadable
# where it stands, and the programs start without the toolkit's printing
# and widget libraries
[ -f "$folder/assets/report/libnoltprinters.so" ] || fail "no printing module assets/report/libnoltprinters.so"
python3 -c 'import ctypes, sys; ctypes.CDLL(sys.argv[1])' "$folder/assets/report/libnoltprinters.so" \
  || fail "the printing module cannot be loaded"
for build in noltforpc noltfortouch; do
  if readelf -d "$folder/$build" | grep -qE 'NEEDED.*libQt6(PrintSupport|Widgets)'; then
    fail "$build links the printing support, which it loads at its first print"
  fi
done
for picture in assets/*.png; do
  [ -f "$folder/$picture" ] || fail "no $picture in the program folder"
done
# every picture the sources name is shipped
for name in $(grep -rhoE '"[A-Za-z0-9_]+\.png"' src | tr -d '"' | sort -u); do
  [ -f "$folder/assets/$name" ] || [ -f "$top/assets/$name" ] || continue
  [ -f "$folder/assets/$name" ] || fail "the program names $name, which is not shipped"
done

# Debian's documents, and programs and libraries without debug information
for f in copyright changelog.gz; do
  [ -s "$prefix/share/doc/nolt/$f" ] || fail "no share/doc/nolt/$f"
done
gzip -t "$prefix/share/doc/nolt/changelog.gz" || fail "changelog.gz is not gzip"
while IFS= read -r -d '' f; do
  if file -b "$f" | grep -q ELF && readelf -S "$f" | grep -qE '\.(z)?debug_'; then fail "$f is not stripped"; fi
done < <(find "$prefix" -type f -print0)

# nothing installed points into the build tree
while IFS= read -r -d '' f; do
  if file -b "$f" | grep -q ELF; then
    if readelf -d "$f" | grep -E 'R(UN)?PATH' | grep -q "$top"; then fail "$f has a run path into $top"; fi
  elif grep -qF "$top" "$f"; then
    fail "$f names $top"
  fi
done < <(find "$prefix" -type f -print0)

# the installed program on a read-only folder
chmod -R a-w "$folder" "$prefix/etc"
before=$(cd "$folder" && find . -printf '%p %s %m\n' | sort; cat "$folder/config.xml" | md5sum)
home=$work/home
mkdir -p "$home" "$work/documents"
status=0
env QT_QPA_PLATFORM=offscreen POS_HOME="$home" POS_DOCUMENTS="$work/documents" \
  POS_UPDATE_SERVER=http://127.0.0.1:9 POS_ASSET_SERVER=http://127.0.0.1:9 \
  POS_EXIT_AFTER_MS="3000:$work/installed.png" timeout 60 "$prefix/bin/noltforpc" >"$work/run.log" 2>&1 || status=$?
[ "$status" = 0 ] || { cat "$work/run.log" >&2; fail "the installed program ended with $status"; }
[ -s "$work/installed.png" ] || fail "the installed program drew no frame"
mkdir -p build/release/screens && cp "$work/installed.png" build/release/screens/installed-login.png
if grep -q "configuration not read" "$work/run.log"; then cat "$work/run.log" >&2; fail "the installed program did not read its configuration"; fi
after=$(cd "$folder" && find . -printf '%p %s %m\n' | sort; cat "$folder/config.xml" | md5sum)
[ "$before" = "$after" ] || fail "the program folder changed while the program ran"

# the login end-to-end tests, with the installed folder as the program folder
if [ -x build/test/tests/test_shell ]; then
  env QT_QPA_PLATFORM=offscreen POS_PROGRAM_DIR="$folder" POS_LIST_ENCODING=array \
    ./scripts/run-test.sh build/test/tests/test_shell --gtest_filter='LoginE2E*' >"$work/e2e.log" 2>&1 \
    || { tail -50 "$work/e2e.log" >&2; fail "the login tests failed on the installed folder"; }
  after=$(cd "$folder" && find . -printf '%p %s %m\n' | sort; cat "$folder/config.xml" | md5sum)
  [ "$before" = "$after" ] || fail "the program folder changed while the login tests ran"
fi
# a second install keeps the workstation's configuration
again=$work/again
cmake --install build/release --prefix "$again" --strip >"$work/again.log"
sed -i 's|<orvyPlatformURL>[^<]*</orvyPlatformURL>|<orvyPlatformURL>http://pos.hotel.example:8080/</orvyPlatformURL>|' "$again/etc/nolt/config.xml"
edited=$(md5sum <"$again/etc/nolt/config.xml")
cmake --install build/release --prefix "$again" --strip >"$work/again.log"
[ "$(md5sum <"$again/etc/nolt/config.xml")" = "$edited" ] || fail "a second install changed etc/nolt/config.xml"
cmp -s "$again/etc/nolt/config.xml.dist" app/config.xml || fail "a second install did not put the shipped configuration beside it as config.xml.dist"
grep -q "Keeping: $again/etc/nolt/config.xml" "$work/again.log" || { cat "$work/again.log" >&2; fail "a second install did not say it kept the configuration"; }
[ "$(readlink -f "$again/lib/nolt/config.xml")" = "$(readlink -f "$again/etc/nolt/config.xml")" ] || fail "after a second install config.xml is not linked from the program folder"

# the Debian package
(cd build/release && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/package/nolt_*.deb)
dpkg-deb -c "$deb" >"$work/contents"
for f in ./usr/share/doc/nolt/copyright ./usr/share/doc/nolt/changelog.gz ./etc/nolt/config.xml ./usr/lib/nolt/noltforpc; do
  grep -q " $f\( \|$\)" "$work/contents" || fail "the package has no $f"
done
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx /etc/nolt/config.xml || fail "the package does not keep /etc/nolt/config.xml as a configuration file"
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian finds errors in the package"; }
  echo "install check: lintian: no errors, $(grep -c '^W:' "$work/lintian.log" || true) warnings"
fi
size=$(stat -c %s "$deb")
installed=$(dpkg-deb -f "$deb" Installed-Size)
echo "install check: package $(basename "$deb"): $((size / 1024)) KiB ($((installed / 1024)) MiB installed)"
[ "$size" -lt $((30 * 1024 * 1024)) ] || fail "the package is $((size / 1024 / 1024)) MiB, more than 30"

echo "install check: passed ($prefix)"

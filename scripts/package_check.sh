#!/usr/bin/env bash
# Checks the desktop install and its Debian package, from a build folder (default build/debug):
# installs into a temporary root (nothing on the machine itself), checks the files, runs the
# installed program there, then makes the .deb, checks its contents and runs the program
# unpacked from it. The installed program must read its data from beside itself.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/debug}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected=(
  usr/bin/zoo usr/bin/zoo-window
  usr/share/zoo/assets/localized_texts/text.xml
  usr/share/applications/zoo.desktop usr/share/metainfo/zoo.metainfo.xml
)
for size in 16 24 32 48 64 128 256 512; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/zoo.png")
done

fail() { echo "package check: $*" >&2; exit 1; }

# The files of a root, and the installed program playing a script from it.
check_root() {
  local root=$1 what=$2
  for file in "${expected[@]}"; do
    [ -s "$root/$file" ] || fail "$what lacks $file"
  done
  local size
  size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' \
    "$root/usr/share/icons/hicolor/48x48/apps/zoo.png")
  [ "$size" = "48 48" ] || fail "$what: the 48 px icon is $size"
  "$root/usr/bin/zoo" --version | grep -q "^zoo " || fail "$what: zoo --version"
  local said
  said=$("$root/usr/bin/zoo" --headless --verbose --data-dir "$work/data-$what" \
    --script tests/app/scripts/fresh_install.txt 2>&1 >"$work/dump-$what")
  grep -q "shipped data is read from $root/usr/share/zoo/assets" <<<"$said" ||
    fail "$what: the program did not read the data beside it: $said"
  grep -q '"scene":"Game"' "$work/dump-$what" || fail "$what: the script did not play"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/zoo.desktop" || fail "$what: desktop entry"
  fi
}

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
check_root "$work/root" install

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack could not make the package"; }
deb=$(ls "$work"/package/zoo_*.deb)
dpkg-deb -c "$deb" >"$work/contents"
for file in "${expected[@]}"; do
  grep -q " \./$file$" "$work/contents" || fail "the package lacks $file"
done
dpkg-deb -f "$deb" Depends | grep -q fonts-noto-color-emoji || fail "the package needs the emoji font"
dpkg-deb -x "$deb" "$work/unpacked"
check_root "$work/unpacked" package
echo "package check: install and $(basename "$deb") hold the programs, data, desktop entry, metainfo and icons, and play from there"

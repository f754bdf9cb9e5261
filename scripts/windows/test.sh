#!/usr/bin/env bash
# Builds the Windows version with its test suites and plays it under Wine against the native
# program NATIVE (default build/debug/zoo): the suites pass; every shipped script prints the same
# lines and messages, ends the same and leaves the same files; the game unpacked from the zip
# into a folder with a non-ASCII name keeps a purchase made in its window in %APPDATA%\zoo of a
# user with a non-ASCII name; the map it draws under Xvfb looks as the native one.
#   bash scripts/windows/test.sh [NATIVE]
set -euo pipefail
cd "$(dirname "$0")/../.."
native=$(realpath "${1:-build/debug/zoo}")
bash scripts/windows.sh --tests

work="$PWD/build/windows-test"
rm -rf "$work"
mkdir -p "$work/Spiele von Zoë"
(cd "$work/Spiele von Zoë" && unzip -q "$OLDPWD/build/windows/zoo-windows.zip")
game="$work/Spiele von Zoë/zoo/zoo.exe"

# Wine's own prefix, kept in the build folder; its server and services start before anything is
# timed or captured, so no test's output pipe is held open by them.
export WINEPREFIX="$PWD/build/windows-cmake/wine" WINEDEBUG=-all USER=zoë
export SDL_AUDIODRIVER=dummy
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1 </dev/null
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wine cmd /c exit >/dev/null 2>&1 </dev/null
appdata="$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/zoo"

fail() {
  echo "windows: $*" >&2
  exit 1
}

echo "-- the suites under Wine"
# A Wine process now and then fails to start at all under load; such a test runs once more.
(cd build/windows-cmake && ctest -j "$(nproc)" --repeat until-pass:2 --output-on-failure)

echo "-- the shipped scripts"
# Each over the saves the one before left, as the end-to-end test plays them.
play() { # folder script program...: prints the exit status; the output goes beside the folder
  local folder=$1 script=$2 status=0
  shift 2
  (cd "$work" && "$@" --headless --script "$script" --data-dir "$folder" >"$folder.out" \
    2>"$folder.err") || status=$?
  echo "$status"
}
compare_run() { # name script
  local n w
  n=$(play "$work/native" "$2" "$native")
  w=$(play "$work/windows" "$2" wine "$game")
  [ "$n" = "$w" ] || fail "$1 ends with $w under Wine, $n natively"
  cmp -s "$work/native.out" "$work/windows.out" || fail "$1 prints other lines under Wine"
  cmp -s "$work/native.err" "$work/windows.err" || fail "$1 says other things under Wine"
  diff -r "$work/native" "$work/windows" >/dev/null || fail "$1 leaves other files under Wine"
  echo "   $1: the same lines, messages, status $n and $(ls "$work/native" | wc -l) files"
}
mkdir -p "$work/native" "$work/windows"
scripts="$PWD/tests/app/scripts"
for name in fresh_install grow_zoo export_save import_save; do
  for side in native windows; do
    case "$name" in
      grow_zoo) # a long play compressed: zoo 0 has saved up enough to complete it
        python3 -c 'import json, sys
p = sys.argv[1]; s = json.load(open(p)); s["fMoneyPerZoo"][0] = [50, 9]
open(p, "w").write(json.dumps(s, separators=(",", ":")))' "$work/$side/save.gd" ;;
      import_save) # a fresh install that finds the exported code beside its saves
        mv "$work/$side/zoo-save.txt" "$work/code.txt"
        rm -rf "${work:?}/$side" && mkdir "$work/$side" && mv "$work/code.txt" "$work/$side/zoo-save.txt" ;;
    esac
  done
  compare_run "$name" "$scripts/$name.txt"
done
[ "$(ls "$scripts" | wc -l)" -eq 4 ] || fail "a shipped script is not played here: $(ls "$scripts")"

echo "-- a purchase in the window, kept in %APPDATA%\\zoo"
rm -rf "$appdata"
again="$work/again.txt"
printf 'frames 1\ndump\nquit\n' >"$again"
(cd "$work" && xvfb-run -a -s '-screen 0 1280x1024x24' wine "$game" --script \
  "$scripts/fresh_install.txt" --software >/dev/null 2>"$work/window.err") ||
  fail "the window run failed: $(grep -v 'X connection' "$work/window.err" | tail -3)"
[ -f "$appdata/save.gd" ] || fail "no save in $appdata"
(cd "$work" && wine "$game" --headless --script "$again" >"$work/again-windows.out" 2>/dev/null)
rm -rf "$work/again-native"
"$native" --headless --script "$scripts/fresh_install.txt" --data-dir "$work/again-native" \
  >/dev/null 2>&1
"$native" --headless --script "$again" --data-dir "$work/again-native" >"$work/again-native.out"
cmp -s "$work/again-native.out" "$work/again-windows.out" ||
  fail "the game started again does not find the purchase: $(cat "$work/again-windows.out")"
echo "   the penguin habitat bought in the window is there at the next start"

echo "-- the map in the window"
for side in native windows; do
  printf 'frames 1\nwait 4.3\nframes 1\nscreenshot %s\n' "$work/map-$side.png" >"$work/shot-$side.txt"
done
xvfb-run -a -s '-screen 0 1280x1024x24' "$native" --script "$work/shot-native.txt" --software \
  --seed 7 --data-dir "$work/shot-native" >/dev/null 2>&1
(cd "$work" && xvfb-run -a -s '-screen 0 1280x1024x24' wine "$game" --script \
  "$work/shot-windows.txt" --software --seed 7 --data-dir "$work/shot-windows" >/dev/null 2>&1)
read -r mean differing < <(python3 scripts/windows/png_distance.py "$work/map-native.png" \
  "$work/map-windows.png")
python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) < 0.01 else 1)" "$mean" ||
  fail "the map under Wine differs from the native one by $mean ($differing of its pixels)"
echo "   the map differs by $mean of its colour ($differing of its pixels)"

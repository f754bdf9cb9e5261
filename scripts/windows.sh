#!/usr/bin/env bash
# Builds the Windows version of the game into build/windows/ (docs/windows.md): zoo.exe (the
# console program: scripts, the simulator, the driver) and zoo-window.exe (the window), with the
# assets, the fonts and the licences beside them, and build/windows/zoo-windows.zip, which a
# player unpacks and runs. Cross-built with MinGW-w64 and linked statically.
#   bash scripts/windows.sh [--tests]   (--tests also builds the test suites, run under Wine)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --windows

tests=OFF
[ "${1:-}" = "--tests" ] && tests=ON
deps=$(bash scripts/deps.sh windows)
cmake -S . -B build/windows-cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw.cmake \
  -DCMAKE_BUILD_TYPE=Release -DZOO_TESTS="$tests" -DZOO_BENCH=OFF -DZOO_WERROR=ON \
  -DZOO_WINDOWS_DEPS="$deps" >/dev/null
cmake --build build/windows-cmake -j "$(nproc)"

out=build/windows
game="$out/zoo"
rm -rf "$out"
mkdir -p "$game/fonts" "$game/licences"
for program in zoo zoo-window; do
  x86_64-w64-mingw32-strip -o "$game/$program.exe" "build/windows-cmake/$program.exe"
done
cp -r assets "$game/assets"
cp build/windows-cmake/fonts/NotoColorEmoji.ttf \
  /usr/share/fonts/truetype/comfortaa/Comfortaa-{Regular,Bold}.ttf \
  /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold}.ttf "$game/fonts/"
# What the fonts, the libraries and the compiler's runtime linked in ask to be passed on.
for package in fonts-comfortaa fonts-dejavu-core fonts-noto-color-emoji libsdl2-2.0-0 \
  libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libfreetype6 libharfbuzz0b \
  libpng16-16 zlib1g libpugixml1v5 nlohmann-json3-dev gcc-mingw-w64-base mingw-w64-x86-64-dev; do
  cp "/usr/share/doc/$package/copyright" "$game/licences/$package.txt"
done
(cd "$out" && zip -qr9 zoo-windows.zip zoo)
echo "Built the Windows version in $game and $out/zoo-windows.zip ($(du -h "$out/zoo-windows.zip" | cut -f1))"

#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run; skips what is already there.
# With --web also what the browser version needs: emscripten, fontTools, node and npm, and
# Chromium for its tests; with --windows what the Windows version needs: the MinGW-w64 compilers,
# fontTools, zip, and Wine to run it; --all takes both.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libpugixml-dev nlohmann-json3-dev
  fonts-noto-color-emoji fonts-comfortaa fonts-dejavu-core
  xvfb xauth xdotool time dpkg-dev desktop-file-utils
)
if [ "${1:-}" = "--web" ] || [ "${1:-}" = "--all" ]; then
  packages+=(emscripten python3-fonttools chromium nodejs)
  # A node from elsewhere may bring its own npm.
  command -v npm >/dev/null || packages+=(npm)
fi
if [ "${1:-}" = "--windows" ] || [ "${1:-}" = "--all" ]; then
  # The posix flavour of the compilers: its C++ library has std::thread and std::mutex.
  packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix python3-fonttools zip wine
    wine64)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

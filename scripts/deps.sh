#!/usr/bin/env bash
# Builds the libraries of the browser or the Windows version (zlib, libpng, FreeType, HarfBuzz,
# SDL2 and its ttf, image and mixer libraries, pugixml, nlohmann-json; GoogleTest for Windows, whose
# tests run under Wine) from Debian's own source packages, once, into a cache folder keyed by
# their versions. Prints the cache folder (the install prefix) on stdout.
#   bash scripts/deps.sh web|windows
#
# The versions are those of the native -dev packages installed by scripts/setup.sh, so every
# build uses the same library code. Set ZOO_WEB_CACHE or ZOO_WINDOWS_CACHE to keep a cache
# elsewhere.
set -euo pipefail
target=${1:?"say which version: web or windows"}
root=$(cd "$(dirname "$0")/.." && pwd)
dev_packages=(libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libfreetype-dev
  libharfbuzz-dev libpng-dev zlib1g-dev libpugixml-dev nlohmann-json3-dev)
jobs=$(nproc)
case "$target" in
  web)
    export NODE_PATH=/usr/share/nodejs
    toolchain=$(emcc --version | head -1)
    cache_root="${ZOO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zoo-web}"
    cmake_configure=(emcmake cmake)
    # zlib's own configure, through emscripten's wrappers.
    zlib_configure() { emconfigure ./configure --static --prefix="$1" && emmake make -j "$jobs" install; }
    sdl_options=(-DSDL_THREADS=OFF)
    image_options=()
    ;;
  windows)
    mingw=x86_64-w64-mingw32
    toolchain=$("$mingw-g++-posix" --version | head -1; cat "$root/cmake/mingw.cmake")
    cache_root="${ZOO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zoo-windows}"
    cmake_configure=(cmake -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw.cmake")
    zlib_configure() {
      CHOST=$mingw CC=$mingw-gcc-posix AR=$mingw-ar RANLIB=$mingw-ranlib \
        ./configure --static --prefix="$1" && make -j "$jobs" install
    }
    # Windows' own image decoder stays out: PNG goes through libpng, as everywhere else.
    sdl_options=()
    image_options=(-DSDL2IMAGE_BACKEND_WIC=OFF)
    dev_packages+=(libgtest-dev)
    ;;
  *)
    echo "deps.sh: no version named $target (web or windows)" >&2
    exit 2
    ;;
esac
versions=()
for p in "${dev_packages[@]}"; do
  versions+=("$(dpkg-query -W -f='${source:Package}=${source:Version}' "$p")")
done
key=$( (printf '%s\n' "$target" "${versions[@]}" "$toolchain"; cat "$0") | sha256sum | cut -c1-16)
prefix="$cache_root/deps-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache_root/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
log="$work/build.log"
trap 'echo "Building the $target libraries failed; the end of $log:" >&2; tail -25 "$log" >&2' ERR
echo "Building the $target libraries into $prefix (log: $log)" >&2

# A private apt configuration with deb-src entries made from the machine's own sources, so the
# system's configuration stays untouched and no archive address is written here.
apt_dir="$work/apt"
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
for f in /etc/apt/sources.list.d/*.sources; do
  sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
done
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
apt-get "${apt_options[@]}" -qq update >>"$log" 2>&1
src="$work/src"
mkdir -p "$src"
# The installed version where the archive still has it, else the archive's newest one it can
# deliver (a stable release replaces a version only with its security fixes).
fetch_source() {
  local package=${1%%=*} version
  for version in "${1#*=}" $(apt-cache "${apt_options[@]}" showsrc "$package" 2>/dev/null |
    awk '/^Version:/ {print $2}' | sort -rV); do
    (cd "$src" && apt-get "${apt_options[@]}" -qq source "$package=$version") >>"$log" 2>&1 && return
  done
  echo "No source of $package could be fetched" >>"$log"
  return 1
}
# GoogleTest's sources come with its -dev package.
for v in "${versions[@]}"; do [[ $v == googletest=* ]] || fetch_source "$v"; done
ls "$src" >"$prefix/versions.txt"

source_dir() { find "$src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

cmake_build() {
  local name=$1 dir=$2
  shift 2
  echo "  $name" >&2
  "${cmake_configure[@]}" -S "$dir" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >>"$log" 2>&1
  cmake --build "$work/build-$name" -j "$jobs" >>"$log" 2>&1
  cmake --install "$work/build-$name" >>"$log" 2>&1
}

# zlib's CMake files do not configure from Debian's source (a removed resource file).
echo "  zlib" >&2
(cd "$(source_dir zlib)" && zlib_configure "$prefix") >>"$log" 2>&1

png_zlib=(-DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a")
cmake_build libpng "$(source_dir libpng1.6)" "${png_zlib[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF
cmake_build freetype "$(source_dir freetype)" "${png_zlib[@]}" -DFT_REQUIRE_PNG=ON \
  -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DPNG_PNG_INCLUDE_DIR="$prefix/include" -DPNG_LIBRARY="$prefix/lib/libpng.a"
cmake_build harfbuzz "$(source_dir harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GOBJECT=OFF
cmake_build sdl2 "$(source_dir libsdl2)" "${sdl_options[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
  -DSDL_TEST=OFF
sdl_found=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
cmake_build sdl2-ttf "$(source_dir libsdl2-ttf)" "${sdl_found[@]}" -DSDL2TTF_HARFBUZZ=ON \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
cmake_build sdl2-image "$(source_dir libsdl2-image)" "${sdl_found[@]}" -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF "${image_options[@]}"
cmake_build sdl2-mixer "$(source_dir libsdl2-mixer)" "${sdl_found[@]}" -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF

cmake_build pugixml "$(source_dir pugixml)" -DPUGIXML_BUILD_TESTS=OFF
cmake_build nlohmann-json "$(source_dir nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON
if [ "$target" = windows ]; then cmake_build googletest /usr/src/googletest; fi

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"

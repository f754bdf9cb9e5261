#!/usr/bin/env bash
# Builds the browser version of the game into build/web/: a folder of static files that any web
# server can serve (docs/web.md). With --serve it then serves the folder on 127.0.0.1.
#   bash scripts/web.sh [--serve [PORT]]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --web

deps=$(bash scripts/deps.sh web)
export NODE_PATH=/usr/share/nodejs  # emcc's optimiser needs Debian's node modules
emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOO_TESTS=OFF \
  -DZOO_BENCH=OFF -DZOO_WERROR=ON -DZOO_WEB_DEPS="$deps" >/dev/null
cmake --build build/web-cmake -j "$(nproc)"

# The game's icon, drawn by its own art code: the desktop program paints it (ZOO_NATIVE names
# one already built, else a release build is made).
native=${ZOO_NATIVE:-}
if [ -z "$native" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target zoo >/dev/null
  native=build/release/zoo
fi

out=build/web
rm -rf "$out"
mkdir -p "$out"
cp build/web-cmake/zoo.js build/web-cmake/zoo.wasm build/web-cmake/zoo.data "$out/"
cp src/app/web/index.html src/app/web/page.js src/app/web/manifest.webmanifest "$out/"
for size in 192 512; do
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$native" --write-icon "$out/icon-$size.png" \
    --icon-size "$size" --data-dir "$(mktemp -d)"
done
# The service worker caches this build's files under a name of their content, so a new build
# replaces the old one on the player's next visit.
files=(index.html page.js zoo.js zoo.wasm zoo.data manifest.webmanifest icon-192.png icon-512.png)
version=$( (cd "$out" && cat "${files[@]}") | sha256sum | cut -c1-12)
sed "s/@VERSION@/$version/" src/app/web/sw.js >"$out/sw.js"
echo "Built the browser version in $out (version $version)"

# What a player downloads on the first visit, gzipped as a web server sends it, into docs/web.md.
python3 - "$out" "${files[@]}" sw.js <<'PY' | python3 scripts/doc_figures.py docs/web.md download
import gzip, os, sys
out, names = sys.argv[1], sys.argv[2:]
size = {n: len(gzip.compress(open(os.path.join(out, n), "rb").read(), 9)) for n in names}
mb = lambda b: f"{b / 1024 / 1024:.2f} MB"
print(f"The download, gzipped (all files): {mb(sum(size.values()))}, of which the game (`zoo.wasm`) "
      f"{mb(size['zoo.wasm'])} and the preloaded files (`zoo.data`) {mb(size['zoo.data'])}.")
PY

if [ "${1:-}" = "--serve" ]; then
  exec node scripts/web/serve.mjs "$out" "${2:-8080}"
fi

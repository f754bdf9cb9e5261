#!/usr/bin/env bash
# Builds the browser version and tests it against the native program NATIVE (default
# build/debug/zoo): tests/web/web_test.mjs runs the same game under node and plays the page in
# headless Chromium. The figures it measures go to build/web-figures.json.
#   bash scripts/web/test.sh [NATIVE]
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${1:-build/debug/zoo}
ZOO_NATIVE="$native" bash scripts/web.sh

# The browser driver, pinned, installed once outside the tree; it downloads no browser.
puppeteer_version=23.11.1
modules="${ZOO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zoo-web}/npm-puppeteer-$puppeteer_version"
if [ ! -d "$modules/node_modules/puppeteer-core" ]; then
  mkdir -p "$modules"
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$modules" --no-save --no-package-lock \
    --no-audit --no-fund "puppeteer-core@$puppeteer_version" >/dev/null
fi

node tests/web/web_test.mjs --web build/web --node-game build/web-cmake/zoo-node.js \
  --native "$native" --modules "$modules" --figures build/web-figures.json

#!/usr/bin/env bash
# Sets everything up, then builds and runs the whole suite twice: a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build; then checks the desktop install and its
# Debian package (scripts/package_check.sh), builds the browser version and plays it in headless
# Chromium (scripts/web/test.sh), and builds the Windows version and plays it under Wine
# (scripts/windows/test.sh). Any failure fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --all

# The browser's and Windows' libraries build (once, into their caches) while the native suites
# run: most of that time is single-threaded configure steps.
mkdir -p build
bash scripts/deps.sh web >build/web-deps.log 2>&1 &
deps=$!
bash scripts/deps.sh windows >build/windows-deps.log 2>&1 &
windows_deps=$!

jobs=$(nproc)
for preset in debug asan-ubsan; do
  echo "== $preset =="
  cmake --preset "$preset" -DZOO_WERROR=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

echo "== package =="
bash scripts/package_check.sh build/debug

echo "== browser =="
wait "$deps" || { cat build/web-deps.log; exit 1; }
bash scripts/web/test.sh build/debug/zoo

echo "== windows =="
wait "$windows_deps" || { cat build/windows-deps.log; exit 1; }
bash scripts/windows/test.sh build/debug/zoo

#!/usr/bin/env bash
# Plays the game headless at random for many game days (default 30) and checks after every game
# minute that money, prices, levels and windows stay sane, and that the peak memory after the
# last day is within 1 MB of that after the first. The test run plays one day of the same.
# Usage: scripts/soak.sh [DAYS]      (ZOO_BUILD: build folder, default the release preset's)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZOO_BUILD:-$root/build/release}"
days="${1:-30}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOO_TESTS=ON >/dev/null
ninja -C "$build" -j4 reliability_tests
report="$build/soak-report.xml"
ZOO_SOAK_DAYS="$days" "$build/tests/reliability_tests" --gtest_filter='SoakTest.*' \
  --gtest_output="xml:$report"
grep -oE 'name="(peak_memory_kb_day_1|peak_memory_kb_end)" value="[0-9]+"' "$report"

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan and UBSan and runs each for a while.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (default 60 s, every target)
# New inputs go to a scratch corpus next to the build; crashes are written to the build folder
# (crash-*): copy a crash into fuzz/corpus/<target>/ so the normal test run replays it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZOO_FUZZ_BUILD:-$root/../build-fuzz}"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_record save_code prefs text_resource script)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZOO_FUZZ=ON -DZOO_SANITIZE=ON -DZOO_TESTS=OFF -DZOO_BENCH=OFF >/dev/null
ninja -C "$build" -j4 $(printf 'fuzz_%s ' "${targets[@]}")

for target in "${targets[@]}"; do
  scratch="$build/corpus/$target"
  mkdir -p "$scratch"
  echo "== $target: ${seconds}s"
  log="$build/fuzz-$target.log"
  # -max_len lets inputs grow to the largest code or record the game reads (1 MB).
  (cd "$build" && "./fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
    -max_len=1048576 "$scratch" "$root/fuzz/corpus/$target") >"$log" 2>&1 || true
  # Coverage at the start, at the last new input found (the plateau) and at the end.
  grep -E "^#[0-9]+[[:space:]]+INITED" "$log" || true
  grep -E "^#[0-9]+[[:space:]]+NEW" "$log" | tail -1 || true
  grep -E "^#[0-9]+[[:space:]]+DONE|stat::average_exec_per_sec|ERROR|SUMMARY|crash-" "$log" || true
done

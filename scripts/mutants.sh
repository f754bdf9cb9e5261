#!/usr/bin/env bash
# Puts small deliberate faults into a scratch copy of the sources, one at a time, runs the test
# suite after each and prints the faults the suite did not catch (docs/testing.md).
#
#   bash scripts/mutants.sh [LIST] [SCRATCH_DIR]
#   bash scripts/mutants.sh --random N --seed S [--jobs J] [PATHS...]
#
# LIST defaults to scripts/mutants.txt; SCRATCH_DIR (emptied first) defaults to a new temporary
# folder. With --random, N faults are drawn at random over PATHS (default src) instead of read
# from a list (scripts/mutants/random_mutants.py). The working tree itself is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--random" ]; then
  exec python3 scripts/mutants/random_mutants.py "$@"
fi
root=$(pwd)
list=$(realpath "${1:-scripts/mutants.txt}")
scratch=${2:-$(mktemp -d -t zoo-mutants.XXXXXX)}
jobs=${MUTANT_JOBS:-8}

# The tracked and new files of the working tree, so faults are tried against the code as it is
# now, built from scratch.
rm -rf "$scratch/src" "$scratch/build"
mkdir -p "$scratch/src"
git ls-files -co --exclude-standard -z |
  while IFS= read -r -d '' f; do [[ -e $f ]] && printf '%s\0' "$f"; done |
  tar --null -T - -cf - | tar -xf - -C "$scratch/src"
build="$scratch/build"
cmake -S "$scratch/src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOO_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" >/dev/null

# The suite as CI runs it, less the checks of the sources' form, which a fault may upset
# without anything in the game going wrong. A test that runs into the time limit (a fault can
# make a loop endless) counts as failed.
run_suite() {
  ctest --test-dir "$build" -j "$jobs" --stop-on-failure --timeout 300 \
    -E '^(sources_formatted|no_sdl_outside_backend|layers_point_one_way)$' >"$scratch/last.log" 2>&1
}
if ! run_suite; then
  echo "the suite fails without any fault; see $scratch/last.log" >&2
  exit 1
fi

# One fault a line: FILE<TAB>TEXT<TAB>REPLACEMENT, where \n in TEXT and REPLACEMENT stands for a
# line break and TEXT must occur exactly once in FILE. Blank lines and lines starting with # are
# skipped.
tried=0 caught=0 stale=0
missed=()
while IFS=$'\t' read -r -u 3 file text replacement || [[ -n ${file:-} ]]; do
  [[ -z $file || $file == \#* ]] && continue
  target="$scratch/src/$file"
  cp "$target" "$scratch/original" 2>/dev/null || true
  if ! TEXT=$text REPLACEMENT=$replacement perl -e '
      my ($path) = @ARGV;
      my ($text, $replacement) = map { s/\\n/\n/gr } @ENV{qw(TEXT REPLACEMENT)};
      open(my $in, "<", $path) or exit 1;
      my $source = do { local $/; <$in> };
      my $count = () = $source =~ /\Q$text\E/g;
      exit 1 if $count != 1;
      $source =~ s/\Q$text\E/$replacement/;
      open(my $out, ">", $path) or exit 1;
      print $out $source;' "$target"; then
    echo "STALE  $file: $text (not found exactly once; mend the list)"
    stale=$((stale + 1))
    continue
  fi
  tried=$((tried + 1))
  if ! cmake --build "$build" -j "$jobs" >"$scratch/last.log" 2>&1; then
    verdict="BROKEN (does not build; mend the list)"
    tried=$((tried - 1))
    stale=$((stale + 1))
  elif run_suite; then
    verdict="MISSED"
    missed+=("$file: $text -> $replacement")
  else
    verdict="caught"
    caught=$((caught + 1))
  fi
  echo "$verdict  $file: $text -> $replacement"
  cp "$scratch/original" "$target"
done 3<"$list"

cmake --build "$build" -j "$jobs" >/dev/null
echo
echo "caught $caught of $tried faults ($((tried ? 100 * caught / tried : 0)) %); $stale to mend"
if ((${#missed[@]})); then
  echo "not caught:"
  printf '  %s\n' "${missed[@]}"
fi

#!/usr/bin/env bash
# Sets everything up, builds the game and starts it. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target zoo
echo "The game is $PWD/build/release/zoo: start it again from there, or install it (README, Installing)."
exec ./build/release/zoo "$@"

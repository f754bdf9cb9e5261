#!/usr/bin/env bash
# Sets everything up, builds the game and starts it. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target zoo
exec ./build/release/zoo "$@"

#!/usr/bin/env bash
# Sets up the machine, builds the release preset and starts the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target game
exec build/release/bin/game "$@"

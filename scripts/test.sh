#!/usr/bin/env bash
# Sets up the machine, builds every target of the dev preset (sanitizers on; tools and benchmarks
# included, so nothing rots unbuilt) and runs every test, the content check among them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Nothing may reach for a sound card or a display unless the caller says otherwise.
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev -j "$(nproc)"

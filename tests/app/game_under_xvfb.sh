#!/bin/sh
# Runs the game in a window on a virtual X server: game_under_xvfb.sh GAME DATA_DIR LSAN_SUPPRESSIONS.
# Exits 77 (skipped) when xvfb-run is not installed; fails unless the game exits 0 from an X11 window.
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed: skipped"; exit 77; }
game="$1"
data="$2"
# SDL's X11 video opens the system D-Bus, whose library keeps one buffer until exit.
LSAN_OPTIONS="suppressions=$3${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
rm -rf "$data"
mkdir -p "$data"
log="$data/xvfb.log"
# The virtual server is X11, whatever driver the calling environment picked for headless tests.
SDL_VIDEODRIVER=x11 xvfb-run -a "$game" --scene RenderDemo --frames 60 --data-dir "$data" >"$log" 2>&1
status=$?
cat "$log"
[ "$status" -eq 0 ] || exit "$status"
# The window must be a real X11 one, not a fallback.
grep -q "on 'x11'" "$log"

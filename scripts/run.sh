#!/usr/bin/env bash
# Builds a release build of Quandel and opens the calculator. Without a
# display it runs on a virtual one, saves a screenshot and ends.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages

build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$ROOT/build/release/quandel"
fi

shot="$ROOT/build/screenshot.png"
echo "No display: starting Quandel on a virtual display."
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$1/quandel" & pid=$!
    sleep 3
    # The main window by its title; the whole screen if it cannot be found.
    wid=$(xwininfo -root -tree | awk "/\"Quandel - Version/ {print \$1; exit}")
    "$1/quandel_screengrab" "$2" $wid; status=$?
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    exit $status' _ "$ROOT/build/release" "$shot"
echo "Screenshot of the main window: $shot"

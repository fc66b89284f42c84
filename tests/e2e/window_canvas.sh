#!/usr/bin/env bash
# Opens the game window on a virtual X display, draws the test canvas (sprites, shapes, text, a
# half-filled bar, a button tapped by its path) and checks the screenshot shows it; then checks
# that with no display at all the window refuses with one line that points to --headless.
# The screenshot is kept in <build>/screenshots/window_canvas.png for eyes to judge.
# Usage: window_canvas.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

check="$build_dir/tools/canvas_check/canvas_check"
if [ ! -x "$check" ]; then
    echo "FAIL: $check is not built" >&2
    exit 1
fi
need_display

rm -f "$shots/window_canvas.png"
in_window "$check" "$shots/window_canvas.png"

set +e
report="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$check" "$shots/no_display.png" 2>&1)"
status=$?
set -e
if [ "$status" -ne 1 ]; then
    echo "FAIL: without a display the window exited with $status, not 1:" >&2
    echo "$report" >&2
    exit 1
fi
if [ "$(printf '%s\n' "$report" | grep -c .)" -ne 1 ] || ! grep -q -- "--headless" <<<"$report"; then
    echo "FAIL: without a display the message is not one line pointing to --headless:" >&2
    echo "$report" >&2
    exit 1
fi
echo "window canvas drawn and checked; no display reported as: $report"

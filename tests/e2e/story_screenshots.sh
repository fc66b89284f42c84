#!/usr/bin/env bash
# From the start of the game into the story campaign by taps, in a real window on a virtual X
# display: the level map, the first level's opponent panel, and the story fight with its clock.
# Checks that each shot shows its screen and that the fight is the first level's (story mode,
# its opponent, the story arena). The shots are kept in <build>/screenshots/story_*.png.
# Usage: story_screenshots.sh <auraduel-binary> <source-dir>
set -euo pipefail

binary="${1:?usage: story_screenshots.sh <auraduel-binary> <source-dir>}"
source_dir="${2:?usage: story_screenshots.sh <auraduel-binary> <source-dir>}"
build_dir="$(cd "$(dirname "$binary")/.." && pwd)"
if ! command -v xvfb-run >/dev/null; then
    echo "FAIL: xvfb-run is missing (scripts/deps installs xvfb and xauth)" >&2
    exit 1
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '{"version": 1, "ints": {"STARTPLAY": 0, "boostPower": 2}, "floats": {}, "strings": {}}\n' >"$work/prefs.json"
shots="$build_dir/screenshots"
mkdir -p "$shots"
rm -f "$shots"/story_{map,dialog,fight}.png

# story_map.script takes its pictures itself, once each screen is up.
sed "s|@SHOTS@|$work|g" "$source_dir/tests/e2e/story_map.script" >"$work/story_map.script"
xvfb-run -a -s "-screen 0 1280x720x24" "$binary" --data-dir "$work" --seed 7 \
    --script "$work/story_map.script" --frames 2000 >"$work/out.txt" 2>&1 || {
    echo "FAIL: the windowed story run exited with $?" >&2
    tail -n 20 "$work/out.txt" >&2
    exit 1
}
if ! grep -q "battle: story on OuterSpace, .* against .*(slot 1)" "$work/out.txt"; then
    echo "FAIL: the first story level's fight did not start:" >&2
    tail -n 20 "$work/out.txt" >&2
    exit 1
fi
python3 "$source_dir/tests/e2e/story_screens.py" "$shots" "$work/map.png" "$work/dialog.png" "$work/fight.png"

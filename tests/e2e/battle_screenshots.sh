#!/usr/bin/env bash
# Plays a versus quick fight in a real window on a virtual X display, with scripted input and a
# fixed seed, taking screenshots all through it, and checks that they show, in order, the
# opening's "ready" banner, the fight with the HUD, the knock-out and the result screen. The first
# shot of each is kept in <build>/screenshots/battle_<screen>.png for eyes to judge.
# Usage: battle_screenshots.sh <auraduel-binary> <source-dir>
set -euo pipefail

binary="${1:?usage: battle_screenshots.sh <auraduel-binary> <source-dir>}"
source_dir="${2:?usage: battle_screenshots.sh <auraduel-binary> <source-dir>}"
build_dir="$(cd "$(dirname "$binary")/.." && pwd)"
if ! command -v xvfb-run >/dev/null; then
    echo "FAIL: xvfb-run is missing (scripts/deps installs xvfb and xauth)" >&2
    exit 1
fi
# The display's own libraries hold allocations until the process ends; leaks in our code are
# caught by the unit tests and the headless runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '{"version": 1, "ints": {"STARTPLAY": 0}, "floats": {}, "strings": {}}\n' >"$work/prefs.json"
shots="$build_dir/screenshots"
mkdir -p "$shots"

# A burst of shots through the whole fight; the checker keeps the first of each screen, so the
# test does not hang on the exact frame a knock-out lands.
args=()
burst=()
for ((shot_frame = 60; shot_frame <= 1400; shot_frame += 20)); do
    file="$work/shot_$(printf '%05d' "$shot_frame").png"
    args+=(--screenshot "$shot_frame=$file")
    burst+=("$file")
done
rm -f "$shots"/battle_{ready,fight,ko,result}.png

xvfb-run -a -s "-screen 0 1280x720x24" "$binary" --data-dir "$work" --seed 7 --quick-fight VERSUS,0,1,EASY \
    --script "$source_dir/tests/e2e/battle_fight.script" --frames 1410 "${args[@]}" >"$work/out.txt" 2>&1 || {
    echo "FAIL: the windowed quick fight exited with $?" >&2
    tail -n 20 "$work/out.txt" >&2
    exit 1
}
python3 "$source_dir/tests/e2e/battle_screens.py" "$shots" "${burst[@]}"

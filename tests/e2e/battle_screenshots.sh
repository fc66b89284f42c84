#!/usr/bin/env bash
# Plays a versus quick fight in a real window on a virtual X display, with scripted input and a
# fixed seed, and takes four screenshots: the opening's "ready" banner, the fight with the HUD,
# the knock-out and the result screen; each is checked to show that screen. The pictures are kept
# in <build>/screenshots/battle_*.png for eyes to judge.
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

# Frames of the fixed-seed fight: the opening banner, mid-fight, the knock-out, the result.
declare -A frame=([ready]=90 [fight]=450 [ko]=540 [result]=720)
args=()
checks=()
for screen in ready fight ko result; do
    file="$shots/battle_$screen.png"
    rm -f "$file"
    args+=(--screenshot "${frame[$screen]}=$file")
    checks+=("$screen=$file")
done

xvfb-run -a -s "-screen 0 1280x720x24" "$binary" --data-dir "$work" --seed 7 --quick-fight VERSUS,0,1,EASY \
    --script "$source_dir/tests/e2e/battle_fight.script" --frames 740 "${args[@]}" >"$work/out.txt" 2>&1 || {
    echo "FAIL: the windowed quick fight exited with $?" >&2
    tail -n 20 "$work/out.txt" >&2
    exit 1
}
python3 "$source_dir/tests/e2e/battle_screens.py" "${checks[@]}"

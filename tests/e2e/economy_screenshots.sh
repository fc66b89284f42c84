#!/usr/bin/env bash
# The reward screens in a real window on a virtual X display, on a fixed day: the login ladder,
# the quests, the lucky wheel mid-spin and the online gift. Each is checked by its colours and
# kept in <build>/screenshots/economy_<screen>.png for eyes to judge.
# Usage: economy_screenshots.sh <auraduel-binary> <source-dir>
set -euo pipefail

binary="${1:?usage: economy_screenshots.sh <auraduel-binary> <source-dir>}"
source_dir="${2:?usage: economy_screenshots.sh <auraduel-binary> <source-dir>}"
build_dir="$(cd "$(dirname "$binary")/.." && pwd)"
if ! command -v xvfb-run >/dev/null; then
    echo "FAIL: xvfb-run is missing (scripts/deps installs xvfb and xauth)" >&2
    exit 1
fi
# The display's own libraries hold allocations until the process ends.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# One quest complete, one claimed, one under way, so the quest panel shows each state.
cat >"$work/prefs.json" <<'JSON'
{"version":1,"ints":{"ISGAMESTART":0,"QUESTS_0":5,"QUESTS_1":6,"QUESTS_3":2,"INDEXDIALYWARD":-1},"floats":{},"strings":{"LASTDAY":"10101010"}}
JSON
shots="$build_dir/screenshots"
mkdir -p "$shots"

xvfb-run -a -s "-screen 0 1280x720x24" "$binary" --data-dir "$work" --seed 7 --now 2024-03-09T10:00:00 \
    --script "$source_dir/tests/e2e/economy_screens.script" --frames 420 \
    --screenshot "60=$work/ladder.png" --screenshot "80=$work/quests.png" --screenshot "180=$work/wheel.png" \
    --screenshot "415=$work/gift.png" >"$work/out.txt" 2>&1 || {
    echo "FAIL: the windowed run exited with $?" >&2
    tail -n 20 "$work/out.txt" >&2
    exit 1
}
python3 "$source_dir/tests/e2e/economy_screens.py" "$shots" "$work/ladder.png" "$work/quests.png" "$work/wheel.png" \
    "$work/gift.png"

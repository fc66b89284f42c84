#!/usr/bin/env bash
# The training room's input display in a window under a virtual X display: a scripted player
# moves, attacks, blocks and teleports; the screenshot is kept as
# <build>/screenshots/training_inputs.png for eyes to judge, with the damage counters.
# Usage: training_inputs.sh <auraduel-binary> <source-dir>
set -euo pipefail

binary="${1:?usage: training_inputs.sh <auraduel-binary> <source-dir>}"
source_dir="${2:?usage: training_inputs.sh <auraduel-binary> <source-dir>}"
build_dir="$(cd "$(dirname "$binary")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $1" >&2
    [ -n "${2:-}" ] && tail -n 20 "$2" >&2
    exit 1
}

if ! command -v xvfb-run >/dev/null; then
    fail "xvfb-run is missing (scripts/deps installs xvfb and xauth)"
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$work/data"
printf '{"version": 1, "ints": {"STARTPLAY": 0}, "floats": {}, "strings": {}}\n' >"$work/data/prefs.json"
xvfb-run -a -s "-screen 0 1280x720x24" "$binary" --data-dir "$work/data" --seed 5 --quick-fight TRAINING,0,1,EASY \
    --script "$source_dir/tests/e2e/training_inputs.script" --frames 360 --screenshot "350=$work/inputs.png" \
    >"$work/run.out" 2>&1 || fail "the training run exited with $?" "$work/run.out"
if grep -q '^\[error\]' "$work/data/auraduel.log"; then fail "the training run logged errors" "$work/data/auraduel.log"; fi
[ -s "$work/inputs.png" ] || fail "no screenshot of the training room" "$work/run.out"
shots="$build_dir/screenshots"
mkdir -p "$shots"
cp "$work/inputs.png" "$shots/training_inputs.png"
echo "training: $shots/training_inputs.png"

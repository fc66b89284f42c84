#!/usr/bin/env bash
# The training room's input display in a window under a virtual X display: a scripted player
# moves, attacks, blocks and teleports; the screenshot is kept as
# <build>/screenshots/training_inputs.png for eyes to judge, with the damage counters.
# Usage: training_inputs.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

need_display
mkdir -p "$work/data"
write_prefs "$work/data/prefs.json"
in_window "$binary" --data-dir "$work/data" --seed 5 --quick-fight TRAINING,0,1,EASY \
    --script "$scripts/training_inputs.script" --frames 360 --screenshot "350=$work/inputs.png" \
    >"$work/run.out" 2>&1 || fail "the training run exited with $?" "$work/run.out"
no_errors "$work/data/auraduel.log" "the training run"
[ -s "$work/inputs.png" ] || fail "no screenshot of the training room" "$work/run.out"
cp "$work/inputs.png" "$shots/training_inputs.png"
echo "training: $shots/training_inputs.png"

#!/usr/bin/env bash
# The reward screens in a real window on a virtual X display, on a fixed day: the login ladder,
# the quests, the lucky wheel mid-spin and the online gift. Each is checked by its colours and
# kept in <build>/screenshots/economy_<screen>.png for eyes to judge.
# Usage: economy_screenshots.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

need_display

# One quest complete, one claimed, one under way, so the quest panel shows each state.
cat >"$work/prefs.json" <<'JSON'
{"version":1,"ints":{"ISGAMESTART":0,"QUESTS_0":5,"QUESTS_1":6,"QUESTS_3":2,"INDEXDIALYWARD":-1},"floats":{},"strings":{"LASTDAY":"10101010"}}
JSON

in_window "$binary" --data-dir "$work" --seed 7 --now 2024-03-09T10:00:00 \
    --script "$scripts/economy_screens.script" --frames 420 \
    --screenshot "60=$work/ladder.png" --screenshot "80=$work/quests.png" --screenshot "180=$work/wheel.png" \
    --screenshot "415=$work/gift.png" >"$work/out.txt" 2>&1 || fail "the windowed run exited with $?" "$work/out.txt"
python3 "$scripts/economy_screens.py" "$shots" "$work/ladder.png" "$work/quests.png" "$work/wheel.png" \
    "$work/gift.png"

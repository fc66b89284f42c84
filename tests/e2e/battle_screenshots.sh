#!/usr/bin/env bash
# Plays a versus quick fight in a real window on a virtual X display, with scripted input and a
# fixed seed, taking screenshots all through it, and checks that they show, in order, the
# opening's "ready" banner, the fight with the HUD, the knock-out and the result screen. The first
# shot of each is kept in <build>/screenshots/battle_<screen>.png for eyes to judge.
# Usage: battle_screenshots.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

need_display

write_prefs "$work/prefs.json"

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

in_window "$binary" --data-dir "$work" --seed 7 --quick-fight VERSUS,0,1,EASY \
    --script "$scripts/battle_fight.script" --frames 1410 "${args[@]}" >"$work/out.txt" 2>&1 ||
        fail "the windowed quick fight exited with $?" "$work/out.txt"
python3 "$scripts/battle_screens.py" "$shots" "${burst[@]}"

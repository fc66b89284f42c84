#!/usr/bin/env bash
# The training room in a window under a virtual X display, driven by a script: a guard held and
# let go (the fighter must act again), the options panel opened by its key (dummy set to block
# all, hit boxes on), a string of strikes the dummy guards with the frame meter showing it, the
# reset key, an energy blast, and the move list opened from the pause screen. Checks the game's
# log and the saved options; the screenshots are kept in <build>/screenshots/training_*.png for
# eyes to judge.
# Usage: training_room.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

need_display
write_prefs "$work/data/prefs.json"
in_window "$binary" --data-dir "$work/data" --seed 5 --quick-fight TRAINING,0,1,EASY \
    --script "$scripts/training_room.script" --frames 400 \
    --screenshot "184=$work/panel.png" --screenshot "262=$work/meter.png" --screenshot "300=$work/reset.png" \
    --screenshot "348=$work/moves.png" >"$work/run.out" 2>&1 || fail "the training run exited with $?" "$work/run.out"
log="$work/data/auraduel.log"
fail_log="$log"
fail_lines=30
no_errors "$log" "the training run"

grep -q "training: DUMMY: BLOCK ALL, infinite KI -/-, hit boxes shown" "$log" ||
    fail "the panel did not set the dummy to block all with the hit boxes shown" "$log"
# After the guard was let go the fighter walked to the dummy on its mark and struck: every step of
# the string touched it, guarded.
for step in 1 2 3 4; do
    grep -q "training: frame meter: ATTACK $step  START-UP [0-9]*  ACTIVE [0-9]*  RECOVERY [0-9]*  ON HIT [-+0-9]*  ON BLOCK [-+0-9]*  (BLOCKED)" "$log" ||
        fail "no guarded ATTACK $step on the frame meter: the fighter did not move and strike" "$log"
done
if grep -q "frame meter: .*(HIT)" "$log"; then fail "a strike landed on a dummy set to block all" "$log"; fi
grep -q "training: positions reset" "$log" || fail "the reset key did nothing" "$log"
grep -q "training: frame meter: ENERGY BLAST  [0-9]* FRAMES, NO HIT BOX" "$log" || fail "the blast after the reset was not timed" "$log"
grep -q "move list: Tavren Hale (YOU), 9 moves" "$log" || fail "the pause screen did not open the move list" "$log"
# The options are kept for the next session.
grep -q '"TRAINING_DUMMY": *1' "$work/data/prefs.json" || fail "the dummy's behaviour was not saved" "$work/data/prefs.json"
grep -q '"TRAINING_BOXES": *1' "$work/data/prefs.json" || fail "the hit boxes were not saved" "$work/data/prefs.json"

for shot in panel meter reset moves; do
    [ -s "$work/$shot.png" ] || fail "no screenshot of the training room's $shot" "$work/run.out"
    cp "$work/$shot.png" "$shots/training_$shot.png"
done
echo "training room: $(grep -c 'frame meter:' "$log") moves measured; screenshots in $shots/training_*.png"

#!/usr/bin/env bash
# The game as a new player meets it, from a first start on an empty data directory, driven by
# clicks on object paths and by key presses: the main menu, the modes, the fighter selection by
# keyboard, a versus fight won and claimed, back to the main menu with the zeni added; the same
# way into a training session and a survival run, each left through the pause screen. Then a tour
# of every menu screen in a window under a virtual X display, whose screenshots are checked and
# kept in <build>/screenshots/menus_<screen>.png.
# Usage: menus_journey.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# Plays one journey headless: NAME SEED FRAMES SCRIPT...
journey() {
    local name="$1" seed="$2" frames="$3"
    shift 3
    cat "$@" >"$work/$name.script"
    "$binary" --headless --data-dir "$work/$name" --seed "$seed" --script "$work/$name.script" --frames "$frames" \
        >"$work/$name.out" 2>&1 || fail "the $name journey exited with $?" "$work/$name.out"
    no_errors "$work/$name/auraduel.log" "the $name journey"
}

# The profile's field, read from the data directory's preferences.
profile() {
    python3 - "$1/prefs.json" "$2" <<'PY'
import json, sys
prefs = json.load(open(sys.argv[1]))
print(json.loads(prefs["strings"]["SAVE_GAME_DATA"])[sys.argv[2]])
PY
}

# Versus: a fight won by attacking and claimed, then back at the main menu with its zeni.
journey versus 1 4400 "$scripts/menus_start.script" "$scripts/menus_versus.script" "$scripts/battle_fight.script" \
    <(sed 1d "$scripts/battle_fight.script") "$scripts/menus_claim.script"
log="$work/versus/auraduel.log"
grep -q "battle: versus on .*(slot 0) against .*(slot 1)" "$log" || fail "the keyboard picks did not make slot 0 against slot 1" "$log"
reward="$(grep -m1 'result: won, ' "$log" | sed 's/.*won, \([0-9]*\) zeni/\1/')"
[ -n "$reward" ] || fail "the versus fight was not won" "$log"
[ "$(grep -c 'menu: main menu' "$log")" -ge 2 ] || fail "the journey did not come back to the main menu" "$log"
grep 'menu: main menu' "$log" | tail -n 1 | grep -q "main menu, $reward zeni" || fail "the main menu does not show the $reward zeni won" "$log"
[ "$(profile "$work/versus" zeni)" = "$reward" ] || fail "the profile holds $(profile "$work/versus" zeni) zeni, not $reward"
echo "versus: won and claimed $reward zeni, back at the main menu"

# Training: the dummy chosen for the player, slot 2 picked by keyboard, left through the pause screen.
journey training 2 1400 "$scripts/menus_start.script" "$scripts/menus_training.script" "$scripts/menus_leave_fight.script"
log="$work/training/auraduel.log"
grep -q "battle: training on .*(slot 2) against .*(slot 1)" "$log" || fail "training did not put slot 2 against the dummy in slot 1" "$log"
[ "$(grep -c 'menu: main menu' "$log")" -ge 2 ] || fail "training did not come back to the main menu" "$log"
[ "$(profile "$work/training" lastHeroChoose)" = 2 ] || fail "the profile's last fighter is not slot 2"
echo "training: slot 2 against the dummy, left through the pause screen"

# Survival: slot 3 picked by keyboard, left through the pause screen.
journey survival 3 1400 "$scripts/menus_start.script" "$scripts/menus_survival.script" "$scripts/menus_leave_fight.script"
log="$work/survival/auraduel.log"
grep -q "battle: survival on .*(slot 3) against" "$log" || fail "survival did not start with slot 3" "$log"
[ "$(grep -c 'menu: main menu' "$log")" -ge 2 ] || fail "survival did not come back to the main menu" "$log"
[ "$(profile "$work/survival" lastHeroChoose)" = 3 ] || fail "the profile's last fighter is not slot 3"
echo "survival: slot 3, left through the pause screen"

# The tour in a window.
need_display
rm -f "$shots"/menus_*.png
declare -A at=([menu]=100 [settings]=135 [tutorial]=180 [modes]=260 [versus]=310 [opponent]=350 [survival]=455 [prepare]=495)
args=()
specs=()
for name in "${!at[@]}"; do
    args+=(--screenshot "${at[$name]}=$work/tour_$name.png")
    specs+=("$name=$work/tour_$name.png")
done
in_window "$binary" --data-dir "$work/tour" --seed 5 --script "$scripts/menus_tour.script" \
    --frames 500 "${args[@]}" >"$work/tour.out" 2>&1 || fail "the windowed tour exited with $?" "$work/tour.out"
python3 "$scripts/menus_screens.py" "$shots" "${specs[@]}"

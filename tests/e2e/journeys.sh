#!/usr/bin/env bash
# A player's ways through the menus, each from the main menu of a first start (no data directory
# yet, unless said), headless on a fixed clock and seed, by taps on object paths and key presses:
# - the story: level 1 on the map, fought, won, claimed, back on the map with level 2 open;
# - the shop: a fighter bought and chosen, then picked by keyboard in versus and fought (this
#   player brings 2000 zeni: no fighter costs less than 500 and a first start has none);
# - the lucky wheel: the free spin, its prize paid;
# - the quests, the next day with a quest at its target: claimed from the panel.
# The data directory is read back after each.
# Usage: journeys.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# The journey's script: its parts joined; "shot" lines kept (with the folder filled in) or dropped.
compose() {
    local out="$1" shots="$2"
    shift 2
    if [ -n "$shots" ]; then
        cat "$@" | sed "s|@SHOTS@|$shots|g" >"$out"
    else
        cat "$@" | grep -v '^shot ' >"$out"
    fi
}

# Plays a journey headless: NAME DATA-DIR NOW SEED FRAMES SCRIPT...; fails on an error, a script
# step that failed or a script left unfinished.
journey() {
    local name="$1" data="$2" now="$3" seed="$4" frames="$5"
    shift 5
    compose "$work/$name.script" "" "$@"
    "$binary" --headless --data-dir "$data" --now "$now" --seed "$seed" --script "$work/$name.script" \
        --frames "$frames" >"$work/$name.out" 2>&1 || fail "the $name journey exited with $?" "$data/auraduel.log"
    no_errors "$data/auraduel.log" "the $name journey"
    if grep -q 'input script: the run ended before the script did' "$data/auraduel.log"; then
        fail "the $name journey did not reach its end" "$data/auraduel.log"
    fi
}

# Reads the data directory's preferences and checks them: DATA-DIR PYTHON-CHECKS (p = prefs,
# ints, strings, profile).
check() {
    python3 - "$1/prefs.json" "$2" <<'PY'
import json, sys
prefs = json.load(open(sys.argv[1]))
ints, strings = prefs["ints"], prefs["strings"]
profile = json.loads(strings["SAVE_GAME_DATA"])
problems = []
def expect(ok, what):
    if not ok: problems.append(what)
exec(sys.argv[2])
for p in problems: print("  " + p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
}

# The fight: the attacking player's script twice over, then the result.
sed 1d "$scripts/battle_fight.script" >"$work/fight_again.script"
story=("$scripts/journey_story.script" "$scripts/battle_fight.script" "$work/fight_again.script"
       "$scripts/journey_story_end.script")
journey story "$work/story" 2026-03-02T10:00:00 1 6000 "${story[@]}"
log="$work/story/auraduel.log"
grep -q "battle: story on .* against .*(slot 1)" "$log" || fail "the first story level was not fought" "$log"
reward="$(grep -m1 'result: won, ' "$log" | sed 's/.*won, \([0-9]*\) zeni/\1/')"
[ -n "$reward" ] || fail "the story fight was not won" "$log"
check "$work/story" "
expect(ints.get('STORYLEVEL') == 1, f\"the newest open level is {ints.get('STORYLEVEL')}, not 1\")
stars = [k for k in ('USEBOTTERSTORY_0', 'HP_80_0', 'MINUTE3_0') if k in ints]
expect(stars, 'level 1 stored no star')
expect(profile['zeni'] == $reward, f\"the profile holds {profile['zeni']} zeni, not the $reward won\")
expect(ints.get('QUESTS_1') == 1, f\"the story quest reads {ints.get('QUESTS_1')}, not 1\")
print(f\"story: level 1 won for $reward zeni, {len(stars)} star(s), level 2 open\")
" || fail "the story left the wrong profile" "$log"

# The shop: a player with the four starting fighters and 2000 zeni, nothing else.
returning_player "$work/shop/prefs.json" 2000 "" ""
journey shop "$work/shop" 2026-03-02T10:00:00 7 3000 "$scripts/journey_shop.script"
log="$work/shop/auraduel.log"
grep -q "battle: versus on .*Halvik Stone (slot 4) against Veyra Quell (slot 3)" "$log" ||
    fail "the versus fight did not start with the fighter just bought against the one picked" "$log"
check "$work/shop" "
expect('Halvik Stone' in profile['unlockCharacter'], 'Halvik Stone is not owned')
expect(profile['zeni'] == 1450, f\"the profile holds {profile['zeni']} zeni, not 1450\")
expect(ints.get('keyzeni') == 1450, f\"the zeni mirror holds {ints.get('keyzeni')}, not 1450\")
print('shop: Halvik Stone bought for 550, 1450 zeni left, fought in versus')
" || fail "the shop left the wrong profile" "$log"

# The wheel: the free spin of a first start.
journey wheel "$work/wheel" 2026-03-02T10:00:00 3 1500 "$scripts/journey_wheel.script"
log="$work/wheel/auraduel.log"
# The seed draws a zeni segment: "lucky spin (0): draw 47 -> segment 2 (0 x20)", kind 0 is zeni.
prize="$(grep -m1 'lucky spin (0): draw' "$log" | sed -n 's/.*segment [0-9]* (0 x\([0-9]*\)).*/\1/p')"
[ -n "$prize" ] || fail "the free spin did not draw zeni" "$log"
check "$work/wheel" "
expect(profile.get('lastFreeCasino', '').startswith('2026-03-02T10:00'), f\"the free spin is not stored at the run's time: {profile.get('lastFreeCasino')}\")
expect(profile['zeni'] == $prize, f\"the profile holds {profile['zeni']} zeni, not the $prize the wheel paid\")
expect(ints.get('keyzeni') == $prize, f\"the zeni mirror holds {ints.get('keyzeni')}, not $prize\")
expect(ints.get('QUESTS_3') == 1, f\"the spin quest reads {ints.get('QUESTS_3')}, not 1\")
print(f\"wheel: the free spin paid $prize zeni\")
" || fail "the wheel left the wrong profile" "$log"

# The quests, the next day on the same data directory, the spin quest brought to its target.
quest_at_target() {
    python3 - "$1/prefs.json" <<'PY'
import json, sys
prefs = json.load(open(sys.argv[1]))
prefs["ints"]["QUESTS_3"] = 5
json.dump(prefs, open(sys.argv[1], "w"))
PY
}
quest_at_target "$work/wheel"
before="$(python3 -c 'import json,sys; print(json.loads(json.load(open(sys.argv[1]))["strings"]["SAVE_GAME_DATA"]).get("zeni", 0))' "$work/wheel/prefs.json")"
journey quests "$work/wheel" 2026-03-03T09:00:00 7 600 "$scripts/journey_quests.script"
check "$work/wheel" "
expect(ints.get('QUESTS_3') == 6, f\"the spin quest reads {ints.get('QUESTS_3')}, not claimed (6)\")
expect(profile['zeni'] == $before + 100, f\"the profile holds {profile['zeni']} zeni, not $before + 100\")
print('quests: the spin quest claimed for 100 zeni')
" || fail "the quest claim left the wrong profile" "$work/wheel/auraduel.log"

# With AURA_JOURNEY_SHOTS=1, every journey again in a window (real time, so not by
# default), their screenshots kept in <build>/screenshots/journey_*.png.
[ "${AURA_JOURNEY_SHOTS:-0}" = 1 ] || exit 0
need_display
rm -f "$shots"/journey_*.png
windowed() {
    local name="$1" data="$2" now="$3" seed="$4" frames="$5"
    shift 5
    compose "$work/$name.window.script" "$shots" "$@"
    echo quit >>"$work/$name.window.script"
    in_window "$binary" --data-dir "$data" --now "$now" --seed "$seed" \
        --script "$work/$name.window.script" --frames "$frames" >"$work/$name.window.out" 2>&1 ||
        fail "the windowed $name journey exited with $?" "$data/auraduel.log"
}
rm -rf "$work/story" "$work/wheel" "$work/shop"
windowed story "$work/story" 2026-03-02T10:00:00 1 6000 "${story[@]}"
# (A window has the sponsor break, so the wheel's prize comes with the doubling offer instead:
# the wheel is played headless here and its screens are in economy_screenshots.)
journey wheel "$work/wheel" 2026-03-02T10:00:00 3 1500 "$scripts/journey_wheel.script"
quest_at_target "$work/wheel"
windowed quests "$work/wheel" 2026-03-03T09:00:00 7 600 "$scripts/journey_quests.script"
returning_player "$work/shop/prefs.json" 2000 "" ""
windowed shop "$work/shop" 2026-03-02T10:00:00 7 3000 "$scripts/journey_shop.script"
for shot in menu modes story_map story_dialog story_reward story_back quest_badge quests shop versus_pick boosters \
    versus_fight; do
    [ -s "$shots/journey_$shot.png" ] || fail "no screenshot journey_$shot.png" "$work/story/auraduel.log"
done
echo "screenshots: $(ls "$shots"/journey_*.png | wc -l) kept in $shots"

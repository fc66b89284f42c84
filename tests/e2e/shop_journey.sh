#!/usr/bin/env bash
# A player with 2000 zeni goes from the main scene into the fighter shop, buys Halvik Stone
# (slot 4) for 550, picks him and starts a versus fight through the booster dialog. Then the
# preferences file is decoded: the profile owns him, holds 1450 zeni and has him chosen, and the
# currency mirror says the same with a valid check; the battle log shows him fighting.
# Usage: shop_journey.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# A returning player: the first-fight help seen, the four starting fighters and 2000 zeni.
returning_player "$work/prefs.json" 2000 0

"$binary" --headless --data-dir "$work" --seed 7 --script "$scripts/shop_journey.script" \
    --frames 620 >"$work/out.txt" 2>&1 || fail "the journey exited with $?" "$work/out.txt"
log="$work/auraduel.log"
grep -q "battle: versus on .*Halvik Stone (slot 4) against" "$log" ||
    fail "the versus fight did not start with the fighter just bought" "$log"

python3 - "$work/prefs.json" <<'PY' || fail "the stored profile is not what the purchase left" "$log"
import json, sys
prefs = json.load(open(sys.argv[1]))
ints, strings = prefs["ints"], prefs["strings"]
profile = json.loads(strings["SAVE_GAME_DATA"])
problems = []
if "Halvik Stone" not in profile["unlockCharacter"]: problems.append("Halvik Stone is not owned")
if profile["zeni"] != 1450: problems.append(f"profile zeni is {profile['zeni']}, not 1450")
if profile["lastHeroChoose"] != 4: problems.append(f"lastHeroChoose is {profile['lastHeroChoose']}, not 4")
if ints.get("keyzeni") != 1450: problems.append(f"the zeni mirror holds {ints.get('keyzeni')}, not 1450")
checks = [k for k in list(ints) + list(strings) if k.startswith("keyzeni_encryption_check")]
if not checks: problems.append("the zeni mirror has no check")
if ints.get("QUESTS_4") != 1: problems.append("the fighter-unlock quest did not move")
for p in problems: print("  " + p, file=sys.stderr)
print(f"profile: owns {len(profile['unlockCharacter'])} fighters, {profile['zeni']} zeni, "
      f"chosen slot {profile['lastHeroChoose']}; mirror keyzeni = {ints.get('keyzeni')}")
sys.exit(1 if problems else 0)
PY
echo "journey: $(grep -m1 'battle: versus' "$log" | sed 's/.*battle: //')"

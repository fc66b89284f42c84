#!/usr/bin/env bash
# The computer answers a button masher: the script that mashes attack and teleport
# (battle_fight.script) plays the player's side across the roster; on HARD the computer wins most
# fights and on HELL at least nine in ten, with the rows the difficulty draws.
# Usage: sim_spam.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

script="$scripts/battle_fight.script"

for difficulty in HARD HELL; do
    "$binary" sim --script "$script" --difficulty "$difficulty" --fights 100 --spread --seed 3 --jobs 4 --json \
        >"$work/$difficulty.json"
done
python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
failed = False
for difficulty, least in (("HARD", 0.5), ("HELL", 0.9)):
    fights = json.load(open(f"{work}/{difficulty}.json"))["fights"]
    players = {f["player"] for f in fights} | {f["npc"] for f in fights}
    won = sum(f["winner"] == "npc" for f in fights) / len(fights)
    print(f"{difficulty}: the computer wins {100 * won:.1f}% of {len(fights)} fights against the masher "
          f"({len(players)} fighters)")
    if len(players) < 30:
        print(f"FAIL: {difficulty} met only {len(players)} fighters", file=sys.stderr)
        failed = True
    if not (won > least if difficulty == "HARD" else won >= least):
        print(f"FAIL: on {difficulty} the computer should win {'more than' if difficulty == 'HARD' else 'at least'} "
              f"{100 * least:.0f}%", file=sys.stderr)
        failed = True
sys.exit(1 if failed else 0)
PY
echo "sim_spam: ok"

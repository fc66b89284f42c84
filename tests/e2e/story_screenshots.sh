#!/usr/bin/env bash
# From the start of the game into the story campaign by taps, in a real window on a virtual X
# display: the level map, the first level's opponent panel, and the story fight with its clock.
# Checks that each shot shows its screen and that the fight is the first level's (story mode,
# its opponent, the story arena). The shots are kept in <build>/screenshots/story_*.png.
# Usage: story_screenshots.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

need_display

write_prefs "$work/prefs.json" '"STARTPLAY": 0, "boostPower": 2'
rm -f "$shots"/story_{map,dialog,fight}.png

# story_map.script takes its pictures itself, once each screen is up.
sed "s|@SHOTS@|$work|g" "$scripts/story_map.script" >"$work/story_map.script"
in_window "$binary" --data-dir "$work" --seed 7 \
    --script "$work/story_map.script" --frames 2000 >"$work/out.txt" 2>&1 ||
        fail "the windowed story run exited with $?" "$work/out.txt"
grep -q "battle: story on OuterSpace, .* against .*(slot 1)" "$work/out.txt" ||
    fail "the first story level's fight did not start:" "$work/out.txt"
python3 "$scripts/story_screens.py" "$shots" "$work/map.png" "$work/dialog.png" "$work/fight.png"

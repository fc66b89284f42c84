#!/usr/bin/env bash
# The controls screen of the settings over a player's bindings file: it shows the player's keys,
# a control waiting for its new key says so, and RESET TO DEFAULTS removes the file so the
# shipped keys are back. In a window under a virtual X display; the screenshots are kept as
# <build>/screenshots/controls_<state>.png.
# Usage: controls_screen.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

need_display

# The player's file: ATK and BLOCK swapped, the controller's attack on Y.
mkdir -p "$work/data"
python3 - "$source_dir/content/input.json" "$work/data/input.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
keys = doc["keyboard"]["buttons"]
keys["ATK"], keys["BLOCK"] = keys["BLOCK"], keys["ATK"]
doc["controller"]["buttons"]["ATK"], doc["controller"]["buttons"]["CHARGE"] = ["y"], ["a"]
json.dump(doc, open(sys.argv[2], "w"), indent=2)
PY
cat >"$work/controls.script" <<'SCRIPT'
wait 90
tap BACK
wait 10
dialog OnSetting
wait 20
click MenuCanvas/DialogManager/OnSetting/Content/BtnControls
wait 30
click MenuCanvas/DialogManager/OnSetting/Controls/BtnPadBLOCK
wait 30
tap BACK
wait 20
click MenuCanvas/DialogManager/OnSetting/Content/BtnControls
wait 10
click MenuCanvas/DialogManager/OnSetting/Controls/BtnControlsReset
wait 30
SCRIPT
rm -f "$shots"/controls_*.png
in_window "$binary" --data-dir "$work/data" --seed 5 --script "$work/controls.script" \
    --frames 300 --screenshot "145=$work/player.png" --screenshot "175=$work/waiting.png" \
    --screenshot "265=$work/defaults.png" >"$work/run.out" 2>&1 ||
        fail "the windowed run exited with $?" "$work/run.out"
log="$work/data/auraduel.log"
no_errors "$log" "the run"
grep -q "controls: back to the default keys" "$log" || fail "RESET TO DEFAULTS was not pressed" "$log"
[ ! -e "$work/data/input.json" ] || fail "the player's bindings file is still there after the reset"
for name in player waiting defaults; do
    [ -s "$work/$name.png" ] || fail "no screenshot of the $name controls" "$work/run.out"
    cp "$work/$name.png" "$shots/controls_$name.png"
done
echo "controls: the player's keys shown, a control waiting, the defaults back; $shots/controls_{player,waiting,defaults}.png"

#!/usr/bin/env bash
# The touch layout screen driven as a player would: the mouse drags KI up into the open, a drop
# onto ATK is refused, the keys take KI, move it and make it bigger, the opacity buttons fade it,
# SAVE writes touch_layout.json; a later change left with Back asks and is discarded. Then a
# fight in the same data folder shows KI where it was put. In a window under a virtual X
# display; the screenshots are kept as <build>/screenshots/touch_layout_<state>.png.
# Usage: touch_layout.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

need_display skip
editor="MenuCanvas/DialogManager/OnSetting/TouchLayout"

cat >"$work/edit.script" <<SCRIPT
wait 90
tap BACK
wait 10
dialog OnSetting
wait 20
click MenuCanvas/DialogManager/OnSetting/Content/BtnTOUCH
wait 5
click MenuCanvas/DialogManager/OnSetting/Content/BtnTouchLayout
wait 20
shot $work/opened.png
wait 15
pointer down 808 52
wait 2
pointer move 770 150
wait 2
pointer move 730 260
wait 2
pointer move 700 330
wait 2
pointer up 700 330
wait 10
shot $work/dragged.png
wait 15
pointer down 700 330
wait 2
pointer move 900 200
wait 2
pointer move 1180 70
wait 2
shot $work/blocked.png
wait 15
pointer up 1180 70
wait 10
shot $work/refused.png
wait 15
tap SUBMIT
wait 2
axis Vertical 1
wait 1
axis Vertical 0
wait 2
axis Vertical 1
wait 1
axis Vertical 0
wait 2
axis Vertical 1
wait 1
axis Vertical 0
wait 2
tap LAYOUT_BIGGER
wait 2
tap LAYOUT_BIGGER
wait 2
shot $work/taken.png
wait 15
tap SUBMIT
wait 2
click $editor/Bar/BtnOpacityLess
wait 2
click $editor/Bar/BtnOpacityLess
wait 2
click $editor/Bar/BtnTouchSave
wait 10
shot $work/saved.png
wait 15
pointer down 290 52
wait 2
pointer move 300 150
wait 2
pointer move 320 250
wait 2
pointer up 320 250
wait 5
tap BACK
wait 10
shot $work/prompt.png
wait 15
click $editor/Prompt/BtnPromptDiscard
wait 10
quit
SCRIPT
in_window "$binary" --data-dir "$work/data" --seed 5 --script "$work/edit.script" \
    --frames 1100 >"$work/edit.out" 2>&1 || fail "the editing run exited with $?" "$work/edit.out"
log="$work/data/auraduel.log"
no_errors "$log" "the editing run"
grep -q "touch layout: saved for medium-16x9" "$log" || fail "SAVE did not save for this screen" "$log"
grep -q "touch layout: changes discarded" "$log" || fail "the unsaved change was not discarded" "$log"
[ -s "$work/data/touch_layout.json" ] || fail "no touch_layout.json was written"
python3 - "$work/data/touch_layout.json" <<'PY' || fail "the saved layout is not the one made on screen"
import json, sys
doc = json.load(open(sys.argv[1]))
assert doc["version"] == 1, doc
layout = doc["layouts"]["medium-16x9"]
ki, dash = layout["KI"], layout["DASK"]
# Dragged to 700,330 (the drop on ATK refused), then three arrow pushes up and two sizes bigger.
assert (ki["x"], ki["y"], ki["size"]) == (700, 360, 102), ki
assert abs(ki["opacity"] - 0.8) < 1e-4, ki
# The drag of DASH was discarded.
assert (dash["x"], dash["y"], dash["size"], dash["opacity"]) == (290, 52, 86, 1), dash
assert len(layout) == 9, sorted(layout)
PY

# A fight in the same data folder: KI stands where it was put, its old place is empty.
# (The first fight opens the help page; its CLOSE is pressed once it shows.)
printf 'await MenuCanvas/DialogManager/Help/Content/BtnClose 600\nclick MenuCanvas/DialogManager/Help/Content/BtnClose\nwait 60\nshot %s\nwait 5\nquit\n' \
    "$work/fight.png" >"$work/fight.script"
in_window "$binary" --data-dir "$work/data" --seed 5 \
    --quick-fight VERSUS,0,1,EASY --script "$work/fight.script" --frames 400 >"$work/fight.out" 2>&1 ||
    fail "the fight run exited with $?" "$work/fight.out"
[ -s "$work/fight.png" ] || fail "no screenshot of the fight" "$work/fight.out"
pixel() { convert "$work/fight.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'; }
read -r r g b <<<"$(pixel 668 360)"
[ "$b" -gt $((r + 40)) ] || fail "no blue KI button at its new place in the fight (pixel $r,$g,$b)"
read -r r g b <<<"$(pixel 780 668)"
[ "$b" -le $((r + 40)) ] || fail "a blue button is still at KI's old place (pixel $r,$g,$b)"

rm -f "$shots"/touch_layout_*.png
for name in opened dragged blocked refused taken saved prompt fight; do
    [ -s "$work/$name.png" ] || fail "no screenshot of the $name state" "$work/edit.out"
    cp "$work/$name.png" "$shots/touch_layout_$name.png"
done
echo "touch layout: dragged, refused, moved by keys, faded, saved and in force in a fight; $shots/touch_layout_*.png"

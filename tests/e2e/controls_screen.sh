#!/usr/bin/env bash
# The controls screen of the settings over a player's bindings file: it shows the player's keys,
# a control waiting for its new key says so, and RESET TO DEFAULTS removes the file so the
# shipped keys are back. In a window under a virtual X display; the screenshots are kept as
# <build>/screenshots/controls_<state>.png.
# Usage: controls_screen.sh <auraduel-binary> <source-dir>
set -euo pipefail

binary="${1:?usage: controls_screen.sh <auraduel-binary> <source-dir>}"
source_dir="${2:?usage: controls_screen.sh <auraduel-binary> <source-dir>}"
build_dir="$(cd "$(dirname "$binary")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $1" >&2
    [ -n "${2:-}" ] && tail -n 20 "$2" >&2
    exit 1
}

if ! command -v xvfb-run >/dev/null; then
    fail "xvfb-run is missing (scripts/deps installs xvfb and xauth)"
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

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
shots="$build_dir/screenshots"
mkdir -p "$shots"
rm -f "$shots"/controls_*.png
xvfb-run -a -s "-screen 0 1280x720x24" "$binary" --data-dir "$work/data" --seed 5 --script "$work/controls.script" \
    --frames 300 --screenshot "145=$work/player.png" --screenshot "175=$work/waiting.png" \
    --screenshot "265=$work/defaults.png" >"$work/run.out" 2>&1 || fail "the windowed run exited with $?" "$work/run.out"
log="$work/data/auraduel.log"
if grep -q '^\[error\]' "$log"; then fail "the run logged errors" "$log"; fi
grep -q "controls: back to the default keys" "$log" || fail "RESET TO DEFAULTS was not pressed" "$log"
[ ! -e "$work/data/input.json" ] || fail "the player's bindings file is still there after the reset"
for name in player waiting defaults; do
    [ -s "$work/$name.png" ] || fail "no screenshot of the $name controls" "$work/run.out"
    cp "$work/$name.png" "$shots/controls_$name.png"
done
echo "controls: the player's keys shown, a control waiting, the defaults back; $shots/controls_{player,waiting,defaults}.png"

#!/usr/bin/env bash
# Walks the fighter shop, the unlock dialog, the exchange and the booster dialog in a real window
# on a virtual X display and takes a screenshot of each; the checker tells each screen by its
# colours and keeps them in <build>/screenshots/shop_<screen>.png for eyes to judge.
# Usage: shop_screenshots.sh <auraduel-binary> <source-dir>
set -euo pipefail

binary="${1:?usage: shop_screenshots.sh <auraduel-binary> <source-dir>}"
source_dir="${2:?usage: shop_screenshots.sh <auraduel-binary> <source-dir>}"
build_dir="$(cd "$(dirname "$binary")/.." && pwd)"
if ! command -v xvfb-run >/dev/null; then
    echo "FAIL: xvfb-run is missing (scripts/deps installs xvfb and xauth)" >&2
    exit 1
fi
# The display's own libraries hold allocations until the process ends; leaks in our code are
# caught by the unit tests and the headless runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A returning player with 2000 zeni and 250 diamonds (the unlock dialog is shown for Corvane, slot 7).
python3 - "$work/prefs.json" <<'PY'
import json, sys
profile = {"zeni": 2000, "diamond": 250,
           "unlockCharacter": ["Tavren Hale", "Mirelle Dacre", "Oskan Brael", "Veyra Quell"]}
prefs = {"version": 1, "ints": {"STARTPLAY": 0}, "floats": {},
         "strings": {"SAVE_GAME_DATA": json.dumps(profile)}}
json.dump(prefs, open(sys.argv[1], "w"))
PY
shots="$build_dir/screenshots"
mkdir -p "$shots"
screens=(shop:122 shop_locked:137 shop_bought:182 unlock_dialog:207 exchange:246 exchange_bought:261
         exchange_short:281 boosters:309 booster_dialog:330)
args=()
files=()
for entry in "${screens[@]}"; do
    name="${entry%%:*}"
    frame="${entry##*:}"
    rm -f "$shots/shop_$name.png"
    args+=(--screenshot "$frame=$work/$name.png")
    files+=("$name=$work/$name.png")
done

xvfb-run -a -s "-screen 0 1280x720x24" "$binary" --data-dir "$work" --seed 7 \
    --script "$source_dir/tests/e2e/shop_screens.script" --frames 332 "${args[@]}" >"$work/out.txt" 2>&1 || {
    echo "FAIL: the windowed walk through the shop exited with $?" >&2
    tail -n 20 "$work/out.txt" >&2
    exit 1
}
python3 "$source_dir/tests/e2e/shop_screens.py" "$shots" "${files[@]}"

#!/usr/bin/env bash
# Walks the fighter shop, the unlock dialog, the exchange and the booster dialog in a real window
# on a virtual X display and takes a screenshot of each; the checker tells each screen by its
# colours and keeps them in <build>/screenshots/shop_<screen>.png for eyes to judge.
# Usage: shop_screenshots.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

need_display

# A returning player with 2000 zeni and 250 diamonds (the unlock dialog is shown for Corvane, slot 7).
returning_player "$work/prefs.json" 2000 250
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

in_window "$binary" --data-dir "$work" --seed 7 \
    --script "$scripts/shop_screens.script" --frames 332 "${args[@]}" >"$work/out.txt" 2>&1 ||
        fail "the windowed walk through the shop exited with $?" "$work/out.txt"
python3 "$scripts/shop_screens.py" "$shots" "${files[@]}"

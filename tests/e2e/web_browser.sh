#!/usr/bin/env bash
# Plays the browser build in headless Chromium: a scripted versus quick fight with screenshots of
# the fight and the result screen, then a reload of the page that must find the saves kept in the
# browser's storage. Runs when the browser build is there (scripts/web makes it in build/web/out,
# or AURA_WEB_OUT names another folder) and Chromium is installed (scripts/deps); skipped
# otherwise. The shots are kept in <build>/screenshots/web_<screen>.png for eyes to judge.
# Usage: web_browser.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

out="${AURA_WEB_OUT:-$source_dir/build/web/out}"
skip=77

for file in index.html auraduel.js auraduel.wasm auraduel.data; do
    if [ ! -f "$out/$file" ]; then
        echo "SKIP: no browser build in $out (scripts/web builds it)"
        exit "$skip"
    fi
done
if ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null; then
    echo "SKIP: Chromium is not installed (scripts/deps installs it)"
    exit "$skip"
fi
# A build older than the game's sources would test yesterday's game.
newer="$(find "$source_dir/engine" "$source_dir/game" "$source_dir/app" "$source_dir/content" \
    -newer "$out/auraduel.wasm" -type f -print -quit)"
if [ -n "$newer" ]; then
    echo "FAIL: the browser build in $out is older than $newer; run scripts/web" >&2
    exit 1
fi
python3 "$scripts/web_browser.py" "$out" "$source_dir" "$build_dir/screenshots"

#!/usr/bin/env bash
# Builds tests/web/number_text_check.cpp with the browser toolchain and the browser build's own
# library headers and runs it under Node: the floats the game reads and writes in the browser come
# out as on the desktop. Skipped without the toolchain (scripts/deps installs emscripten).
# Usage: web_number_text.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

if ! command -v em++ >/dev/null || ! command -v node >/dev/null; then
    echo "SKIP: the browser toolchain (em++, node) is not installed"
    exit 77
fi
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
em++ -std=c++20 -O1 -Wall -Wextra -Werror -isystem "$source_dir/engine/backend/web/include" \
    -sWASM_ASYNC_COMPILATION=0 "$source_dir/tests/web/number_text_check.cpp" -o "$work/check.js" >"$work/build.txt" 2>&1 ||
        fail "the check did not build" "$work/build.txt"
node "$work/check.js"

#!/usr/bin/env bash
# The README's pictures can still be made: scripts/screens plays its run in a real window on a
# virtual X display into a scratch folder and checks that every picture comes out, within its size
# (the pictures in docs/ are left as they are).
# Usage: readme_screens.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

before="$(cd "$source_dir" && git status --porcelain -- docs/screens 2>/dev/null || true)"
"$source_dir/scripts/screens" --check --binary "$binary"
after="$(cd "$source_dir" && git status --porcelain -- docs/screens 2>/dev/null || true)"
if [ "$before" != "$after" ]; then
    echo "FAIL: the check changed the pictures in docs/screens" >&2
    exit 1
fi

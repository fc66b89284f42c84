#!/usr/bin/env bash
# The committed fighter skeleton and its README must match what their generator builds.
# Usage (as ctest runs it): skeletons_up_to_date.sh <auraduel-binary> <repo-root>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

python3 "$source_dir/tools/skeletons/generate.py" --check

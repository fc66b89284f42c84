#!/usr/bin/env bash
# The committed fighter skeleton and its README must match what their generator builds.
# Usage (as ctest runs it): skeletons_up_to_date.sh <auraduel-binary> <repo-root>
set -euo pipefail
repo="${2:?usage: $0 <auraduel-binary> <repo-root>}"
python3 "$repo/tools/skeletons/generate.py" --check

#!/usr/bin/env bash
# A short pass of the crash harness: scripted fights and shop purchases killed at random instants
# and during their saves, each restart finding the state before or after the interrupted change,
# nothing left over.
# At most 40 kills, and no new one after 25 seconds (the sanitizer build plays far slower).
# Usage: crash_test.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

python3 "$source_dir/scripts/crash-test" 40 --jobs 2 --seed 18 --seconds 25 --binary "$binary"

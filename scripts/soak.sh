#!/usr/bin/env bash
# The long battle soak: builds the optimised tree and plays seeded battles
# (every mode, teams, friends and enemy sides drawn from the sample tables),
# stopping at the first broken invariant with the seed to replay it.
#
#   bash scripts/soak.sh [COUNT] [FIRST_SEED] [extra battlesoak flags...]
#   bash scripts/soak.sh 20000 1 --replay-every 64
#   GAME_SOAK_PRESET=asan bash scripts/soak.sh 2000    # under the sanitizers
set -euo pipefail
cd "$(dirname "$0")/.."
count="${1:-20000}"
seed="${2:-1}"
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
preset="${GAME_SOAK_PRESET:-release}"

cmake --preset "$preset" > /dev/null
cmake --build --preset "$preset" -j "${GAME_JOBS:-8}" --target battlesoak
ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  "build/$preset/modules/tools/battlesoak/battlesoak" --seed "$seed" --count "$count" --quiet "$@"

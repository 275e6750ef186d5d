#!/usr/bin/env bash
# Installs the dependencies, builds, and runs the headless client.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset dev > /dev/null
cmake --build --preset dev -j "$(nproc)" --target game_runner
exec build/dev/modules/host/game_runner "$@"

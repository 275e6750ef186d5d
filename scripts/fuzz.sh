#!/usr/bin/env bash
# Builds a fuzz target with clang (libFuzzer, ASan, UBSan) in its own build
# folder and runs it for a bounded time on a working copy of its seed corpus.
# Crashes land in build/fuzz-clang/artifacts/. The server-frame target by
# default; "battle" first runs the battle-table target.
#
#   bash scripts/fuzz.sh [SECONDS] [extra libFuzzer flags...]
#   bash scripts/fuzz.sh battle [SECONDS] [extra libFuzzer flags...]
set -euo pipefail
cd "$(dirname "$0")/.."
target=server_frame
if [ "${1:-}" = battle ]; then
  target=battle_table
  shift
fi
seconds="${1:-60}"
[ $# -gt 0 ] && shift

bash scripts/deps.sh clang libclang-rt-14-dev
if ! command -v clang++ > /dev/null; then
  echo "clang++ is not installed; the fuzz target needs clang and its libFuzzer runtime" >&2
  exit 1
fi

build=build/fuzz-clang
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_FLAGS="-O1 -fsanitize=fuzzer-no-link" \
  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=fuzzer-no-link" \
  -DGAME_SANITIZE="address;undefined" \
  -DGAME_FUZZ=ON -DGAME_BUILD_BENCH=OFF > /dev/null
if [ "$target" = battle_table ]; then
  cmake --build "$build" -j "$(nproc)" --target battle_table_fuzz game_data
  corpus="$build/corpus/battle_tables"
  mkdir -p "$corpus" "$build/artifacts"
  cp -n tests/fuzz/corpus/battle_tables/* "$corpus"/ 2> /dev/null || true
  # One input is a battle of a few hundred frames: fewer runs, longer each.
  ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1" \
    "$build/modules/tests/fuzz/battle/battle_table_fuzz" \
    -max_total_time="$seconds" -max_len=65536 -timeout=60 -rss_limit_mb=4096 \
    -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$@" "$corpus"
  exit
fi

cmake --build "$build" -j "$(nproc)" --target server_frame_fuzz

corpus="$build/corpus/server_frame"
mkdir -p "$corpus" "$build/artifacts"
cp -n tests/fuzz/corpus/server_frame/* "$corpus"/ 2> /dev/null || true
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1" \
  "$build/modules/tests/fuzz/server_frame_fuzz" \
  -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=4096 \
  -dict=tests/fuzz/server_frame.dict -artifact_prefix="$build/artifacts/" \
  -print_final_stats=1 "$@" "$corpus"

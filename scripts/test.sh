#!/usr/bin/env bash
# Installs the dependencies, then builds and runs the whole test suite: a plain
# debug build, the same suite under AddressSanitizer and UBSan, and the
# threaded tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

# On a small disk the three builds do not fit side by side: once a build's
# suite has passed, its tree goes if less than this many GiB are left.
keep_builds_gib=${GAME_KEEP_BUILDS_GIB:-20}
free_gib() { df -Pk . | awk 'NR == 2 { print int($4 / 1048576) }'; }
drop_build_if_tight() {
  if [ "$(free_gib)" -lt "$keep_builds_gib" ]; then
    echo "--- $(free_gib) GiB free: removing build/$1 ---"
    rm -rf "build/$1"
  fi
}

echo "=== format ==="
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

for preset in dev asan tsan; do
  echo "=== $preset ==="
  cmake --preset "$preset" > /dev/null
  if [ "$preset" = tsan ]; then
    # Only what the threaded tests need is built under ThreadSanitizer.
    targets=$(cmake --build --preset tsan --target help | sed -n 's/^\([a-z_]*_tests\): .*/\1/p' | tr '\n' ' ')
    tsan_targets=()
    for t in $targets; do
      case "$t" in engine_base_tests|engine_scene_tests|engine_network_tests|network_tests|network_facade_tests|devserver_tests|host_tests|startup_tests) tsan_targets+=("$t") ;; esac
    done
    cmake --build --preset tsan -j "$jobs" --target "${tsan_targets[@]}"
    TSAN_OPTIONS="halt_on_error=1" ctest --preset tsan
  else
    cmake --build --preset "$preset" -j "$jobs"
    ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" ctest --preset "$preset"
  fi
  drop_build_if_tight "$preset"
done

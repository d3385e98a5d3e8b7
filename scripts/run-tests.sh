#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test (a test
# still running after ten minutes fails): once as
# built, once under AddressSanitizer and UndefinedBehaviorSanitizer; then
# every fuzz target for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build/debug -j "$jobs"
ctest --test-dir build/debug -j "$jobs" --timeout 600 --output-on-failure

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVEL_SANITIZE=ON
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize -j "$jobs" --timeout 600 --output-on-failure

# Every fuzz target for a minute, all at once; a crash fails the run.
scripts/run-fuzz.sh 60

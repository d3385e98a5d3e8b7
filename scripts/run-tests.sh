#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test (a test
# still running after ten minutes fails): once as a Release build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer with assertions on;
# then every fuzz target for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)
# Most GUI tests wait on their display rather than compute, so on a machine
# with few cores twice as many run at once as there are cores.
test_jobs=$jobs
((jobs >= 4)) || test_jobs=$((jobs * 2))

# The build users make, optimised, so that what only the optimiser lays out
# differently (an inlined template, a folded constant) is built and tested
# too. Without debug information it compiles and links faster than a build
# with it, and its tests run faster than unoptimised ones. The main job's
# script shares the folder without the tests, hence TAVEL_TESTS.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVEL_TESTS=ON
cmake --build build/release -j "$jobs"
ctest --test-dir build/release -j "$test_jobs" --timeout 600 --output-on-failure

# The twenty extra seeds of the random walk run in the optimised build only:
# under the sanitizers they would cost a quarter of the run, and the walks
# of the default seed and with custom papers still run here.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVEL_SANITIZE=ON
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize -j "$test_jobs" --timeout 600 --output-on-failure -E 'Fixed/RandomWalkSeed\.'

# Every fuzz target for a minute, all at once; a crash fails the run.
scripts/run-fuzz.sh 60

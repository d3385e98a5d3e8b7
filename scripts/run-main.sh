#!/usr/bin/env bash
# Sets up a fresh machine, builds the driver and runs its main job on the
# bundled sample input.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVEL_TESTS=OFF
cmake --build build/release

build/release/tools/tavelcore/tavelcore layout

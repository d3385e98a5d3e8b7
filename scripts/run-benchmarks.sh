#!/usr/bin/env bash
# Builds the benchmarks (optimised) and runs them. Each prints its timings
# and its ratio against the baseline measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVEL_BENCH=ON -DTAVEL_TESTS=OFF
cmake --build build/bench

out=build/bench/results
mkdir -p "$out"
for b in build/bench/bench/*_bench; do
  name=$(basename "$b")
  echo "== $name"
  # The SNMP benchmark reads from the fake printer, started around it; the
  # settings application's benchmarks get a virtual display of their own.
  wrap=()
  if [[ $name == device_* ]]; then wrap=(tests/settings/device/fake-printer/fake-printer.sh); fi
  if [[ $name == *_gui_bench ]]; then wrap=(tests/support/run-with-display.sh); fi
  "${wrap[@]}" "$b" --benchmark_format=console --benchmark_out="$out/$name.json" --benchmark_out_format=json
  python3 scripts/bench-ratios.py "$out/$name.json"
done

echo "== filter-bench"
bench/filter-bench.sh build/bench/filter/tavelfilter build/bench/tools/tavelcore/tavelcore build/bench/bench/filter_floor

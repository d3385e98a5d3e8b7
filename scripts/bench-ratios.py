#!/usr/bin/env python3
"""Prints every benchmark's time as a ratio of the baseline of its run.

The baseline of a run is the benchmark whose name starts with BM_Baseline;
a run with several baselines compares each benchmark with the first.
"""
import json
import sys


def main(path):
    with open(path) as f:
        runs = [b for b in json.load(f)["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
    baselines = [b for b in runs if b["name"].startswith("BM_Baseline")]
    if not baselines:
        return
    base = baselines[0]
    unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    base_s = base["real_time"] * unit[base["time_unit"]]
    for b in runs:
        if b is base:
            continue
        t = b["real_time"] * unit[b["time_unit"]]
        print(f"ratio {b['name']} / {base['name']}: {t / base_s:.1f}")


if __name__ == "__main__":
    main(sys.argv[1])

#!/usr/bin/env python3
"""Turns the benchmark runs of bench/run.sh into a table of ratios.

Every benchmark is named "<family>/<impl>/<bytes>"; impl "quor" is the library, any other
impl a baseline measured in the same run. For each family and character set the table gives
the library's time per text divided by each baseline's (below 1: the library is faster) at
1 MiB, and the library's growth from 64 KiB to 1 MiB (16 for linear work).
"""
import datetime
import json
import os
import platform
import sys
from collections import defaultdict

KIB64, MIB1 = 64 * 1024, 1024 * 1024


def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown"


def load(folder):
    runs = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name)) as f:
                runs[name[:-5]] = json.load(f)
    return runs


def times(run):
    """{family: {impl: {bytes: ns}}}"""
    out = defaultdict(lambda: defaultdict(dict))
    for b in run["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        parts = b["name"].split("/")
        if len(parts) < 3:
            continue
        family, impl, size = "/".join(parts[:-2]), parts[-2], int(parts[-1])
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
        out[family][impl][size] = b["real_time"] * scale
    return out


def main(folder):
    runs = load(folder)
    print("# Benchmark results\n")
    print(f"Machine: {cpu_model()}, {os.cpu_count()} cores, {platform.system()} "
          f"{platform.release()}. Date: {datetime.date.today().isoformat()}.\n")
    print("Ratio: the library's time divided by the baseline's on the same 1 MiB text "
          "(below 1: faster than the baseline). Growth: the library's time on 1 MiB divided by "
          "its time on 64 KiB (16 is linear).\n")
    print("| family | set | baseline | ratio at 1 MiB | growth 64 KiB → 1 MiB |")
    print("|---|---|---|---|---|")
    for cs, run in runs.items():
        for family, impls in sorted(times(run).items()):
            quor = impls.get("quor", {})
            growth = (f"{quor[MIB1] / quor[KIB64]:.1f}" if MIB1 in quor and KIB64 in quor
                      and quor[KIB64] > 0 else "–")
            baselines = [i for i in sorted(impls) if i != "quor"] or ["–"]
            for base in baselines:
                b = impls.get(base, {})
                ratio = (f"{quor[MIB1] / b[MIB1]:.2f}" if MIB1 in quor and MIB1 in b
                         and b[MIB1] > 0 else "–")
                print(f"| {family} | {cs} | {base} | {ratio} | {growth} |")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build-bench/results")

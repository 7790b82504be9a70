#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Turns the benchmark runs of bench/run.sh into a table of ratios.

Usage: report.py RESULTS_DIR [BEFORE]

Every benchmark is named "<family>/<impl>/<bytes>"; impl "quor" is the library, any other
impl a baseline measured in the same run (the median of its repetitions, when repeated). For each family and character set the table gives
the library's time per text divided by each baseline's (below 1: the library is faster) at
1 MiB, and the library's growth from 64 KiB to 1 MiB (16 for linear work). With BEFORE, a
folder of the same runs made earlier (for instance before a change), the ratios of that run
stand beside; BEFORE may also be an earlier RESULTS.md, whose "before" columns are carried
over, so that a run on another day keeps the same reference.
"""
import datetime
import json
import os
import platform
import sys
from collections import defaultdict

KIB64, MIB1 = 64 * 1024, 1024 * 1024
SETS = ["WE8MSWIN1252", "AL32UTF8", "JA16SJIS", "ZHS16GBK", "ZHS32GB18030"]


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
    return dict(sorted(runs.items(), key=lambda kv: (SETS + [kv[0]]).index(kv[0])))


def times(run):
    """{family: {impl: {bytes: ns}}}"""
    out = defaultdict(lambda: defaultdict(dict))
    # With repetitions, the median of each benchmark; otherwise its one run.
    medians = any(b.get("aggregate_name") == "median" for b in run["benchmarks"])
    for b in run["benchmarks"]:
        if b.get("error_occurred"):
            continue
        if medians != (b.get("aggregate_name") == "median"):
            continue
        parts = b.get("run_name", b["name"]).split("/")
        if len(parts) < 3:
            continue
        family, impl, size = "/".join(parts[:-2]), parts[-2], int(parts[-1])
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
        # CPU time: what the benchmark's own thread spent, which other work on a busy
        # machine does not add to.
        out[family][impl][size] = b["cpu_time"] * scale
    return out


def ratio(impls, base):
    """At 1 MiB, or at the one size of a family registered at another size only."""
    quor, b = impls.get("quor", {}), impls.get(base, {})
    sizes = [MIB1] if MIB1 in quor else sorted(quor)[-1:]
    for size in sizes:
        if b.get(size, 0) > 0:
            return quor[size] / b[size]
    return None


def growth(impls, impl="quor"):
    t = impls.get(impl, {})
    if MIB1 in t and t.get(KIB64, 0) > 0:
        return t[MIB1] / t[KIB64]
    return None


def carried(report):
    """{(family, set, baseline): "| ratio | growth |"} from the before columns of a report."""
    out = {}
    with open(report) as f:
        for line in f:
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if len(cells) == 8 and cells[0] not in ("family", "---"):
                out[tuple(cells[:3])] = f" {cells[6]} | {cells[7]} |"
    return out


def fmt(x, digits=2):
    return "–" if x is None else f"{x:.{digits}f}"


def main(folder, before_folder=None):
    runs = load(folder)
    before, kept = {}, {}
    if before_folder and os.path.isfile(before_folder):
        kept = carried(before_folder)
    elif before_folder:
        before = {cs: times(run) for cs, run in load(before_folder).items()}
    print("# Benchmark results\n")
    print(f"Machine: {cpu_model()}, {os.cpu_count()} cores, {platform.system()} "
          f"{platform.release()}. Date: {datetime.date.today().isoformat()}.\n")
    print("Times are CPU times, medians of the repetitions. "
          "Ratio: the library's time divided by the baseline's on the same 1 MiB text "
          "(below 1: faster than the baseline; large_result: 64 MiB). Growth: the library's time on 1 MiB divided by "
          "its time on 64 KiB (16 is linear; the baseline's own growth beside it shows what the "
          "caches add once the text no longer fits in them).", end="")
    if before or kept:
        print(" The \"before\" columns are the same benchmarks on the library before the "
              "speed work.", end="")
    print("\n")
    head = ("| family | set | baseline | ratio at 1 MiB | growth 64 KiB → 1 MiB | "
            "baseline growth |")
    rule = "|---|---|---|---|---|---|"
    if before or kept:
        head += " ratio before | growth before |"
        rule += "---|---|"
    print(head)
    print(rule)
    for cs, run in runs.items():
        for family, impls in sorted(times(run).items()):
            old = before.get(cs, {}).get(family, {})
            baselines = [i for i in sorted(impls) if i != "quor"] or ["–"]
            for base in baselines:
                line = (f"| {family} | {cs} | {base} | {fmt(ratio(impls, base))} | "
                        f"{fmt(growth(impls), 1)} | {fmt(growth(impls, base), 1)} |")
                if kept:
                    line += kept.get((family, cs, base), " – | – |")
                elif before:
                    # A before run too slow at 1 MiB (a quadratic loop) is shown at 64 KiB.
                    sizes = sorted(old.get("quor", {}))
                    at = " (64 KiB)" if sizes and sizes[-1] == KIB64 else ""
                    line += f" {fmt(ratio(old, base))}{at} | {fmt(growth(old), 1)} |"
                print(line)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build-bench/results",
         sys.argv[2] if len(sys.argv) > 2 else None)

#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the benchmarks (Release), runs them in WE8MSWIN1252, AL32UTF8, JA16SJIS, ZHS16GBK and
# ZHS32GB18030, and
# writes the ratios to bench/RESULTS.md. Extra arguments go to the benchmark binary
# (e.g. --benchmark_filter=find). QUOR_BENCH_BUILD names the build directory (build-bench);
# QUOR_BENCH_BEFORE names a folder of earlier results to show beside the new ones, or an
# earlier RESULTS.md whose "before" columns are carried over.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUOR_BENCH_BUILD:-build-bench}
scripts/setup.sh
scripts/build.sh "$build" -DCMAKE_BUILD_TYPE=Release -DQUOR_BUILD_TESTS=OFF
out=$build/results
mkdir -p "$out"
for lang in AMERICAN_AMERICA.WE8MSWIN1252 AMERICAN_AMERICA.AL32UTF8 JAPANESE_JAPAN.JA16SJIS \
    "SIMPLIFIED CHINESE_CHINA.ZHS16GBK" "SIMPLIFIED CHINESE_CHINA.ZHS32GB18030"; do
  cs=${lang##*.}
  echo "== $cs" >&2
  NLS_LANG="$lang" "$build"/bench/quor_bench --benchmark_format=json \
    --benchmark_min_time=0.1 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    "$@" > "$out/$cs.json"
done
# Written beside the results first: QUOR_BENCH_BEFORE may be bench/RESULTS.md itself.
python3 bench/report.py "$out" ${QUOR_BENCH_BEFORE:+"$QUOR_BENCH_BEFORE"} > "$out/RESULTS.md"
cp "$out/RESULTS.md" bench/RESULTS.md
cat bench/RESULTS.md

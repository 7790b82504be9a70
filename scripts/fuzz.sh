#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS]: builds the libFuzzer targets with clang and runs each for SECONDS
# (default 60) in every kind of character set, starting from the seed corpora in fuzz/corpus.
# Crashes are left in build-fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
QUOR_WITH_CLANG=1 scripts/setup.sh
seconds=${1:-60}
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DQUOR_BUILD_FUZZ=ON -DQUOR_BUILD_TESTS=OFF \
  -DQUOR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
mkdir -p build-fuzz/crashes
run() {  # run TARGET NLS_LANG
  local target=$1 lang=$2 cs=${2##*.}
  local corpus=build-fuzz/corpus/$target.$cs
  mkdir -p "$corpus"
  echo "== $target in $cs for ${seconds}s" >&2
  QUOR_FUZZ_NLS_LANG=$lang ORACLE_HOME=/nonexistent \
    build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix=build-fuzz/crashes/$target.$cs. -print_final_stats=1 \
    "$corpus" "fuzz/corpus/$target" 2>&1 | tail -n 12
}
for lang in AMERICAN_AMERICA.WE8MSWIN1252 AMERICAN_AMERICA.AL32UTF8 JAPANESE_JAPAN.JA16SJIS \
            "SIMPLIFIED CHINESE_CHINA.ZHS32GB18030"; do
  run string "$lang"
done
run archive AMERICAN_AMERICA.AL32UTF8
run date AMERICAN_AMERICA.AL32UTF8
run date GERMAN_GERMANY.WE8MSWIN1252
run message JAPANESE_JAPAN.JA16SJIS
run message AMERICAN_AMERICA.AL32UTF8

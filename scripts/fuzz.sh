#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# scripts/fuzz.sh [SECONDS]: builds the libFuzzer targets with clang and gives each target
# SECONDS (default 60) of fuzzing, spread over the character sets it runs in, two runs at a
# time, starting from the seed corpora in fuzz/corpus. Crashes are kept in build-fuzz/crashes
# and make the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
QUOR_WITH_CLANG=1 scripts/setup.sh
seconds=${1:-60}
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DQUOR_BUILD_FUZZ=ON -DQUOR_BUILD_TESTS=OFF \
  -DQUOR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
mkdir -p build-fuzz/crashes build-fuzz/logs

# target, then the languages it runs in; its seconds are shared among them.
jobs=(
  "string|AMERICAN_AMERICA.WE8MSWIN1252|AMERICAN_AMERICA.AL32UTF8|JAPANESE_JAPAN.JA16SJIS|SIMPLIFIED CHINESE_CHINA.ZHS32GB18030|TRADITIONAL CHINESE_TAIWAN.ZHT32EUC"
  "long_text|AMERICAN_AMERICA.AL32UTF8|JAPANESE_JAPAN.JA16SJIS|SIMPLIFIED CHINESE_CHINA.ZHS32GB18030"
  "archive|AMERICAN_AMERICA.AL32UTF8"
  "date|AMERICAN_AMERICA.AL32UTF8|GERMAN_GERMANY.WE8MSWIN1252"
  "message|JAPANESE_JAPAN.JA16SJIS|AMERICAN_AMERICA.AL32UTF8"
)
runs=()
for job in "${jobs[@]}"; do
  IFS='|' read -r -a parts <<< "$job"
  target=${parts[0]}
  langs=("${parts[@]:1}")
  share=$(( (seconds + ${#langs[@]} - 1) / ${#langs[@]} ))
  for lang in "${langs[@]}"; do runs+=("$target|$lang|$share"); done
done

run() {  # run "TARGET|NLS_LANG|SECONDS"
  IFS='|' read -r target lang secs <<< "$1"
  local cs=${lang##*.}
  local corpus=build-fuzz/corpus/$target.$cs log=build-fuzz/logs/$target.$cs.log
  mkdir -p "$corpus"
  # Every input of the message target is a new version of its message file, which the runtime
  # keeps for the blocks that may still refer to it: more allocations than frees by design, so
  # a leak search after each input would only slow the run down.
  local leaks=1
  [ "$target" = message ] && leaks=0
  if QUOR_FUZZ_NLS_LANG=$lang ORACLE_HOME=/nonexistent \
      build-fuzz/fuzz/fuzz_"$target" -max_total_time="$secs" -timeout=10 -rss_limit_mb=4096 \
      -detect_leaks="$leaks" \
      -artifact_prefix="build-fuzz/crashes/$target.$cs." -print_final_stats=1 \
      "$corpus" "fuzz/corpus/$target" > "$log" 2>&1; then
    echo "ok    $target in $cs for ${secs}s: $(grep -o 'Done [0-9]* runs' "$log")"
  else
    echo "FAIL  $target in $cs (see $log)"; tail -n 30 "$log"; return 1
  fi
}
export -f run
printf '%s\0' "${runs[@]}" | xargs -0 -P 2 -I{} bash -c 'run "$@"' _ {}

#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: once in a normal build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
scripts/build.sh build -DQUOR_BUILD_BENCH=OFF
ctest --test-dir build --output-on-failure -j"$jobs"
scripts/build.sh build-asan -DQUOR_SANITIZE=ON -DQUOR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

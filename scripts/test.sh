#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Sets up, builds and runs the whole test suite: in a normal build, with AddressSanitizer and
# UndefinedBehaviorSanitizer, the thread test with ThreadSanitizer, and every fuzz target for
# QUOR_FUZZ_SECONDS (default 60; 0 skips fuzzing).
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds=${QUOR_FUZZ_SECONDS:-60}
# One installation for everything, clang for the fuzzers included.
QUOR_WITH_CLANG=$([ "$fuzz_seconds" -gt 0 ] && echo 1 || echo 0) scripts/setup.sh
jobs=$(nproc)

# The tests are asked for by name: `build` may be the tour's, configured without them, and a
# run that finds no test fails.
scripts/build.sh build -DQUOR_BUILD_TESTS=ON -DQUOR_BUILD_BENCH=OFF
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"
# The API reference: every public declaration documented, no Doxygen warning.
cmake --build build --target docs

scripts/build.sh build-asan -DQUOR_SANITIZE=ON -DQUOR_BUILD_TESTS=ON -DQUOR_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs"

cmake -S . -B build-tsan -G Ninja -DQUOR_SANITIZE_THREAD=ON -DQUOR_BUILD_TESTS=ON \
  -DQUOR_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$jobs" --target test_threads
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure --no-tests=error \
  -R '^threads'

[ "$fuzz_seconds" -gt 0 ] && scripts/fuzz.sh "$fuzz_seconds"
echo "all tests passed"

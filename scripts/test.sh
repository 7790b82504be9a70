#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Sets up, builds and runs the whole test suite: in a normal build, on the portable kernels
# alone (with the library's objects also compiled for aarch64), with AddressSanitizer and
# UndefinedBehaviorSanitizer, the thread test with ThreadSanitizer, and every fuzz target for
# QUOR_FUZZ_SECONDS (default 60; 0 skips fuzzing).
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds=${QUOR_FUZZ_SECONDS:-60}
# One installation for everything, clang for the fuzzers included.
QUOR_WITH_CLANG=$([ "$fuzz_seconds" -gt 0 ] && echo 1 || echo 0) QUOR_WITH_CROSS=1 scripts/setup.sh
jobs=$(nproc)

# The tests are asked for by name: `build` may be the tour's, configured without them, and a
# run that finds no test fails.
scripts/build.sh build -DQUOR_BUILD_TESTS=ON -DQUOR_BUILD_BENCH=OFF
# The API reference: every public declaration documented, no Doxygen warning. Built before
# the tests, so that the package test finds it in the packages.
cmake --build build --target docs
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"

# The portable kernels alone, as every target without AVX2 runs them.
scripts/build.sh build-scalar -DQUOR_SIMD=OFF -DQUOR_BUILD_TESTS=ON -DQUOR_BUILD_BENCH=OFF
ctest --test-dir build-scalar --output-on-failure --no-tests=error -j"$jobs"

# The library's objects for aarch64. ICU's headers serve every architecture; nothing is
# linked, so the host's ICU libraries only satisfy the configure step.
if command -v aarch64-linux-gnu-g++ >/dev/null; then
  icu_libs=$(pkg-config --variable=libdir icu-uc)
  cmake -S . -B build-aarch64 -G Ninja -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
    -DCMAKE_C_COMPILER=aarch64-linux-gnu-gcc -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++ \
    -DQUOR_BUILD_TESTS=OFF -DQUOR_BUILD_BENCH=OFF -DICU_UC_LIBRARY_RELEASE="$icu_libs/libicuuc.so" \
    -DICU_I18N_LIBRARY_RELEASE="$icu_libs/libicui18n.so" \
    -DICU_DATA_LIBRARY_RELEASE="$icu_libs/libicudata.so" >/dev/null
  mapfile -t objects < <(ninja -C build-aarch64 -t targets all |
    sed -n 's/^\(.*\.o\): CXX_COMPILER.*/\1/p' | grep -v '^tools/')
  ninja -C build-aarch64 "${objects[@]}"
else
  echo "aarch64 cross-compile skipped: aarch64-linux-gnu-g++ is not installed"
fi

scripts/build.sh build-asan -DQUOR_SANITIZE=ON -DQUOR_BUILD_TESTS=ON -DQUOR_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs"

cmake -S . -B build-tsan -G Ninja -DQUOR_SANITIZE_THREAD=ON -DQUOR_BUILD_TESTS=ON \
  -DQUOR_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$jobs" --target test_threads test_threads_first_use
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure --no-tests=error \
  -R '^threads'

[ "$fuzz_seconds" -gt 0 ] && scripts/fuzz.sh "$fuzz_seconds"
echo "all tests passed"

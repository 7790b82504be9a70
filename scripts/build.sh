#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# scripts/build.sh BUILD_DIR [CMAKE_OPTIONS...]: configures and builds in BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"

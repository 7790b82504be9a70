#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Sets up, builds and runs `quor tour` in the current NLS_LANG (default AMERICAN_AMERICA.AL32UTF8).
set -euo pipefail
cd "$(dirname "$0")/.."
# The setup and the build speak only when they fail.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { scripts/setup.sh && scripts/build.sh build -DQUOR_BUILD_TESTS=OFF -DQUOR_BUILD_BENCH=OFF; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
build/tools/quor/quor tour

#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Sets up, builds and runs `quor tour` in the current NLS_LANG (default AMERICAN_AMERICA.AL32UTF8).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DQUOR_BUILD_TESTS=OFF -DQUOR_BUILD_BENCH=OFF
exec build/tools/quor/quor tour

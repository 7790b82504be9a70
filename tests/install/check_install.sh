#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# check_install.sh BUILD_DIR SOURCE_DIR: installs the build, stripped, into a temporary prefix
# and builds and runs an application against it (consumer.sh).
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" --strip >/dev/null
"$source/tests/install/consumer.sh" "$source" "$work/prefix" "$work"
echo "install ok"

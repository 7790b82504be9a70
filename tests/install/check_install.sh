#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# check_install.sh BUILD_DIR SOURCE_DIR: installs the build, stripped, into a temporary
# prefix, checks the symbols the installed library exports and builds and runs an
# application against it (consumer.sh); then does the same for a static build of the
# library (BUILD_SHARED_LIBS=OFF) made from SOURCE_DIR.
set -euo pipefail
build=$1 source=$2
here=$source/tests/install
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/shared" --strip >/dev/null
installed=$(find "$work/shared" -name 'libquor.so.*.*')
"$here/check_symbols.sh" "$installed" "$build/libquor.so" "$here/exported_symbols.txt"
mkdir "$work/shared-app"
"$here/consumer.sh" "$source" "$work/shared" "$work/shared-app"

cmake -S "$source" -B "$work/static-build" -G Ninja -DBUILD_SHARED_LIBS=OFF \
  -DQUOR_BUILD_TESTS=OFF -DQUOR_BUILD_BENCH=OFF -DQUOR_BUILD_TOOL=OFF \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/static-build" >"$work/static-build.log" 2>&1 ||
  { cat "$work/static-build.log"; exit 1; }
cmake --install "$work/static-build" --prefix "$work/static" --strip >/dev/null
[ -f "$(find "$work/static" -name libquor.a)" ] && [ -z "$(find "$work/static" -name 'libquor.so*')" ]
mkdir "$work/static-app"
"$here/consumer.sh" "$source" "$work/static" "$work/static-app"
echo "install ok"

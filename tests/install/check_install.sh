#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# check_install.sh BUILD_DIR SOURCE_DIR: installs the build into a temporary prefix, then
# builds an application against it with find_package and with pkg-config, and runs both.
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$source/examples/consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
[ "$(NLS_LANG=AMERICAN_AMERICA.AL32UTF8 "$work/consumer/consumer" 'Straße')" = 6 ]
libdir=$(dirname "$(find "$work/prefix" -name quor.pc)")
PKG_CONFIG_PATH=$libdir c++ -std=c++20 "$source/examples/consumer/main.cpp" -o "$work/pc" \
  $(PKG_CONFIG_PATH=$libdir pkg-config --cflags --libs quor) -Wl,-rpath,"$(dirname "$libdir")"
[ "$(NLS_LANG=AMERICAN_AMERICA.AL32UTF8 "$work/pc" 'abc')" = 3 ]
# One version everywhere: the header, the pkg-config file and the CMake version file.
version=$(sed -n 's/^#define QUOR_VERSION_STRING "\(.*\)"$/\1/p' "$work/prefix/include/quor/version.h")
[ -n "$version" ]
[ "$(PKG_CONFIG_PATH=$libdir pkg-config --modversion quor)" = "$version" ]
grep -q "PACKAGE_VERSION \"$version\"" "$libdir/../cmake/quor/quorConfigVersion.cmake"
[ -f "$work/prefix/share/doc/quor/LICENSE" ] && [ -f "$work/prefix/share/doc/quor/CHANGELOG.md" ]
[ -x "$work/prefix/bin/quor" ]
"$work/prefix/bin/quor" length abc >/dev/null
echo "install ok"

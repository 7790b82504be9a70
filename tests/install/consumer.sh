#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# consumer.sh SOURCE_DIR PREFIX WORK_DIR: builds examples/consumer against the quor installed
# under PREFIX, shared or static, once with find_package and once with pkg-config, in
# WORK_DIR, and runs both: each counts characters, and the library attaches and detaches.
# A shared library is found under PREFIX too (LD_LIBRARY_PATH), as a moved install is.
set -euo pipefail
source=$1 prefix=$2 work=$3
pcdir=$(dirname "$(find "$prefix" -name quor.pc | head -n 1)")
libdir=$(dirname "$pcdir")
export LD_LIBRARY_PATH=$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
static=()
[ -e "$libdir/libquor.so" ] || static=(--static)

# run APP TEXT EXPECTED: the count printed, and exactly the attach and the detach trace line.
run() {
  local trace=$work/trace.$RANDOM
  [ "$(NLS_LANG=AMERICAN_AMERICA.AL32UTF8 DROM_TRACE=$trace "$1" "$2")" = "$3" ]
  [ "$(cat "$trace")" = "$(printf 'QUOR.DLL Initializing!\nQUOR.DLL Terminating!')" ]
}

cmake -S "$source/examples/consumer" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
run "$work/cmake/consumer" 'Straße' 6

c++ -std=c++20 "$source/examples/consumer/main.cpp" -o "$work/pc" \
  $(PKG_CONFIG_PATH=$pcdir pkg-config "${static[@]}" --cflags --libs quor)
run "$work/pc" 'abc' 3

# One version everywhere: the header, the pkg-config file and the CMake version file.
version=$(sed -n 's/^#define QUOR_VERSION_STRING "\(.*\)"$/\1/p' "$prefix/include/quor/version.h")
[ -n "$version" ]
[ "$(PKG_CONFIG_PATH=$pcdir pkg-config --modversion quor)" = "$version" ]
grep -q "PACKAGE_VERSION \"$version\"" "$libdir/cmake/quor/quorConfigVersion.cmake"

# What the run-time part holds besides the library.
[ -f "$prefix/share/doc/quor/LICENSE" ] && [ -f "$prefix/share/doc/quor/CHANGELOG.md" ]
[ -f "$prefix/share/quor/oracle_home/telmor/mesg/quorus.msg" ]
if [ -e "$prefix/bin/quor" ]; then "$prefix/bin/quor" length abc >/dev/null; fi

# Installed binaries carry no symbol table and no debugging information.
for f in "$libdir"/libquor.so.* "$prefix/bin/quor"; do
  [ -e "$f" ] || continue
  if readelf -S "$f" | grep -qE '\.(symtab|debug_info)'; then
    echo "$f is not stripped"
    exit 1
  fi
done

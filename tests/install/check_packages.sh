#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# check_packages.sh BUILD_DIR SOURCE_DIR: builds the Debian packages of the build, checks
# their names, contents and dependencies, unpacks them into a scratch root (dpkg -x) and
# builds and runs an application against what they installed (consumer.sh).
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/debs" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
version=$(sed -n 's/^#define QUOR_VERSION_STRING "\(.*\)"$/\1/p' "$build/include/quor/version.h")
runtime=$(ls "$work"/debs/libquor0_"$version"_*.deb)
dev=$(ls "$work"/debs/libquor-dev_"$version"_*.deb)

grep -q 'libicu' <<<"$(dpkg-deb -f "$runtime" Depends)"
grep -qF "libquor0 (= $version)" <<<"$(dpkg-deb -f "$dev" Depends)"
grep -qxF "libquor 0 libquor0 (>= $version)" <<<"$(dpkg-deb -I "$runtime" shlibs)"
runtime_files=$(dpkg-deb -c "$runtime") dev_files=$(dpkg-deb -c "$dev")
grep -qE 'usr/lib/libquor\.so\.0( |$)' <<<"$runtime_files"
grep -q 'usr/share/man/man1/quor\.1' <<<"$runtime_files"
if grep -q 'usr/include/' <<<"$runtime_files"; then echo "headers in libquor0"; exit 1; fi
grep -q 'usr/include/quor/quor\.h$' <<<"$dev_files"
if grep -q 'usr/lib/libquor\.so\.0' <<<"$dev_files"; then echo "the library in libquor-dev"; exit 1; fi

for deb in "$runtime" "$dev"; do dpkg -x "$deb" "$work/root"; done
"$source/tests/install/consumer.sh" "$source" "$work/root/usr" "$work"
echo "packages ok"

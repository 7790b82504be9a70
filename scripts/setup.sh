#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Installs what the build needs from Debian's archive, when it is not there yet.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config python3 libicu-dev libgtest-dev
  libbenchmark-dev doxygen)
[ "${QUOR_WITH_CLANG:-0}" = 1 ] && packages+=(clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi
# The cross compiler for the aarch64 check of the test command, where the archive has it; a
# machine without it skips that check.
if [ "${QUOR_WITH_CROSS:-0}" = 1 ] && ! command -v aarch64-linux-gnu-g++ >/dev/null; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y g++-aarch64-linux-gnu >/dev/null ||
    echo "setup: g++-aarch64-linux-gnu could not be installed" >&2
fi

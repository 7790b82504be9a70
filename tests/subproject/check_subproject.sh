#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# check_subproject.sh SOURCE_DIR: configures the parent project of this folder with quor taken
# in by add_subdirectory and by FetchContent; the parent's own checks fail the configuration.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for how in add_subdirectory FetchContent; do
  if ! cmake -S "$source/tests/subproject" -B "$work/$how" -DQUOR_SOURCE_DIR="$source" \
      -DQUOR_SUBPROJECT_HOW=$how > "$work/$how.log" 2>&1; then
    cat "$work/$how.log"
    exit 1
  fi
  # The parent's install holds nothing of quor's.
  if grep -rl --include=cmake_install.cmake "file(INSTALL" "$work/$how"; then
    echo "$how: quor's install rules reached the parent"
    exit 1
  fi
done
echo "subproject ok"

#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# check_symbols.sh INSTALLED_LIBRARY BUILT_LIBRARY ALLOWLIST: every symbol the installed
# library exports is in the allowlist's application interface, the symbols it requires are
# there, all in the QUOR_0 node; and the library as built (with its full symbol table) holds
# none of the test switches.
set -euo pipefail
installed=$1 built=$2 allowlist=$3
patterns=() required=()
while IFS= read -r line; do
  case $line in
    '' | '#'*) ;;
    =*) required+=("${line#=}") ;;
    *) patterns+=("$line") ;;
  esac
done <"$allowlist"

exported=$(nm -DC --defined-only "$installed" | cut -c20- | grep -v '^QUOR_0$')
status=0 count=0
while IFS= read -r symbol; do
  count=$((count + 1))
  if [[ $symbol != *@@QUOR_0 ]]; then
    echo "not in the QUOR_0 node: $symbol"
    status=1
  fi
  name=${symbol%@@QUOR_0}
  allowed=0
  for p in "${patterns[@]}"; do
    # shellcheck disable=SC2053  # the pattern is a glob
    if [[ $name == $p ]]; then allowed=1; break; fi
  done
  if [ $allowed = 0 ]; then
    echo "exported but not in the application interface: $name"
    status=1
  fi
done <<<"$exported"
for r in "${required[@]}"; do
  if ! grep -qxF "$r@@QUOR_0" <<<"$exported"; then
    echo "not exported: $r"
    status=1
  fi
done
switches=$(nm -C "$built" | grep -E 'CoreFailAllocationAfter|CoreFailNextCall|CoreWithdrawFormattingService|DromWithdrawDateContext' || true)
if [ -n "$switches" ]; then
  echo "the library holds test switches:"
  echo "$switches"
  status=1
fi
[ $status = 0 ] && echo "$count exported symbols, all in the application interface"
exit $status

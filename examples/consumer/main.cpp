// SPDX-License-Identifier: Apache-2.0
// Counts the characters of each argument in the character set of NLS_LANG.
#include <cstdio>

#include <quor/quor.h>

int main(int argc, char** argv) {
  QuorString::InitializeCoreAndNls();
  for (int i = 1; i < argc; ++i) {
    QuorString text(argv[i]);
    std::printf("%d\n", text.GetLength());
  }
  return 0;
}

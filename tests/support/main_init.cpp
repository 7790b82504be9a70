// SPDX-License-Identifier: Apache-2.0
// Test entry point for binaries that run with the NLS state initialised.
#include <gtest/gtest.h>

#include <quor/quor.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QuorString::InitializeCoreAndNls();
  return RUN_ALL_TESTS();
}

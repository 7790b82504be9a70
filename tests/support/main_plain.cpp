// SPDX-License-Identifier: Apache-2.0
// Test entry point for binaries that decide themselves when (or whether) to initialise.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: Apache-2.0
// Test entry point for binaries that decide themselves when (or whether) to initialise.
#include <gtest/gtest.h>

#include "test_support.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return quortest::RunStatus(RUN_ALL_TESTS());
}

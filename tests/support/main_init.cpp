// SPDX-License-Identifier: Apache-2.0
// Test entry point for binaries that run with the NLS state initialised.
#include <gtest/gtest.h>

#include "test_support.h"

#include <quor/quor.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QuorString::InitializeCoreAndNls();
  return quortest::RunStatus(RUN_ALL_TESTS());
}

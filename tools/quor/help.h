// SPDX-License-Identifier: Apache-2.0
// The tool's help: the list of commands, each command's options and example, its version.
#pragma once

#include <cstdio>
#include <vector>

#include "command.h"

namespace quortool {

// The options every command takes: --hex, --raw, --help.
const std::vector<Option>& CommonOptions();

void PrintHelp(std::FILE* out);
void PrintCommandHelp(const Command& command, std::FILE* out);
// The version of the library the tool runs on.
const char* LibraryVersion();

}  // namespace quortool

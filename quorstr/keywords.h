// SPDX-License-Identifier: Apache-2.0
// The database's reserved words, as the keyword test of QuorString knows them.
#pragma once

#include <cstddef>

// The reserved word that text (`bytes` bytes) spells with ASCII letters in either case, or
// null. The words are ASCII, so a text with any other byte, or longer than the longest word,
// spells none of them.
const char* QuorFindKeyword(const char* text, std::size_t bytes);

// SPDX-License-Identifier: Apache-2.0
#include "nls_test_util.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace nlstest {

// Builds the handles, globals and texts that the NLS tests share, and counts characters by walking
// a cursor to its end. The list is made once and lives until the program ends, so callers may keep
// the reference.
const std::vector<std::string>& AllCharsets() {
  static const std::vector<std::string> all = {
      "AL32UTF8",       "UTF8",         "US7ASCII",     "WE8ISO8859P1",  "WE8ISO8859P15",
      "WE8ISO8859P9",   "EE8ISO8859P2", "SE8ISO8859P3", "NEE8ISO8859P4", "CL8ISO8859P5",
      "AR8ISO8859P6",   "EL8ISO8859P7", "IW8ISO8859P8", "NE8ISO8859P10", "BLT8ISO8859P13",
      "CEL8ISO8859P14", "WE8MSWIN1252", "EE8MSWIN1250", "CL8MSWIN1251",  "EL8MSWIN1253",
      "TR8MSWIN1254",   "IW8MSWIN1255", "AR8MSWIN1256", "BLT8MSWIN1257", "VN8MSWIN1258",
      "CL8KOI8R",       "CL8KOI8U",     "TH8TISASCII",  "JA16SJIS",      "JA16SJISTILDE",
      "JA16EUC",        "JA16EUCTILDE", "ZHS16GBK",     "ZHS32GB18030",  "ZHT16BIG5",
      "ZHT16MSWIN950",  "ZHT16HKSCS",   "ZHT32EUC",     "KO16MSWIN949",  "KO16KSC5601"};
  return all;
}

lxhnd* Lang(const std::string& charset) {
  // getenv gives null when NLS_LANG is unset, which NlsLoadLanguage takes as the default language.
  if (charset.empty()) return NlsLoadLanguage(std::getenv("NLS_LANG"));
  return NlsLoadLanguage(("AMERICAN_AMERICA." + charset).c_str());
}

lxglo* Global(lxhnd* h) { return NlsCreateGlobal(h); }

TailText::TailText(std::string_view bytes, bool withNul) : size_(bytes.size()) {
  const std::size_t total = bytes.size() + (withNul ? 1 : 0);
  block_ = std::make_unique<unsigned char[]>(total == 0 ? 1 : total);
  // An empty text without a NUL gets a one-byte block and offset 1, so data() points just past the
  // block and even a one-byte read is out of bounds.
  offset_ = total == 0 ? 1 : 0;
  // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (!bytes.empty()) std::memcpy(block_.get(), bytes.data(), bytes.size());
  if (withNul) block_[bytes.size()] = 0;
}

std::size_t StepCount(lxhnd* h, const void* text, std::size_t n) {
  lxglo* g = Global(h);
  NlsCursor c;
  NlsCursorOpen(text, n, &c, h, g, 1);
  std::size_t chars = 0;
  // A character length of 0 marks the end, so it must be tested before each step.
  while (NlsCursorCharLength(&c) != 0) {
    NlsCursorNext(&c, g);
    ++chars;
  }
  return chars;
}

}  // namespace nlstest

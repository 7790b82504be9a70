// SPDX-License-Identifier: Apache-2.0
// The split finds delimiter bytes many at a time and keeps only those that start a character:
// checked against a split made one character at a time, on texts of every length up to 300
// bytes made of the set's characters whose later bytes equal delimiter bytes, malformed
// sequences and cut characters among them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Pieces of text in the bytes of the run's set: ASCII, delimiters, and characters whose later
// bytes are delimiter bytes (the backslash, digits in four-byte GB18030 forms), lone lead
// bytes and cut sequences.
std::vector<std::string> Pieces() {
  std::vector<std::string> hex = {"61", "6263", "20", "2c", "5c", "30", "3a2d"};
  const std::string cs = quortest::Charset();
  if (cs == "AL32UTF8") {
    hex.insert(hex.end(), {"c3a9", "e697a5", "f09f9880", "e6", "80", "e3805c"});
  } else if (cs == "JA16SJIS") {
    hex.insert(hex.end(), {"955c", "835c", "8140", "b1", "95", "8120"});
  } else if (cs == "ZHS16GBK") {
    hex.insert(hex.end(), {"815c", "b1ed", "a3ac", "81", "8130"});
  } else if (cs == "ZHS32GB18030") {
    hex.insert(hex.end(), {"815c", "81308130", "8139ef30", "a3ac", "81", "8130", "813081"});
  } else {
    hex.insert(hex.end(), {"e9", "80", "ff"});
  }
  std::vector<std::string> pieces;
  for (const std::string& h : hex) pieces.push_back(quortest::Bytes(h));
  return pieces;
}

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char b : bytes) hex += {kDigits[b >> 4], kDigits[b & 15]};
  return hex;
}

std::vector<std::string> Characters(const QuorString& s) {
  std::vector<std::string> chars;
  for (int i = 0; i < s.GetLength(); ++i) chars.push_back(s.Mid(i, 1).GetString());
  return chars;
}

// The switches between words and delimiter runs, found one character at a time.
std::vector<int> SwitchesOneByOne(const std::vector<std::string>& chars,
                                  const std::vector<std::string>& delimiters) {
  std::vector<int> switches;
  bool inDelimiters = true;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    bool isDelimiter = false;
    for (const std::string& d : delimiters) isDelimiter = isDelimiter || d == chars[i];
    if (isDelimiter != inDelimiters) switches.push_back(static_cast<int>(i));
    inDelimiters = isDelimiter;
  }
  return switches;
}

TEST(DelimiterScan, EveryLengthAgreesWithACharacterWalk) {
  const std::vector<std::string> pieces = Pieces();
  // The defaults are compared in vectors, more than eight distinct bytes through the table; in
  // the third set the second piece of the set's own (a character of two bytes or more, in a
  // single-byte set a high byte) is a delimiter. The fourth holds only bytes that no character
  // of any set holds after its first byte, so that the bytes alone decide the split; in the
  // defaults the backslash, and in the second set the digit, may stand inside a character.
  const std::string delimiterSets[] = {" ,-/:\\", "\\0;.!?#=+", " " + pieces[8], " ,:"};
  std::uint64_t state = 42;
  for (const std::string& delim : delimiterSets) {
    const QuorString delimString(delim.c_str());
    const std::vector<std::string> delimiters = Characters(delimString);
    for (std::size_t length = 0; length <= 300; ++length) {
      std::string bytes;
      while (bytes.size() < length) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        bytes += pieces[(state >> 33) % pieces.size()];
      }
      bytes.resize(length);
      SCOPED_TRACE("delimiters " + Hex(delim) + ", text " + Hex(bytes));
      const QuorString text(bytes.c_str());
      const std::vector<std::string> chars = Characters(text);
      std::vector<int> expected = SwitchesOneByOne(chars, delimiters);

      std::vector<int> bounds(chars.size() + 2);
      const int count = QuorSplitString::SplitString(text, delimString, bounds.data(),
                                                     static_cast<int>(bounds.size()));
      ASSERT_EQ(count, static_cast<int>(expected.size()) + 1);
      bounds.resize(expected.size());
      ASSERT_EQ(bounds, expected);

      QuorSplitString words(text);
      words.SetDelim(delimString);
      expected.push_back(static_cast<int>(chars.size()));
      for (std::size_t k = 0; k + 1 < expected.size(); ++k) {
        std::string piece;
        for (int i = expected[k]; i < expected[k + 1]; ++i) piece += chars[i];
        ASSERT_EQ(quortest::Text(words.GetSubString(static_cast<int>(k))), piece) << k;
      }
      ASSERT_EQ(words.NumWords(), static_cast<int>(expected.size()) / 2);
    }
  }
}

}  // namespace

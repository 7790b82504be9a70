// SPDX-License-Identifier: Apache-2.0
// The bytes said never to follow a character's first byte are found nowhere else: probed in
// every place after the first byte of sequences of up to four bytes led by each lead byte of
// the set, beside bytes from every range the sets' forms take.
#include <gtest/gtest.h>

#include <string>

#include <quor/nls/nls.h>

#include "test_support.h"

namespace {

TEST(FollowingBytes, OnlyTheBytesThatMayFollowStandInsideACharacter) {
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  lxglo* g = NlsCreateGlobal(h);
  const std::uint16_t* classes = NlsClassTable(g);
  const unsigned char fillers[] = {0x30, 0x39, 0x40, 0x7E, 0x80, 0x81, 0x8E,
                                   0x90, 0xA1, 0xBF, 0xC3, 0xE3, 0xF0, 0xFE};
  for (unsigned lead = 1; lead < 256; ++lead) {
    if ((classes[lead] & kNlsLeadMask) == 0) continue;
    for (unsigned b = 1; b < 256; ++b) {
      const bool may = NlsMayFollowFirstByte(h, static_cast<unsigned char>(b));
      for (std::size_t place = 1; place < 4; ++place) {
        for (unsigned char f : fillers) {
          for (unsigned char f2 : fillers) {
            unsigned char bytes[5] = {static_cast<unsigned char>(lead), f, f, f2, 0};
            bytes[place] = static_cast<unsigned char>(b);
            NlsCursor c;
            NlsCursorOpen(bytes, 4, &c, h, g, 1);
            if (NlsCursorCharLength(&c) > place) {
              ASSERT_TRUE(may) << std::hex << "byte " << b << " in a character led by " << lead;
            }
          }
        }
      }
    }
  }
}

TEST(FollowingBytes, AsciiFollowsOnlyWhereTheSetTakesItIn) {
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  const std::string cs = quortest::Charset();
  const bool multiByte = (NlsHandleFlags(h) & kNlsSingleByteFlag) == 0;
  for (unsigned b = 1; b < 256; ++b) {
    SCOPED_TRACE(b);
    const bool may = NlsMayFollowFirstByte(h, static_cast<unsigned char>(b));
    if (!multiByte) {
      EXPECT_FALSE(may);
    } else if (b >= 0x80) {
      EXPECT_TRUE(may);
    } else if (cs == "AL32UTF8") {
      EXPECT_FALSE(may);
    }
  }
  if (cs == "JA16SJIS" || cs == "ZHS16GBK" || cs == "ZHS32GB18030") {
    EXPECT_TRUE(NlsMayFollowFirstByte(h, '\\'));
    EXPECT_FALSE(NlsMayFollowFirstByte(h, ' '));
    EXPECT_EQ(NlsMayFollowFirstByte(h, '0'), cs == "ZHS32GB18030");
  }
}

}  // namespace

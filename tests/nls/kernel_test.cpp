// SPDX-License-Identifier: Apache-2.0
// The block kernels behind counts, walks and spans: short texts, plain ASCII, every length a
// block's end can fall on and every alignment, and GB18030's four-byte forms wherever they fall in
// a block, all agree with stepping a cursor one character at a time.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernels/generic/utf8_tables.h"
#include "kernels/kernels.h"
#include "nls_test_util.h"
#include "test_support.h"

namespace {

using nlstest::Hex;

// The offsets at which the characters of text start, as a cursor steps them, with the end.
std::vector<std::size_t> Starts(lxhnd* h, const std::string& text) {
  return quortest::StepOffsets(h, nlstest::Global(h), text.data(), text.size());
}

// Bytes `alignment` bytes into an allocation (which new[] aligns to 16) that ends with them
// (or with the NUL after them, when asked): a read past them is a sanitizer's fault.
class Placed {
 public:
  Placed(const std::string& bytes, std::size_t alignment, bool withNul)
      : block_(std::make_unique<unsigned char[]>(alignment + bytes.size() + (withNul ? 1 : 0))),
        text_(block_.get() + alignment) {
    std::memcpy(text_, bytes.data(), bytes.size());
    if (withNul) text_[bytes.size()] = 0;
  }
  const char* c_str() const { return reinterpret_cast<const char*>(text_); }

 private:
  std::unique_ptr<unsigned char[]> block_;
  unsigned char* text_;
};

// The bytes of a batch of blocks, which the double-byte count classifies before it counts them
// and which tells it how to read the next.
constexpr std::size_t kBatchBytes = 8192;

// Every length up to this many bytes is counted: past two of the UTF-8 count's groups and
// several of the double-byte count's blocks.
constexpr std::size_t kLongest = 2 * quornls::utf8::kGroup + 40;

// Texts of kLongest bytes or more in each set: plain ASCII, the set's own letters and faults.
std::vector<std::string> Texts(lxhnd* h) {
  const char* samples[] = {
      "plain ASCII words, with punctuation/and-delimiters: here\\there 0123456789 ",
      "日本語のテキスト, naïve café ソ表\\~ 😀 中文文本 한국어 Привет ",
  };
  std::vector<std::string> out;
  for (const char* s : samples) {
    std::string enc, text;
    NlsFromUtf8(h, s, enc);
    while (text.size() < kLongest + 20) text += enc;
    out.push_back(text);
  }
  // A fault every few characters: lone lead bytes, cut sequences, stray continuations.
  std::string faulty = out.back();
  for (std::size_t at = 7; at < faulty.size(); at += 37) faulty[at] = '\x81';
  for (std::size_t at = 20; at < faulty.size(); at += 53) faulty[at] = '\xe6';
  out.push_back(faulty);
  return out;
}

TEST(Kernels, EveryLengthAndAlignmentAgreesWithStepping) {
  for (const char* cs : {"AL32UTF8", "JA16SJIS", "ZHS16GBK", "ZHS32GB18030", "ZHT16BIG5",
                         "KO16MSWIN949", "KO16KSC5601"}) {
    SCOPED_TRACE(cs);
    lxhnd* h = nlstest::Lang(cs);
    lxglo* g = nlstest::Global(h);
    for (const std::string& text : Texts(h)) {
      const std::vector<std::size_t> whole = Starts(h, text);
      for (std::size_t n = 0; n <= kLongest; ++n) {
        const std::string prefix = text.substr(0, n);
        const std::size_t chars = Starts(h, prefix).size() - 1;
        // The characters of the whole text that start within the prefix.
        const std::size_t within = std::lower_bound(whole.begin(), whole.end(), n) - whole.begin();
        for (std::size_t alignment = 0; alignment < 32; ++alignment) {
          SCOPED_TRACE(testing::Message() << "n " << n << " alignment " << alignment);
          const Placed counted(prefix, alignment, false);
          ASSERT_EQ(NlsBytesToChars(counted.c_str(), n, h, g), chars);
          const Placed spanned(text, alignment, true);
          ASSERT_EQ(NlsCharsToBytes(spanned.c_str(), within, h, g), whole[within]);
          // A walk to n inside the text, whose bytes after n may finish a character.
          NlsCursor c;
          NlsCursorOpen(spanned.c_str(), text.size(), &c, h, g, 1);
          ASSERT_EQ(NlsCursorAdvance(&c, n, g), within);
          ASSERT_EQ(c.pos, whole[within]);
        }
      }
    }
  }
}

// A NUL ends the count before it: wherever it falls among the last bytes of a text read at
// once (64 bytes or fewer) or in the last two blocks of a longer one, whose last block is read
// where the text's last 64 bytes stand; and anywhere in a text of several blocks, whose batch
// of blocks that holds it is then classified again up to the block that holds it.
TEST(Kernels, NulEndsTheCount) {
  for (const char* cs : {"AL32UTF8", "JA16SJIS", "ZHS16GBK", "ZHS32GB18030"}) {
    SCOPED_TRACE(cs);
    lxhnd* h = nlstest::Lang(cs);
    lxglo* g = nlstest::Global(h);
    for (const std::string& text : Texts(h)) {
      std::vector<std::size_t> lengths(200);
      std::iota(lengths.begin(), lengths.end(), 1);
      lengths.push_back(text.size());
      for (const std::size_t n : lengths) {
        const std::size_t first = n == text.size() || n <= 130 ? 0 : n - 130;
        for (std::size_t nul = first; nul < n; ++nul) {
          SCOPED_TRACE(testing::Message() << "n " << n << " NUL at " << nul);
          std::string prefix = text.substr(0, n);
          prefix[nul] = '\0';
          const Placed counted(prefix, 0, false);
          ASSERT_EQ(NlsBytesToChars(counted.c_str(), n, h, g),
                    nlstest::StepCount(h, prefix.data(), nul));
        }
      }
    }
  }
}

// A UTF-8 text that ends in a lead byte after a sequence it cuts short: the count may take
// the bytes before the lead byte only if they hold whole characters.
TEST(Kernels, Utf8SequencesCutShortBeforeTheLastByte) {
  lxhnd* h = nlstest::Lang("AL32UTF8");
  lxglo* g = nlstest::Global(h);
  const char* endings[] = {"e3 81 e6", "f0 9f 98 e6", "f0 9f e6", "e3 e6", "c3 f0", "e3 81 00"};
  for (const char* ending : endings) {
    for (std::size_t n = 3; n <= kLongest; ++n) {
      SCOPED_TRACE(testing::Message() << ending << " n " << n);
      std::string text;
      while (text.size() < n)
        text +=
            "\xe6\x97\xa5"
            "a";
      const std::string tail = Hex(ending);
      if (n < tail.size()) continue;
      text.resize(n - tail.size());
      text += tail;
      nlstest::TailText counted(text);
      ASSERT_EQ(NlsBytesToChars(counted.c_str(), n, h, g), nlstest::StepCount(h, text.data(), n));
    }
  }
}

// A UTF-8 sequence cut short where a group of bytes ends, after whole characters, and plain
// ASCII after it: the plain bytes still end the sequence, every byte of which is then a
// character of its own.
TEST(Kernels, Utf8SequencesCutShortBeforePlainText) {
  lxhnd* h = nlstest::Lang("AL32UTF8");
  lxglo* g = nlstest::Global(h);
  for (const char* cut : {"e3 81", "f0 9f 98", "f0 9f", "e3", "c3"}) {
    const std::string bytes = Hex(cut);
    for (std::size_t end = quornls::utf8::kGroup - 8; end <= quornls::utf8::kGroup + 8; ++end) {
      SCOPED_TRACE(testing::Message() << cut << " ending at " << end);
      std::string text = "\xe6\x97\xa5";
      text.append(end - bytes.size() - text.size(), 'a');
      text += bytes;
      text.append(3 * quornls::utf8::kGroup - end, 'a');
      nlstest::TailText counted(text);
      ASSERT_EQ(NlsBytesToChars(counted.c_str(), text.size(), h, g),
                nlstest::StepCount(h, text.data(), text.size()));
    }
  }
}

// GB18030's four-byte forms (lead, digit, lead, digit) among two-byte characters, digits
// after lead bytes and ASCII, at every offset across two blocks: both parities of the pair
// runs before them, forms that chain, and forms cut by the end of what is counted.
TEST(Kernels, Gb18030FourByteFormsAtEveryOffset) {
  lxhnd* h = nlstest::Lang("ZHS32GB18030");
  lxglo* g = nlstest::Global(h);
  std::string base;
  while (base.size() < 200) base += Hex("d6 d0 b9 fa 31 32 41 81 40 20 d6 31 fe fe");
  const char* forms[] = {
      "81 30 81 30",              // one form
      "81 30 81 30 81 30 81 30",  // two forms
      "81 30 81 30 81 30",        // a form, then a lead byte and a digit
      "d6 30 81 39 d6",           // a form, then a lead byte alone
      "81 30 20 30",              // no form: the third byte leads nothing
      "81 81 30 81 30",           // a pair, then a digit where a form would be
  };
  for (const char* form : forms) {
    for (std::size_t at = 0; at <= 140; ++at) {
      SCOPED_TRACE(testing::Message() << form << " at " << at);
      std::string text = base;
      text.insert(at, Hex(form));
      const std::vector<std::size_t> starts = Starts(h, text);
      for (std::size_t n :
           {text.size(), text.size() - 1, text.size() - 2, text.size() - 3, at + 1, at + 2, at + 3,
            at + 4, std::size_t{64}, std::size_t{67}, std::size_t{131}}) {
        const std::string prefix = text.substr(0, n);
        nlstest::TailText counted(prefix);
        ASSERT_EQ(NlsBytesToChars(counted.c_str(), n, h, g),
                  nlstest::StepCount(h, prefix.data(), n))
            << "n " << n;
      }
      nlstest::TailText spanned(text, true);
      for (std::size_t k = 0; k < starts.size(); k += 7) {
        ASSERT_EQ(NlsCharsToBytes(spanned.c_str(), k, h, g), starts[k]) << "k " << k;
      }
    }
  }
}

// A two-byte character whose trail byte is ASCII ('A'), at every offset around the end of
// a batch of blocks (8 KiB), before plain ASCII: blocks of plain ASCII where a batch would
// start are counted without a look at their bytes, but the first of them may finish the pair
// before it.
TEST(Kernels, PairsEndingInPlainBlocks) {
  for (const char* cs : {"JA16SJIS", "ZHS16GBK", "ZHS32GB18030", "ZHT16BIG5", "KO16MSWIN949"}) {
    lxhnd* h = nlstest::Lang(cs);
    lxglo* g = nlstest::Global(h);
    std::string two;
    ASSERT_TRUE(NlsFromUtf8(h, "中文", two)) << cs;
    for (std::size_t at = kBatchBytes - 70; at <= kBatchBytes + 70; ++at) {
      SCOPED_TRACE(testing::Message() << cs << " at " << at);
      std::string text;
      while (text.size() < at) text += two;
      text.resize(at, 'x');
      text +=
          "\x81"
          "A";
      text.append(600, 'a');
      nlstest::TailText counted(text);
      ASSERT_EQ(NlsBytesToChars(counted.c_str(), text.size(), h, g),
                nlstest::StepCount(h, text.data(), text.size()));
    }
  }
}

// Long GB18030 texts, whose count looks at what one batch of blocks (8 KiB) held to choose how
// it reads the next: after a batch without forms, a lead byte before any byte that is no trail
// is a candidate, checked against the digits; after one full of them (Korean), the digits are
// read with every block. Forms and look-alikes go in at every offset of the next batch's first
// blocks, some taken four blocks at a time and some one at a time.
TEST(Kernels, Gb18030FormsAfterABatchWithAndWithoutThem) {
  lxhnd* h = nlstest::Lang("ZHS32GB18030");
  lxglo* g = nlstest::Global(h);
  const char* pieces[] = {
      "81 30 81 30",  // a form
      "81 20 81 20",  // lead bytes before blanks: no form
      "81 30 81 20",
      "81 20 81 30",
      "81 30 81 30 81 30 81 30 81 30",  // a chain of forms, and a lead byte and a digit after it
      "d6 30 81 39 d6",                 // a form, then a lead byte alone
  };
  for (const char* before : {"日本語の文章は、漢字と仮名", "한국어 텍스트 "}) {
    std::string lead, base;
    NlsFromUtf8(h, before, lead);
    while (base.size() < kBatchBytes + 800) base += lead;
    for (const char* piece : pieces) {
      for (std::size_t at = 0; at < 300; ++at) {
        SCOPED_TRACE(testing::Message() << before << " then " << piece << " at " << at);
        std::string text = base;
        text.insert(kBatchBytes + at, Hex(piece));
        // 7 blocks in the second batch: four of them taken at once, three one at a time.
        for (std::size_t n : {text.size(), kBatchBytes + 520}) {
          nlstest::TailText counted(std::string_view(text).substr(0, n));
          ASSERT_EQ(NlsBytesToChars(counted.c_str(), n, h, g),
                    nlstest::StepCount(h, text.data(), n))
              << "n " << n;
        }
      }
    }
  }
}

// Long texts of two-byte characters only, where every block is one run of bytes that may pair
// and the count carries from block to block, with one character of another length put in at
// every offset of a batch of blocks: the parity of everything after it changes there.
TEST(Kernels, LongRunsOfPairsCarryAcrossEveryBlock) {
  struct Case {
    const char* cs;
    const char* inserted;
    int times;
  };
  const Case cases[] = {
      {"JA16SJIS", "61", 1},
      {"JA16SJIS", "81", 1},
      {"ZHS16GBK", "61", 1},
      {"ZHS16GBK", "81 7f", 1},
      {"ZHT16BIG5", "61", 1},
      {"ZHT16BIG5", "a4 85", 1},
      {"ZHS32GB18030", "61", 1},
      {"ZHS32GB18030", "81 30 81 30", 1},
      {"ZHS32GB18030", "81 30", 5},
      // A chain of forms through two whole blocks, which carries a form from each to the next.
      {"ZHS32GB18030", "81 30", 70},
  };
  for (const Case& c : cases) {
    lxhnd* h = nlstest::Lang(c.cs);
    lxglo* g = nlstest::Global(h);
    std::string base, chars, inserted;
    NlsFromUtf8(h, "中文文本日本語", chars);
    while (base.size() < 1400) base += chars;
    for (int i = 0; i < c.times; ++i) inserted += Hex(c.inserted);
    for (std::size_t at = 0; at <= 640; ++at) {
      SCOPED_TRACE(testing::Message()
                   << c.cs << " " << c.inserted << " x" << c.times << " at " << at);
      std::string text = base;
      text.insert(at, inserted);
      for (std::size_t n : {text.size(), at + 700}) {
        nlstest::TailText counted(std::string_view(text).substr(0, n));
        ASSERT_EQ(NlsBytesToChars(counted.c_str(), n, h, g), nlstest::StepCount(h, text.data(), n))
            << "n " << n;
      }
    }
  }
}

// QUOR_KERNELS rules out the instruction sets wider than the one it names (the tests run once
// more under each).
TEST(Kernels, TheSettingRulesOutWiderSets) {
  const std::vector<std::string> narrowToWide = {"scalar", "avx2", "avx512"};
  const auto rank = [&](const std::string& name) {
    return std::find(narrowToWide.begin(), narrowToWide.end(), name) - narrowToWide.begin();
  };
  const std::string chosen = quornls::Kernels().name;
  ASSERT_LT(rank(chosen), 3) << chosen;
  const char* asked = std::getenv("QUOR_KERNELS");
  if (asked != nullptr && rank(asked) < 3) {
    EXPECT_LE(rank(chosen), rank(asked)) << asked;
  }
}

}  // namespace

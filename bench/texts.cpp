// SPDX-License-Identifier: Apache-2.0
#include "texts.h"

#include <cstring>
#include <map>
#include <string_view>
#include <vector>

#include <quor/nls/nls.h>
#include <quor/quor.h>

namespace quorbench {
namespace {

// The search benchmarks rest on these samples: '#' must stay out of them and '/' must occur once
// in each. The blank at the end keeps words apart when Text repeats a sample.
constexpr std::string_view kJapanese =
    "日本語の文章は、漢字と仮名を組み合わせて書かれます。 東京都 大阪府 京都市、"
    "データベース/表:索引 ソフトウェア\\開発 ";
constexpr std::string_view kWestern =
    "Déjà vu, naïve café: the façade of Zürich/Genève-Bordeaux \\ crème brûlée "
    "señor Ångström, Straße über Köln ";
constexpr std::string_view kMixed =
    "Unicode text: Grüße, Привет мир, Καλημέρα, 日本語のテキスト, 中文文本, "
    "한국어 텍스트 - emoji 😀/ok\\done ";

// The first of the samples that the set of the run holds, in its bytes.
std::string FirstSample(std::initializer_list<std::string_view> samples) {
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  std::string out;
  // The order of the list is the preference, and the ASCII line serves when no sample converts.
  for (std::string_view s : samples) {
    if (NlsFromUtf8(h, s, out)) return out;
  }
  return "plain ASCII words, with punctuation/and-delimiters: here\\there ";
}

std::string Sample() { return FirstSample({kMixed, kJapanese, kWestern}); }

// The sample's words, each with the blank that ends it.
std::vector<std::string> Words(const std::string& sample) {
  std::vector<std::string> words;
  std::size_t from = 0;
  for (std::size_t blank; (blank = sample.find(' ', from)) != std::string::npos; from = blank + 1) {
    words.push_back(sample.substr(from, blank + 1 - from));
  }
  // A last word without a blank gets one, so that words can be joined in any order without running
  // together.
  if (from < sample.size()) words.push_back(sample.substr(from) + ' ');
  return words;
}

// A text of exactly `bytes` bytes of the words in an order drawn from `seed`.
std::string Shuffled(const std::vector<std::string>& words, std::size_t bytes, std::uint64_t seed) {
  // The + 1 makes seed 0 start from 1: the xorshift steps below would keep a zero state at zero
  // for ever.
  std::uint64_t state = seed * 0x9E3779B97F4A7C15ull + 1;
  std::string text;
  while (text.size() < bytes) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    const std::string& word = words[state % words.size()];
    // The first word that does not fit ends the text, even if a shorter one would: with 1020 of
    // 1024 bytes used, a 6-byte word leaves four blanks.
    if (text.size() + word.size() > bytes) break;
    text += word;
  }
  text.resize(bytes, ' ');
  return text;
}

}  // namespace

std::string ShuffledText(std::size_t bytes, std::uint64_t seed, bool ascii) {
  return Shuffled(
      Words(ascii ? "plain ASCII words, with punctuation/and-delimiters: here\\there 42 "
                  : Sample()),
      bytes, seed);
}

const std::vector<std::string>& JapaneseCopies(std::size_t bytes, std::size_t copies) {
  static std::map<std::size_t, std::vector<std::string>> made;
  // Keys stay distinct while copies is below 1000: 1024 bytes and 8 copies give 1024008. A map
  // does not move its elements, so references returned earlier stay valid.
  std::vector<std::string>& texts = made[bytes * 1000 + copies];
  if (texts.empty()) {
    const std::vector<std::string> words = Words(FirstSample({kJapanese, kWestern}));
    for (std::size_t i = 0; i < copies; ++i) texts.push_back(Shuffled(words, bytes, i + 1));
  }
  return texts;
}

const std::vector<std::string>& ShuffledCopies(std::size_t bytes, std::size_t copies, bool ascii,
                                               const char* tail, bool middle) {
  static std::map<std::string, std::vector<std::string>> made;
  const std::string key = std::to_string(bytes) + '/' + std::to_string(copies) + '/' +
                          (ascii ? "a" : "t") + (middle ? "m" : "e") + '/' + tail;
  std::vector<std::string>& texts = made[key];
  if (texts.empty()) {
    // The tail comes out of the byte budget and must not exceed it. A 6-byte tail in the middle of
    // 1024 bytes leaves 1018, 509 on each side. The second part's seeds start after those of the
    // first, so the parts differ.
    const std::size_t rest = bytes - std::strlen(tail);
    const std::size_t after = middle ? rest / 2 : 0;
    for (std::size_t i = 0; i < copies; ++i) {
      texts.push_back(ShuffledText(rest - after, i + 1, ascii) + tail +
                      ShuffledText(after, i + 1 + copies, ascii));
    }
  }
  return texts;
}

const std::string& Text(std::size_t bytes) {
  // Keyed by size alone, so the character set must stay the same for the whole run.
  static std::map<std::size_t, std::string> texts;
  auto found = texts.find(bytes);
  if (found != texts.end()) return found->second;
  const std::string sample = Sample();
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  lxglo* g = DromCoreUtility::GetGlobalContextPtr();
  std::string text;
  while (text.size() + sample.size() <= bytes) text += sample;
  // Fill the rest with whole characters of the sample, then blanks.
  std::size_t chars = NlsBytesToChars(sample.c_str(), sample.size(), h, g);
  std::size_t lo = 0, hi = chars;
  while (lo < hi) {
    // Looks for the most characters that fit. Rounding up lets lo = mid advance when hi is lo + 1.
    // With the 63-byte ASCII line and 1024 bytes, 16 repeats make 1008 and the search ends at 16
    // characters.
    std::size_t mid = (lo + hi + 1) / 2;
    if (text.size() + NlsCharsToBytes(sample.c_str(), mid, h, g) <= bytes)
      lo = mid;
    else
      hi = mid - 1;
  }
  text.append(sample, 0, NlsCharsToBytes(sample.c_str(), lo, h, g));
  text.resize(bytes, ' ');
  return texts.emplace(bytes, std::move(text)).first->second;
}

const std::array<std::uint8_t, 256>& LeadLengths() {
  static const std::array<std::uint8_t, 256> lengths = [] {
    std::array<std::uint8_t, 256> out;
    // Bytes that start no character in the sample keep 1, so a loop stepping by this table moves
    // on at each byte.
    out.fill(1);
    lxhnd* h = DromCoreUtility::GetOracleLanguageID();
    lxglo* g = DromCoreUtility::GetGlobalContextPtr();
    const std::string sample = Sample();
    for (std::size_t i = 0; i < sample.size();) {
      const std::size_t n = NlsCharsToBytes(sample.c_str() + i, 1, h, g);
      out[static_cast<unsigned char>(sample[i])] = static_cast<std::uint8_t>(n);
      i += n;
    }
    return out;
  }();
  return lengths;
}

std::size_t CountedChars(const std::string& text) {
  const std::array<std::uint8_t, 256>& lengths = LeadLengths();
  std::size_t chars = 0;
  // Each step counts one character, even if the last one carries i past the end.
  for (std::size_t i = 0; i < text.size(); ++chars) {
    i += lengths[static_cast<unsigned char>(text[i])];
  }
  return chars;
}

}  // namespace quorbench

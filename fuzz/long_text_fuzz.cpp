// SPDX-License-Identifier: Apache-2.0
// Texts past 64 KiB, the byte limit the original cursors carried: a fuzzed unit repeated past
// 65,535 bytes, with a fuzzed tail, and the operations that cut, search, edit, split and
// archive it near and beyond that offset, each checked against the text it came from.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>

#include "fuzz_support.h"

using quorfuzz::Check;
using quorfuzz::View;

namespace {

constexpr std::size_t kOldLimit = 65535;

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// Whether a character of the text starts at byte offset `at`, as a cursor walk finds them.
bool StartsCharacter(std::string_view text, std::size_t at) {
  NlsCursor c;
  lxglo* g = DromCoreUtility::GetGlobalContextPtr();
  NlsCursorOpen(text.data(), text.size(), &c, DromCoreUtility::GetOracleLanguageID(), g, 1);
  while (c.pos < at && NlsCursorCharLength(&c) != 0) NlsCursorNext(&c, g);
  return c.pos == at;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  std::string unit = in.ConsumeRandomLengthString(48).c_str();  // no NUL inside
  if (unit.empty()) unit = "a";
  const std::size_t extra = in.ConsumeIntegralInRange<std::size_t>(0, kOldLimit);
  const std::string tail = in.ConsumeRandomLengthString(32).c_str();
  std::string bytes;
  while (bytes.size() <= kOldLimit + extra) bytes += unit;
  bytes += tail;
  const QuorString s(bytes.c_str());
  const std::string_view text = View(s);
  Check(text.size() == bytes.size(), "the text keeps every byte");

  const int n = s.GetLength();
  Check(static_cast<std::size_t>(n) == quorfuzz::ReferenceCount(text), "GetLength");
  // Characters around the old limit, by position and by piece.
  const int near = static_cast<int>(std::min<std::size_t>(n, kOldLimit)) - 2;
  const int first = in.ConsumeIntegralInRange(std::max(near - 64, 0), n);
  const int count = in.ConsumeIntegralInRange(0, 200);
  const QuorString mid = s.Mid(first, count);
  Check(Contains(text, View(mid)), "Mid is a piece of the text");
  Check(mid.GetLength() == std::min(count, n - first), "Mid counts its characters");
  Check(View(s.Left(first)) == text.substr(0, s.Left(first).GetByteLength()), "Left");
  const QuorString right = s.Right(n - first);
  Check(View(s.Left(first)).size() + View(right).size() == text.size(), "Left and Right");
  if (first < n) Check(View(s.GetAt(first)) == View(s.Mid(first, 1)), "GetAt agrees with Mid");

  // A needle that occurs only at the end, past the old limit, where it starts a character:
  // the units' last byte may instead lead a character that the tail's first byte ends.
  const std::size_t head = text.size() - tail.size();
  const bool tailStartsACharacter = StartsCharacter(text, head);
  if (!tail.empty() && tailStartsACharacter && text.find(tail) == head) {
    const int at = s.Find(tail.c_str());
    Check(at >= 0 && View(s.Mid(at)) == tail, "Find past the old limit");
    Check(s.ReverseFind(tail.c_str()) == at, "ReverseFind past the old limit");
  }
  Check(s.ReverseFind(unit.c_str()) >= s.Find(unit.c_str()), "ReverseFind after Find");

  // Edits past the limit: appends, one of them of the text's own bytes, and a replacement.
  QuorString grown(s);
  grown += grown.GetString() + text.size() / 2;
  Check(View(grown).size() == text.size() + (text.size() - text.size() / 2), "+= of itself");
  QuorString set(s);
  const int pos = in.ConsumeIntegralInRange(0, n);
  set.SetAt(pos, "#");
  Check(set.GetLength() == n, "SetAt keeps the length");
  QuorString upper(s);
  upper.MakeUpper();
  Check(static_cast<std::size_t>(upper.GetLength()) == quorfuzz::ReferenceCount(View(upper)),
        "MakeUpper length");

  QuorSplitString words(s);
  const int w = words.NumWords();
  if (w > 0) {
    const QuorString last = words.GetWord(w - 1);
    Check(Contains(text, View(last)), "the last word is a piece");
    words.SetWord(w - 1, words);  // the last word replaced by the whole text
    Check(View(words).size() == 2 * text.size() - View(last).size(),
          "SetWord of the text itself keeps its bytes");
  }
  Check(View(quortest::ArchiveRoundTrip(s)) == text, "archive round trip");
  return 0;
}

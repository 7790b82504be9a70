// SPDX-License-Identifier: Apache-2.0
// Every QuorString and QuorSplitString operation on arbitrary bytes with arbitrary arguments,
// checking what can be checked: lengths against a plain cursor count, pieces against the text
// they came from, archive round trips, the symmetry of comparisons.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <string>
#include <utility>

#include "fuzz_support.h"

using quorfuzz::Check;
using quorfuzz::View;

namespace {

// An empty piece is found at offset 0, so an empty result passes this test.
bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// Reduces a comparison result to -1, 0 or 1, so that two results can be matched by direction
// whatever their size: -7 gives 0 - 1 = -1.
int Sign(int v) { return (v > 0) - (v < 0); }

// The length of a string edited in place: it was measured (and kept) before the edit, and
// must be measured again after it.
void CheckLength(const QuorString& s, const char* what) {
  Check(static_cast<std::size_t>(s.GetLength()) == quorfuzz::ReferenceCount(View(s)), what);
}

void CheckPieces(const QuorString& s, FuzzedDataProvider& in) {
  const std::string_view text = View(s);
  const int n = s.GetLength();
  Check(static_cast<std::size_t>(n) == quorfuzz::ReferenceCount(text), "GetLength");
  Check(s.GetByteLength() == static_cast<int>(text.size()), "GetByteLength");

  // Both arguments can fall up to three outside the text: with five characters they run from -3 to
  // 8.
  const int first = in.ConsumeIntegralInRange(-3, n + 3);
  const int count = in.ConsumeIntegralInRange(-3, n + 3);
  const QuorString mid = s.Mid(first, count);
  Check(Contains(text, View(mid)), "Mid is a piece of the text");
  // Only an upper bound, since the text may end before count characters are taken. A negative
  // count must give an empty piece.
  Check(mid.GetLength() <= (count < 0 ? 0 : count), "Mid length");
  const QuorString left = s.Left(count);
  Check(text.substr(0, left.GetByteLength()) == View(left), "Left is a prefix");
  const QuorString right = s.Right(count);
  // The size test has to come first: with a longer result the unsigned subtraction below would
  // wrap and substr would throw.
  Check(text.size() >= View(right).size() &&
            text.substr(text.size() - View(right).size()) == View(right),
        "Right is a suffix");
  const QuorString at = s.GetAt(first);
  Check(at.GetLength() == (first >= 0 && first < n ? 1 : 0), "GetAt gives one character");
  if (first >= 0 && first < n) Check(View(s.Mid(first, 1)) == View(at), "GetAt agrees with Mid");

  // The needle and the set are NUL-terminated texts.
  const std::string needle = in.ConsumeRandomLengthString(8).c_str();
  // Cutting at the first NUL can leave the needle empty, and an empty needle has no position to
  // check.
  if (!needle.empty()) {
    const int found = s.Find(needle.c_str());
    const int last = s.ReverseFind(needle.c_str());
    Check((found < 0) == (last < 0), "Find and ReverseFind agree on absence");
    if (found >= 0) {
      // Positions are in characters and the needle is in bytes, so Mid turns the position back
      // into text and the needle's bytes are compared at its start.
      Check(View(s.Mid(found)).substr(0, needle.size()) == needle, "Find position",
            "found " + std::to_string(found) + " of " + std::to_string(n) + " text " +
                quorfuzz::Hex(text) + " needle " + quorfuzz::Hex(needle));
      Check(last >= found, "ReverseFind after Find");
      Check(View(s.Mid(last)).substr(0, needle.size()) == needle, "ReverseFind position");
    }
  }
  const char ch = static_cast<char>(in.ConsumeIntegral<unsigned char>());
  const int pos = s.Find(ch);
  // A hit must be a character made of this one byte alone, so a byte inside a longer character
  // does not count. A zero byte must not be found, as a view ends before it.
  if (pos >= 0)
    Check(View(s.GetAt(pos)) == std::string(1, ch), "Find(char) position",
          "found " + std::to_string(pos) + " of " + std::to_string(n) + " text " +
              quorfuzz::Hex(text) + " char " + quorfuzz::Hex(std::string(1, ch)));
  Check(s.ReverseFind(ch) >= pos, "ReverseFind(char) after Find(char)");
  const std::string set = in.ConsumeRandomLengthString(6).c_str();
  const int one = s.FindOneOf(set.c_str());
  // A miss is negative and passes. In an empty text n is 0, so position 0 would already fail.
  Check(one < n, "FindOneOf range");
  Check(text.substr(0, s.SpanIncluding(set.c_str()).GetByteLength()) ==
            View(s.SpanIncluding(set.c_str())),
        "SpanIncluding is a prefix");
  const QuorString excl = s.SpanExcluding(set.c_str());
  Check(text.substr(0, excl.GetByteLength()) == View(excl), "SpanExcluding is a prefix");
}

// Runs the editing calls on copies, so that s stays the text they are compared with. Results of
// the conversions and classifications are mostly dropped: those calls only have to return.
void Edit(QuorString s, FuzzedDataProvider& in) {
  const std::string_view before = View(s);
  const std::string original(before);
  QuorString trimmed(s);
  // Called for its effect alone: the count is kept before the edit, so a stale one shows up in
  // CheckLength. A text of two letters between two spaces counts 4 here and must count 2 once
  // trimmed.
  trimmed.GetLength();
  trimmed.TrimLeft();
  trimmed.TrimRight();
  Check(Contains(original, View(trimmed)), "trimmed text is a piece");
  CheckLength(trimmed, "length after trimming");
  QuorString upper(s), lower(s);
  upper.GetLength();
  lower.GetLength();
  upper.MakeUpper();
  lower.MakeLower();
  CheckLength(upper, "length after MakeUpper");
  CheckLength(lower, "length after MakeLower");
  const unsigned char a = in.ConsumeIntegral<unsigned char>();
  const unsigned char b = in.ConsumeIntegral<unsigned char>();
  const int drop = in.ConsumeIntegralInRange(0, 1);
  QuorString stripped = s.StripCharacter(a);
  Check(stripped.GetByteLength() <= s.GetByteLength(), "StripCharacter never grows");
  QuorString inserted = s.InsertCharacter(a, b, drop);
  QuorString added(s);
  added.GetLength();
  added.AddCharacter(a, b, drop);
  // The editing form and the copying form get the same arguments and must give the same bytes.
  Check(View(added) == View(inserted), "AddCharacter equals InsertCharacter");
  CheckLength(added, "length after AddCharacter");
  QuorString removed(s);
  removed.GetLength();
  removed.RemoveCharacter(a);
  Check(View(removed) == View(stripped), "RemoveCharacter equals StripCharacter");
  CheckLength(removed, "length after RemoveCharacter");
  (void)s.InsertCR();
  (void)s.StripCR();
  s.IsDigit();
  s.IsAlpha();
  s.IsAlphaNumeric();
  s.IsWhiteSpace();
  int value = 0;
  s.ConvertToInteger(value);
  (void)s.GetDouble();
  (void)s.GetLong();
  // Starts at -1 so that a call which leaves it unset fails the check below, where half a length
  // is at least 0. An odd length rounds down: 5 characters give 2 bytes.
  int length = -1;
  unsigned char* raw = nullptr;
  s.HexToRaw(&length, &raw);
  Check(length == s.GetLength() / 2, "HexToRaw length");
  ::operator delete(raw);  // the buffer comes from the global operator new
  s.IsOracleKeyword();
  s.IsValidOracleID();
  s.IsQuoted();
  (void)s.GetOracleId();
  // The const view of s selects a call that hands back a new string, leaving s as the measure for
  // the size check.
  QuorString escaped = std::as_const(s).EscapeQuote();
  Check(escaped.GetByteLength() >= s.GetByteLength(), "EscapeQuote never shrinks");

  const int n = s.GetLength();
  const int pos = in.ConsumeIntegralInRange(-2, n + 2);
  const std::string with = in.ConsumeRandomLengthString(6);
  QuorString set(s);
  set.GetLength();
  set.SetAt(pos, with.c_str());
  CheckLength(set, "length after SetAt");
  // CheckLength has just measured the string again, so this second edit also starts from a kept
  // length.
  set.SetAt(pos, static_cast<char>(a));
  CheckLength(set, "length after SetAt of a byte");
}

void Compare(const QuorString& a, const QuorString& b) {
  // Signs are compared, so 3 one way and -1 the other agree. Pairs with an empty side are exempt
  // from the rule.
  Check(Sign(a.Compare(b)) == -Sign(b.Compare(a)) || a.IsEmpty() || b.IsEmpty(),
        "Compare is antisymmetric");
  Check((a == b) == (b == a), "== is symmetric");
  Check((a < b) == (b > a), "< mirrors >");
  (void)a.CompareNoCase(b);
  (void)(a + b);
  QuorString c(a);
  c.GetLength();
  c += b;
  Check(View(c).substr(0, View(a).size()) == View(a), "+= keeps the target first");
  CheckLength(c, "length after +=");
}

void Archive(const QuorString& s) {
  Check(View(quortest::ArchiveRoundTrip(s)) == View(s), "archive round trip");
}

// Reads words first and edits afterwards, because the piece check holds only while the words still
// come from s.
void Words(const QuorString& s, FuzzedDataProvider& in) {
  QuorSplitString words(s);
  if (in.ConsumeBool()) words.SetDelim(QuorString(in.ConsumeRandomLengthString(4).c_str()));
  const int n = words.NumWords();
  Check(n <= s.GetLength(), "no more words than characters");
  // At most 64 words are looked at, which bounds the work for a text of up to 4096 bytes that may
  // split into far more.
  for (int i = 0; i < n && i < 64; ++i)
    Check(Contains(View(s), View(words.GetWord(i))), "a word is a piece of the text");
  int flag = 0;
  words.GetInt(in.ConsumeIntegralInRange(-1, n), &flag);
  // The two bounds are drawn independently, so start can lie beyond end, and either can lie
  // outside the text.
  int start = in.ConsumeIntegralInRange(-2, s.GetLength() + 2);
  int end = in.ConsumeIntegralInRange(-2, s.GetLength() + 2);
  words.GetNextWord(&start, &end, in.ConsumeIntegralInRange(-2, 2));
  words.SetWord(in.ConsumeIntegralInRange(-1, n + 1),
                QuorString(in.ConsumeRandomLengthString(4).c_str()));
  // The index range still uses the count taken before SetWord, which may have changed the number
  // of words.
  words.SetInt(in.ConsumeIntegralInRange(-1, n + 1), in.ConsumeIntegral<int>());
  (void)words.NumWords();
}

}  // namespace

// One provider is passed by reference through the checks, and each draw takes what the earlier
// ones left. Reordering the calls or adding a draw therefore changes what a saved input tests.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  // Drawn before the long text, which could otherwise use up the input and leave this operand
  // empty.
  const std::string otherBytes = in.ConsumeRandomLengthString(32);
  const std::string textBytes = in.ConsumeRandomLengthString(4096);
  // Built from pointer and length, whereas the other operand is a C string and ends at its first
  // NUL.
  const QuorString text(textBytes.data(), static_cast<int>(textBytes.size()));
  const QuorString other(otherBytes.c_str());
  CheckPieces(text, in);
  Edit(text, in);
  Compare(text, other);
  Archive(text);
  Words(text, in);
  return 0;
}

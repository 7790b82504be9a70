// SPDX-License-Identifier: Apache-2.0
// QuorSplitString: a QuorString seen as words separated by runs of delimiter characters.
// Failures and arguments that alias the target follow QuorString's rules (quorstring.h): a
// word, delimiter set or replacement may be the object itself or its own text.
#pragma once

/// @file
/// @brief QuorSplitString: a text seen as words and delimiter runs.
///
/// The text of a QuorSplitString is cut into substrings: words (even indexes 0, 2, 4, ...)
/// and the runs of delimiter characters between them (odd indexes). Delimiters before the
/// first word are skipped; a text that ends in delimiters has a last, odd substring holding
/// them. Word indexes count words only (word w is substring 2w). Positions are 0-based
/// character positions. The split is remade when the text or the delimiters change; the
/// `const` members that read words make it on first need, under a lock, so a `const` object
/// may be read from many threads at once. Changing an object is for one thread at a time, as
/// for QuorString. Everything that QuorString says about initialisation,
/// memory and threads holds here; argument checks report through the assertion sink with
/// the source file "quorspl".

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include <quor/export.h>
#include <quor/quorstring.h>

namespace quorspl {
class Delimiters;
}  // namespace quorspl

/// @brief A QuorString with words: runs of non-delimiter characters.
///
/// The default delimiters are space , - / : and backslash; any character of the delimiter
/// string is a delimiter, in any order, and a run of mixed delimiters is one run.
class QUOR_API QuorSplitString : public QuorString {
 public:
  /// An empty text with the default delimiters.
  QuorSplitString();
  /// The text of `text` with the default delimiters.
  QuorSplitString(const QuorString& text);
  /// A copy of the text and the delimiters of `other` (the split is made again when needed).
  QuorSplitString(const QuorSplitString& other);
  /// Frees the split.
  ~QuorSplitString() override;
  /// Copies the text and the delimiters of `other`; assigning an object to itself changes
  /// nothing. Returns this object.
  const QuorSplitString& operator=(const QuorSplitString& other);

  /// Empties the text and forgets the split; the delimiters stay.
  void Clear();
  /// Returns the delimiter string, valid until this object's delimiters change.
  const QuorString& GetDelim() const;
  /// Makes `delim` the delimiter string (each of its characters a delimiter) when its bytes
  /// differ from the current ones, whatever the sort says of the two texts.
  void SetDelim(const QuorString& delim);
  /// Appends `delim` whole to the delimiter string, unless the delimiter string already holds
  /// it as a substring.
  void AddDelim(const QuorString& delim);

  /// Returns the number of words; 0 for an empty text or one of delimiters only.
  int NumWords() const;
  /// Returns word `index` (0-based); the empty string, with a trace line, when there is no
  /// such word.
  QuorString GetWord(int index) const;
  /// Replaces word `index` with `word`; the text changes, and so may the number of words (an
  /// empty `word` or one holding delimiters). An index with no word is reported as an assertion
  /// and changes nothing.
  void SetWord(int index, const QuorString& word);
  /// Returns word `index` read as a decimal integer: digits only, no sign. When the word is
  /// not such a number (or there is no such word) returns 0. `*isNumber`, when `isNumber` is not
  /// null, receives 1 for a number and 0 otherwise.
  int GetInt(int index, int* isNumber) const;
  /// Replaces word `index` with `value` in decimal; the rules of SetWord().
  void SetInt(int index, int value);
  /// Returns substring `nPos`: word nPos / 2 for an even `nPos`, the delimiter run after it
  /// for an odd one. A `nPos` below 0 or past the last substring gives the empty string and the
  /// trace line "WARNING: called QuorSplitString::GetSubString with a bad nPos (N)".
  QuorString GetSubString(int nPos) const;
  /// Replaces substring `nPos` with `s`. A `nPos` outside the substrings is reported as an
  /// assertion and changes nothing.
  void SetSubString(int nPos, const QuorString& s);
  /// Finds a word relative to the character range [`*start`, `*end`) (the whole text:
  /// 0 to GetLength()): `direction` 0 the word at the range (from a gap, the word after it), 1 the
  /// next word, -1 the previous one. Returns the word's index and stores its start and end
  /// positions through the pointers, the end as -1 when the word runs to the end of the text; or
  /// returns -1, leaving both unchanged, when there is no such word. Null pointers and a
  /// direction other than -1, 0 and 1 are reported as assertions; the pointers are required.
  int GetNextWord(int* start, int* end, int direction) const;

  // Positional substrings over any text and a caller-owned boundary array.
  /// Splits `text` at the characters of `delim` into `bounds`, a caller-owned array of
  /// `capacity` entries: the character position where each word and each delimiter run begins,
  /// then -1 twice. Returns the number of entries before the second -1 (1 for no words). The
  /// array needs GetLength() + 2 entries; with fewer, an assertion is reported and nothing is
  /// written past `capacity`.
  static int SplitString(const QuorString& text, const QuorString& delim, int* bounds,
                         int capacity);
  /// Returns the characters of `text` from `start` up to, not including, `end`; a negative
  /// position stands for the end of the text. Positions past the end and an end before the
  /// start are reported as assertions, and the result is what QuorString::Mid() gives for them.
  static QuorString GetSubString(const QuorString& text, int start, int end);
  /// Replaces the characters of `*text` from `start` up to `end` with `s`: equal positions
  /// insert, an empty `s` deletes. Positions as for GetSubString(const QuorString&, int, int); a
  /// null `text` is reported as an assertion and nothing is done.
  static void SetSubString(QuorString* text, int start, int end, const QuorString& s);
  /// Returns where the range [a2, b2) lies against [a1, b1): -1 before it, 1 after it, 0
  /// when they share a position. A non-empty range that only touches the other at an end does
  /// not overlap it; an empty range (a2 = b2) at either end of the first counts as inside. A
  /// range whose end is before its start is reported as an assertion and then compared as
  /// given.
  static int RangeOverlapsRange(int a1, int b1, int a2, int b2);

 private:
  void Refresh() const;
  void MakeSplit() const;
  const int* Positions() const;
  void ForgetSplit() const;
  void ReleaseSplit();

  void UseDelimiters(std::unique_ptr<quorspl::Delimiters> own);
  void TakeText(const QuorString& text);

  mutable QuorString m_lastSplit;
  // The delimiters with their lookup: the process's default ones, shared by every object that
  // keeps them, or m_ownDelims.
  const quorspl::Delimiters* m_delims;
  std::unique_ptr<quorspl::Delimiters> m_ownDelims;
  // The split's entries (m_count of them up to and including the first -1) as byte offsets,
  // the text's byte length standing for -1 (CString counts its bytes in int), so that a word
  // is cut out without counting characters.
  mutable std::vector<std::uint32_t> m_byteBounds;
  mutable int m_count = 0;
  // The same entries as character positions (m_capacity allocated), made on first need.
  mutable int* m_bounds = nullptr;
  mutable int m_capacity = 0;
  // Set once m_bounds holds the positions of the split; published as m_splitBuffer is.
  mutable std::atomic<bool> m_havePositions{false};
  // The buffer of m_lastSplit, which keeps it alive, once the fields above hold its split;
  // null while they hold none. Published after the split is complete, so a reader that finds
  // its text's buffer here reads the split without the lock.
  mutable std::atomic<const char*> m_splitBuffer{nullptr};
  // Taken by the reader that makes the split.
  mutable std::mutex m_splitLock;
};

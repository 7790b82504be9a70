// SPDX-License-Identifier: Apache-2.0
// QuorSplitString: a QuorString seen as words separated by runs of delimiter characters.
// Failures and arguments that alias the target follow QuorString's rules (quorstring.h): a
// word, delimiter set or replacement may be the object itself or its own text.
#pragma once

#include <cstddef>
#include <vector>

#include <quor/quorstring.h>

class QuorSplitString : public QuorString {
 public:
  QuorSplitString();
  QuorSplitString(const QuorString& text);
  QuorSplitString(const QuorSplitString& other);
  ~QuorSplitString() override;
  const QuorSplitString& operator=(const QuorSplitString& other);

  void Clear();
  const QuorString& GetDelim() const;
  void SetDelim(const QuorString& delim);
  void AddDelim(const QuorString& delim);

  int NumWords() const;
  QuorString GetWord(int index) const;
  void SetWord(int index, const QuorString& word);
  int GetInt(int index, int* isNumber) const;
  void SetInt(int index, int value);
  QuorString GetSubString(int nPos) const;
  void SetSubString(int nPos, const QuorString& s);
  int GetNextWord(int* start, int* end, int direction) const;

  // Positional substrings over any text and a caller-owned boundary array.
  static int SplitString(const QuorString& text, const QuorString& delim, int* bounds,
                         int capacity);
  static QuorString GetSubString(const QuorString& text, int start, int end);
  static void SetSubString(QuorString* text, int start, int end, const QuorString& s);
  static int RangeOverlapsRange(int a1, int b1, int a2, int b2);

 private:
  void Refresh() const;
  void ReleaseSplit();

  mutable QuorString m_lastSplit;
  QuorString m_delim;
  mutable int* m_bounds = nullptr;
  mutable int m_capacity = 0;
  mutable int m_count = 0;
  // Byte offset of every entry of m_bounds (the text's byte length for -1), so that a word
  // is cut out without counting characters from the start of the text.
  mutable std::vector<std::size_t> m_byteBounds;
};

// SPDX-License-Identifier: Apache-2.0
// Arguments that are the target's own text: every operation that takes a text, called with
// the target itself, its text, or a pointer into its text, gives what it gives for a copy.
// Under AddressSanitizer a read of a buffer the operation has already replaced is reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

// One call. `self` is the operand as an object, `p` as a pointer to its bytes; for the alias
// run they are the target and a pointer into its text, for the reference run copies of them.
// Returns what the call gives besides the target's new text.
struct Op {
  const char* name;
  std::string (*call)(QuorSplitString& target, const QuorSplitString& self, const char* p);
};

std::string N(int n) { return std::to_string(n); }

const Op kOps[] = {
    {"operator=(const char*)",
     [](QuorSplitString& t, const QuorSplitString&, const char* p) {
       static_cast<QuorString&>(t) = p;
       return std::string();
     }},
    {"operator+=(const char*)",
     [](QuorSplitString& t, const QuorSplitString&, const char* p) {
       t += p;
       return std::string();
     }},
    {"operator+=(QuorString)",
     [](QuorSplitString& t, const QuorSplitString& s, const char*) {
       t += s;
       return std::string();
     }},
    {"operator+=(CString)",
     [](QuorSplitString& t, const QuorSplitString& s, const char*) {
       t += static_cast<CString&>(const_cast<QuorSplitString&>(s));
       return std::string();
     }},
    {"operator+ both ways",
     [](QuorSplitString& t, const QuorSplitString& s, const char* p) {
       const QuorString a = t + p, b = p + t, c = t + s;
       return std::string(a) + "|" + b.GetString() + "|" + c.GetString();
     }},
    {"joining constructor",
     [](QuorSplitString& t, const QuorSplitString&, const char* p) {
       return std::string(QuorString(p, t.GetString()).GetString());
     }},
    {"SetAt(const char*)",
     [](QuorSplitString& t, const QuorSplitString&, const char* p) {
       t.SetAt(1, p);
       return std::string();
     }},
    {"SetAt(QuorString)",
     [](QuorSplitString& t, const QuorSplitString& s, const char*) {
       t.SetAt(0, s);
       return std::string();
     }},
    {"SpanIncluding into itself",
     [](QuorSplitString& t, const QuorSplitString&, const char* p) {
       t.SpanIncluding(p, t);
       return std::string();
     }},
    {"SpanExcluding into itself",
     [](QuorSplitString& t, const QuorSplitString&, const char* p) {
       t.SpanExcluding(p, t);
       return std::string();
     }},
    {"searches",
     [](QuorSplitString& t, const QuorSplitString& s, const char* p) {
       return N(t.Find(p)) + N(t.ReverseFind(p)) + N(t.Find(s)) + N(t.ReverseFind(s)) +
              N(t.FindOneOf(p));
     }},
    {"comparisons",
     [](QuorSplitString& t, const QuorSplitString& s, const char* p) {
       return N(t.Compare(p)) + N(t.CompareNoCase(p)) + N(t == p) + N(t < s) + N(p >= t);
     }},
    {"pieces into itself",
     [](QuorSplitString& t, const QuorSplitString&, const char*) {
       QuorString a(t), b(t), c(t);
       a.Mid(1, 3, a);
       b.Left(2, b);
       c.Right(2, c);
       t.Mid(2, t);
       return std::string(a) + "|" + b.GetString() + "|" + c.GetString();
     }},
    {"editors into themselves",
     [](QuorSplitString& t, const QuorSplitString&, const char*) {
       QuorString a(t), b(t), c(t), d(t), e(t);
       a.StripCharacter(' ', a);
       b.InsertCharacter('x', ' ', b, 0);
       c.InsertCR(c);
       d.EscapeQuote(d);
       e.GetOracleId(e);
       t.StripCR(t);
       return std::string(a) + "|" + b.GetString() + "|" + c.GetString() + "|" + d.GetString() +
              "|" + e.GetString();
     }},
    {"Format with the text as argument",
     [](QuorSplitString& t, const QuorSplitString&, const char* p) {
       t.Format("<%s>", p);
       return std::string();
     }},
    {"Format with the text as format",
     [](QuorSplitString& t, const QuorSplitString&, const char* p) {
       t.Format(p);
       return std::string();
     }},
    {"NLSFormat with the text as format and argument",
     [](QuorSplitString& t, const QuorSplitString&, const char* p) {
       QuorString u(t);
       u.NLSFormat("<%s>", p);
       t.NLSFormat(p);
       return std::string(u);
     }},
    {"SetWord",
     [](QuorSplitString& t, const QuorSplitString& s, const char*) {
       t.SetWord(1, s);
       return std::string();
     }},
    {"SetSubString",
     [](QuorSplitString& t, const QuorSplitString& s, const char*) {
       t.SetSubString(0, s);
       return std::string();
     }},
    {"static SetSubString",
     [](QuorSplitString& t, const QuorSplitString& s, const char*) {
       QuorSplitString::SetSubString(&t, 1, 2, s);
       return std::string();
     }},
    {"static SplitString and GetSubString",
     [](QuorSplitString& t, const QuorSplitString& s, const char*) {
       std::vector<int> bounds(static_cast<std::size_t>(t.GetLength()) + 2);
       const int count =
           QuorSplitString::SplitString(t, s, bounds.data(), static_cast<int>(bounds.size()));
       return N(count) + QuorSplitString::GetSubString(t, 1, -1).GetString();
     }},
    {"SetDelim",
     [](QuorSplitString& t, const QuorSplitString& s, const char*) {
       t.SetDelim(s);
       return N(t.NumWords()) + t.GetWord(0).GetString();
     }},
    {"AddDelim",
     [](QuorSplitString& t, const QuorSplitString& s, const char*) {
       t.SetDelim(QuorString("x"));
       t.AddDelim(s);
       return N(t.NumWords()) + t.GetDelim().GetString();
     }},
    {"AddDelim of the delimiters",
     [](QuorSplitString& t, const QuorSplitString&, const char*) {
       t.SetDelim(QuorString(t.GetString()));
       t.SetDelim(t.GetDelim());
       t.AddDelim(t.GetDelim());
       return std::string(t.GetDelim());
     }},
};

struct Result {
  std::string text, value;
};

Result Call(const Op& op, const std::string& text, std::size_t offset, bool alias) {
  QuorSplitString target{QuorString(text.c_str())};
  if (alias) {
    const std::string value = op.call(target, target, target.GetString() + offset);
    return {target.GetString(), value};
  }
  const QuorSplitString self(target);
  const std::string bytes(text);
  const std::string value = op.call(target, self, bytes.c_str() + offset);
  return {target.GetString(), value};
}

TEST(Alias, EveryOperationReadsItsOwnTextAsItReadsACopy) {
  std::vector<std::string> texts = {"ab cd,ef"};
  if (auto wide = quortest::Encode("日本 語,x")) texts.push_back(*wide);
  // A text past the first growth step of its buffer, so an append moves it.
  texts.push_back(std::string(5000, 'q') + " tail");
  for (const std::string& text : texts) {
    for (const Op& op : kOps) {
      // The whole text, and a pointer one byte into it (a character boundary in each text).
      for (std::size_t offset : {std::size_t{0}, std::size_t{text.size() > 8 ? 3u : 1u}}) {
        SCOPED_TRACE(std::string(op.name) + " on " + text.substr(0, 12) + " at offset " +
                     std::to_string(offset));
        const Result copy = Call(op, text, offset, false);
        const Result alias = Call(op, text, offset, true);
        EXPECT_EQ(alias.text, copy.text);
        EXPECT_EQ(alias.value, copy.value);
      }
    }
  }
}

// The cases the table stands for, with the results written out.
TEST(Alias, WordsReplacedByTheirOwnTextKeepEveryByte) {
  QuorSplitString s(QuorString("ab cd"));
  s.SetWord(1, s);
  EXPECT_STREQ(s.GetString(), "ab ab cd");
  QuorString t("abcdef");
  t += t.GetString() + 1;
  EXPECT_STREQ(t.GetString(), "abcdefbcdef");
}

}  // namespace

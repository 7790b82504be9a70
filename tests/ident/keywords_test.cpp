// SPDX-License-Identifier: Apache-2.0
// IsOracleKeyword: the whole text, in any case, is one of the database's reserved words.
#include <gtest/gtest.h>

#include <string>

#include <quor/nls/nls.h>

#include "test_support.h"

namespace {

// Checks IsOracleKeyword against a written-out list of reserved words, then against texts that
// only resemble them. Each listed word is tried as it stands and again after Lower has turned it
// to small letters. The later tests cover cut, lengthened and padded words, mixed case, and
// characters outside ASCII, where the answer must not depend on a partial match.
const char* const kReserved[] = {
    "ACCESS",   "ADD",       "ALL",        "ALTER",      "AND",        "ANY",     "AS",
    "ASC",      "AUDIT",     "BETWEEN",    "BY",         "CHAR",       "CHECK",   "CLUSTER",
    "COLUMN",   "COMMENT",   "COMPRESS",   "CONNECT",    "CREATE",     "CURRENT", "DATE",
    "DECIMAL",  "DEFAULT",   "DELETE",     "DESC",       "DISTINCT",   "DROP",    "DUAL",
    "ELSE",     "EXCLUSIVE", "EXISTS",     "FILE",       "FLOAT",      "FOR",     "FROM",
    "GRANT",    "GROUP",     "HAVING",     "IDENTIFIED", "IMMEDIATE",  "IN",      "INCREMENT",
    "INDEX",    "INITIAL",   "INSERT",     "INTEGER",    "INTERSECT",  "INTO",    "IS",
    "LEVEL",    "LIKE",      "LOCK",       "LONG",       "MAXEXTENTS", "MINUS",   "MODE",
    "MODIFY",   "NOAUDIT",   "NOCOMPRESS", "NOT",        "NOWAIT",     "NULL",    "NUMBER",
    "OF",       "OFFLINE",   "ON",         "ONLINE",     "OPTION",     "OR",      "ORDER",
    "PCTFREE",  "PRIOR",     "PRIVILEGES", "PUBLIC",     "RAW",        "RENAME",  "RESOURCE",
    "REVOKE",   "ROW",       "ROWID",      "ROWLABEL",   "ROWNUM",     "ROWS",    "SELECT",
    "SESSION",  "SET",       "SHARE",      "SIZE",       "SMALLINT",   "START",   "SUCCESSFUL",
    "SYNONYM",  "SYSDATE",   "TABLE",      "THEN",       "TO",         "TRIGGER", "UID",
    "UNION",    "UNIQUE",    "UPDATE",     "USER",       "VALIDATE",   "VALUES",  "VARCHAR",
    "VARCHAR2", "VIEW",      "WHENEVER",   "WHERE",      "WITH",
};

// Shifts only A to Z by arithmetic and so does not follow the C locale as tolower would. Digits
// pass through: VARCHAR2 becomes varchar2. The word is taken by value, which leaves the list
// untouched.
std::string Lower(std::string word) {
  for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return word;
}

TEST(IsOracleKeyword, EveryReservedWordInAnyCase) {
  for (const char* word : kReserved) {
    EXPECT_EQ(QuorString(word).IsOracleKeyword(), 1) << word;
    // Reserved words are ASCII: their lower-case spelling is one in every language, Turkish
    // (where i is no partner of I) included.
    const std::string lower = Lower(word);
    EXPECT_EQ(QuorString(lower.c_str()).IsOracleKeyword(), 1) << lower;
  }
}

TEST(IsOracleKeyword, NearMissesAreNoKeywords) {
  // "A" and "AAA" sort before the first listed word and "WITHOUT" and "ZZZ" after the last, so a
  // search has to cope with both ends. Blanks count here, although IsValidOracleID accepts them
  // around a name.
  for (const char* text :
       {"", "SELECTS", "SELEC", " SELECT", "SELECT ", "VARCHAR3", "ROWIDS", "A", "AAA", "ZZZ",
        "WITHOUT", "EMP", "SEL ECT", "SELECT\t", "PRIVILEGESX", "SELECT;", "_SELECT"}) {
    EXPECT_EQ(QuorString(text).IsOracleKeyword(), 0) << '"' << text << '"';
  }
  // The length 8 spans the six letters, the NUL and the X.
  EXPECT_EQ(QuorString("SELECT\0X", 8).IsOracleKeyword(), 1);  // the text ends at its NUL
}

TEST(IsOracleKeyword, MixedCaseAndNonAsciiText) {
  EXPECT_EQ(QuorString("Select").IsOracleKeyword(), 1);
  EXPECT_EQ(QuorString("vArChAr2").IsOracleKeyword(), 1);
  // The first text is SELECT in full-width letters, which are different characters and must not be
  // folded to the ASCII ones.
  for (const char* text : {"ＳＥＬＥＣＴ", "SELECTé", "éSELECT", "表"}) {
    const auto encoded = quortest::Encode(text);
    if (!encoded) continue;
    EXPECT_EQ(QuorString(encoded->c_str()).IsOracleKeyword(), 0) << text;
  }
}

}  // namespace

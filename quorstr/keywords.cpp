// SPDX-License-Identifier: Apache-2.0
// The reserved-word table and its lookup: a binary search over the ascending table with the
// text upper-cased in ASCII, in place of comparing the text with every word in turn.
#include "keywords.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Entries must be in upper case, because the lookup folds its text to upper case before comparing.
// The size is written out, so it changes with the list: a count too high would leave empty views
// at the end, which break the ascending order.
constexpr std::array<std::string_view, 110> kKeywords = {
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

// The search relies on the table's order.
static_assert(std::is_sorted(kKeywords.begin(), kKeywords.end()));

// Taken from the table, 10 at present (as in "MAXEXTENTS"), so a longer word added there also
// widens the lookup's buffer.
constexpr std::size_t kLongest =
    std::max_element(kKeywords.begin(), kKeywords.end(),
                     [](std::string_view a, std::string_view b) { return a.size() < b.size(); })
        ->size();

}  // namespace

// The result points at the table's own literal, which lives as long as the program and is not to
// be freed.
const char* QuorFindKeyword(const char* text, std::size_t bytes) {
  // This bound keeps the loop's writes inside upper, and with 0 bytes text is never read.
  if (bytes == 0 || bytes > kLongest) return nullptr;
  char upper[kLongest];
  for (std::size_t i = 0; i < bytes; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) return nullptr;
    // For example 'd' gives 100 - 97 + 65 = 68, 'D'; digits pass unchanged, so "varchar2" becomes
    // "VARCHAR2".
    upper[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  const std::string_view word(upper, bytes);
  const auto found = std::lower_bound(kKeywords.begin(), kKeywords.end(), word);
  // The search yields the first word not below the text: "SELEC" lands on "SELECT" and fails the
  // equality, while "ZONE" lands on end(), which must be ruled out before found is dereferenced.
  return found != kKeywords.end() && *found == word ? found->data() : nullptr;
}

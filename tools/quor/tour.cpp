// SPDX-License-Identifier: Apache-2.0
// quor tour: a short demonstration of the four classes in the current language.
#include "tour.h"

#include <quor/nls/nls.h>

#include <cstdlib>
#include <cstring>

#include "command.h"

namespace quortool {

// Prints the tour and supplies the helpers that lay out its lines and pick sample text. RunTour
// writes a heading, then calls the functions held in the tour table, passing the same Invocation
// to each. FirstHeld relies on Held to test samples against the current client set.
void TourHeading(Output& out, const std::string& text) { out.Line(text); }

void TourLine(Output& out, const Encodings& encodings, const std::string& label,
              const std::string& value) {
  constexpr std::size_t kLabelColumns = 30;
  const std::size_t columns = encodings.DisplayWidth(label);
  // A label 12 columns wide gets 18 spaces. One of 35 gets none, as the unsigned subtraction would
  // wrap, and its value starts 5 columns further right.
  out.Line("  " + label + std::string(columns < kLabelColumns ? kLabelColumns - columns : 0, ' ') +
           " " + value);
}

std::optional<std::string> Held(const char* utf8) {
  std::string out;
  if (!NlsFromUtf8(DromCoreUtility::GetOracleLanguageID(), utf8, out)) return std::nullopt;
  return out;
}

std::string FirstHeld(std::initializer_list<const char*> utf8) {
  for (const char* sample : utf8)
    if (auto held = Held(sample)) return *held;
  // Returned without conversion, hence the ASCII rule; the list must not be empty, since its last
  // element is read.
  return *(utf8.end() - 1);
}

bool LanguageIs(const char* name) {
  // The match is exact, including case.
  return std::strcmp(NlsLanguageName(DromCoreUtility::GetOracleLanguageID()), name) == 0;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

namespace {

int RunTour(Invocation& inv) {
  const char* lang = std::getenv("NLS_LANG");
  inv.out().Line(std::string("quor tour in ") +
                 (lang != nullptr && *lang != '\0' ? lang : "the default language"));
  // The multimap yields ascending order numbers; functions sharing a number run in the order they
  // were registered.
  for (const auto& [order, fn] : Tours()) fn(inv);
  return 0;
}

const CommandRegistrar command({"tour",
                                "a short demonstration of the library in the current language",
                                {},
                                {},
                                nullptr,
                                "Set NLS_LANG (LANGUAGE_TERRITORY.CHARSET) and NLS_SORT to see "
                                "another language;\non a terminal the tour is shown in its "
                                "encoding, aligned by display width.",
                                "NLS_LANG=JAPANESE_JAPAN.JA16SJIS quor tour",
                                RunTour});

}  // namespace
}  // namespace quortool

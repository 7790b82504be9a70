// SPDX-License-Identifier: Apache-2.0
// The core context, its "LSF" formatting service and the language formatters, laid out word
// for word as their callers index them.
#include <quor/core/context.h>
#include <quor/nls/nls.h>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "language_format.h"
#include "switch_state.h"

namespace {

struct CoreContext {
  void* reserved;
  const CoreOp* ops;
};

struct FormattingService {
  void* reserved[2];
  CoreFormatterFactory makeFormatter;
};

struct LanguageFormatter {
  const CoreOp* ops;
  char decimal;
};

// The decimal character of a territory (those not listed use '.').
char DecimalCharacter(const lxhnd* h) {
  static constexpr const char* kCommaTerritories[] = {"GERMANY", "FRANCE", "SPAIN", "ITALY",
                                                      "TURKEY",  "RUSSIA", "BRAZIL"};
  const char* territory = NlsTerritoryName(h);
  if (territory == nullptr) return '.';
  for (const char* t : kCommaTerritories) {
    if (std::strcmp(territory, t) == 0) return ',';
  }
  return '.';
}

int FormatterFormat(void* formatter, char* buf, std::size_t size, const char* format,
                    std::va_list args) {
  const auto* f = static_cast<const LanguageFormatter*>(formatter);
  return LanguageFormat(f->decimal, buf, size, format, args);
}

// Caches one object per language handle for the rest of the process: callers keep the
// pointers they are given and never release them.
template <class T>
T* PerLanguage(lxhnd* h, T (*make)(lxhnd*)) {
  static std::mutex mutex;
  static std::map<lxhnd*, std::unique_ptr<T>> made;
  std::lock_guard<std::mutex> lock(mutex);
  std::unique_ptr<T>& slot = made[h];
  if (!slot) slot = std::make_unique<T>(make(h));
  return slot.get();
}

void* MakeFormatter(void* /*service*/, lxhnd* h) {
  if (h == nullptr) return nullptr;
  static const CoreOp kOps[kCoreFormatOp + 1] = {
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, reinterpret_cast<CoreOp>(&FormatterFormat)};
  return PerLanguage<LanguageFormatter>(h, [](lxhnd* language) {
    return LanguageFormatter{kOps, DecimalCharacter(language)};
  });
}

FormattingService g_formattingService{{nullptr, nullptr}, &MakeFormatter};

void* LookupService(lslmc* /*ctx*/, const char* serviceName) {
  if (serviceName == nullptr || std::strcmp(serviceName, "LSF") != 0) return nullptr;
  if (quorcore::g_serviceWithdrawn.load(std::memory_order_relaxed)) return nullptr;
  return &g_formattingService;
}

}  // namespace

lslmc* CoreCreateContext(lxhnd* h) {
  static const CoreOp kOps[kCoreServiceLookupOp + 1] = {
      nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, reinterpret_cast<CoreOp>(&LookupService)};
  CoreContext* context = PerLanguage<CoreContext>(h, [](lxhnd*) {
    return CoreContext{nullptr, kOps};
  });
  return reinterpret_cast<lslmc*>(context);
}

std::atomic<bool> quorcore::g_serviceWithdrawn{false};

// SPDX-License-Identifier: Apache-2.0
// A small least-recently-used table per thread. Its entries are plain arrays, so a thread's
// table needs no allocation and nothing to destroy, whenever a thread calls or ends.
#include "format_cache.h"

#include <cstdint>
#include <cstring>

namespace coredate {
namespace {

constexpr std::size_t kEntries = 8;
constexpr std::size_t kLongestFormat = 96;  // NLS formats and most callers' fit
constexpr std::size_t kLongestForm = 2 * kLongestFormat;

struct Entry {
  const ldxx* d = nullptr;
  bool input = false;
  std::uint8_t formatBytes = 0;
  std::uint8_t formBytes = 0;
  std::uint32_t lastUse = 0;  // 0: empty
  char format[kLongestFormat];
  unsigned char form[kLongestForm];
};

struct Table {
  Entry entries[kEntries];
  std::uint32_t clock = 0;
  std::size_t recent = 0;  // the entry found or kept last: a caller's next format, mostly
};

thread_local Table t_table;

bool Matches(const Entry& e, const ldxx* d, bool input, std::string_view format) {
  return e.lastUse != 0 && e.d == d && e.input == input && e.formatBytes == format.size() &&
         std::memcmp(e.format, format.data(), format.size()) == 0;
}

}  // namespace

std::size_t FindCompiled(const ldxx* d, bool input, std::string_view format, unsigned char* out,
                         std::size_t size) {
  if (format.size() > kLongestFormat) return 0;
  Table& t = t_table;
  for (std::size_t k = 0; k < kEntries; ++k) {
    const std::size_t i = (t.recent + k) % kEntries;
    Entry& e = t.entries[i];
    if (!Matches(e, d, input, format)) continue;
    if (e.formBytes > size) return 0;
    std::memcpy(out, e.form, e.formBytes);
    e.lastUse = ++t.clock;
    t.recent = i;
    return e.formBytes;
  }
  return 0;
}

void KeepCompiled(const ldxx* d, bool input, std::string_view format, const unsigned char* form,
                  std::size_t bytes) {
  if (format.size() > kLongestFormat || bytes > kLongestForm) return;
  Table& t = t_table;
  if (t.clock == UINT32_MAX) {
    // The clock wraps after four billion uses: start the table afresh.
    t = Table{};
  }
  Entry* oldest = &t.entries[0];
  for (Entry& e : t.entries) {
    if (e.lastUse < oldest->lastUse) oldest = &e;
  }
  oldest->d = d;
  oldest->input = input;
  oldest->formatBytes = static_cast<std::uint8_t>(format.size());
  oldest->formBytes = static_cast<std::uint8_t>(bytes);
  oldest->lastUse = ++t.clock;
  t.recent = static_cast<std::size_t>(oldest - t.entries);
  std::memcpy(oldest->format, format.data(), format.size());
  std::memcpy(oldest->form, form, bytes);
}

}  // namespace coredate

// SPDX-License-Identifier: Apache-2.0
// Date contexts, one per language handle, kept for the life of the process.
#include <quor/core/date.h>

#include <memory>
#include <mutex>
#include <vector>

#include "date_context.h"
#include "date_names.h"

ldxx* CoreCreateDateContext(lxhnd* h, lxglo* g) {
  // Never destroyed: callers keep their context until the process ends, past the point
  // where static objects are torn down.
  static auto* contexts = new std::vector<std::unique_ptr<ldxx>>;
  static auto* lock = new std::mutex;
  std::lock_guard<std::mutex> guard(*lock);
  for (const auto& d : *contexts) {
    if (d->h == h && d->g == g) return d.get();
  }
  auto d = std::make_unique<ldxx>();
  d->h = h;
  d->g = g;
  coredate::LoadDateNames(d.get());
  contexts->push_back(std::move(d));
  return contexts->back().get();
}

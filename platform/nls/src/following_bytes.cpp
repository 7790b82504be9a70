// SPDX-License-Identifier: Apache-2.0
// The bytes that may stand inside a character rather than first in it.
#include "language_internal.h"

using namespace quornls;

bool NlsMayFollowFirstByte(const lxhnd* h, unsigned char b) {
  const Charset& cs = CharsetOf(h);
  if (cs.SingleByte()) return false;
  return b >= 0x80 || cs.trail[b] || cs.kind->asciiAfterFirst.Holds(b);
}

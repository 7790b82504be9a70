// SPDX-License-Identifier: Apache-2.0
// The UTF-8 count over groups of utf8::kGroup bytes (see utf8_tables.h), written once for
// every instruction set. It is included inside an implementation's own namespace, which
// defines beforehand:
//   QUOR_TARGET      the attribute that builds a function for the instruction set;
//   class Groups     with
//     bool Take(std::size_t& continuations, const unsigned char* q, bool first): judges the
//       group at q, the three bytes before q counting as blanks when `first`, else read from
//       q[-3..-1]; on no error adds its continuation bytes to `continuations` and returns
//       true;
//     bool TakeShort(std::size_t& continuations, const unsigned char* p, std::size_t from,
//       std::size_t end): the same for the bytes from `from` to `end` of the text p, fewer
//       than a group, `from` being 0 (no bytes before) or at least 3;
//     bool Plain(const unsigned char* q): every byte of the group at q is 01-7F;
//     bool TakeAll(std::size_t& chars, const unsigned char* p, std::size_t n): a quick count
//       of a text of n bytes, fewer than a group: where it finds them all well-formed, ending
//       after a whole character and with no NUL, it sets `chars` and returns true. It may
//       decline any text, such as lengths it has no quick way for; the count then judges the
//       text the long way.
// The count takes whole groups, then the last bytes, so a short text is counted by the same
// vectors, unless the quick count takes it whole. The includer has included utf8_tables.h.
// Where the count of clean groups up to `off` ends: a NUL right before `off` went unseen (it
// shows as the first byte of a pair), and a sequence begun before `off` and finished after it
// is left to the walk whole, as the bytes after `off` were not checked.
QUOR_TARGET Counted Settle(const unsigned char* p, std::size_t off, std::size_t continuations) {
  Counted done{off, off - continuations};
  if (off == 0) return done;
  if (p[off - 1] == 0) return {off - 1, done.chars - 1};
  for (std::size_t back = 1; back <= 3 && back <= off; ++back) {
    const unsigned char lead = p[off - back];
    if (lead < 0x80) break;
    if (lead >= 0xC0) {
      const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      if (length > back) return {off - back, done.chars - 1};
      break;
    }
  }
  return done;
}

// Where the n bytes at p stop holding whole characters, as far as their last lead byte
// tells: a sequence cut by the end is left out.
QUOR_TARGET inline std::size_t Whole(const unsigned char* p, std::size_t n) {
  for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
    const unsigned char lead = p[n - back];
    if (lead < 0x80) break;
    if (lead >= 0xC0) {
      const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      return length > back ? n - back : n;
    }
  }
  return n;
}

// The bytes from `off` on, short of a group, up to their last whole character, `continuations`
// those before. Nothing after them is checked, so they are taken only where no sequence still
// needs bytes after them and no NUL stands right before the end (a NUL shows only as the
// first byte of a pair).
[[gnu::always_inline]] QUOR_TARGET inline Counted CountLast(const Groups& groups,
                                                            std::size_t continuations,
                                                            const unsigned char* p, std::size_t n,
                                                            std::size_t off) {
  const std::size_t end = Whole(p, n);
  const bool ends = (end < 1 || p[end - 1] < 0xC0) && (end < 2 || p[end - 2] < 0xE0) &&
                    (end < 3 || p[end - 3] < 0xF0);
  if (end > off && ends && p[end - 1] != 0 && groups.TakeShort(continuations, p, off, end)) {
    return {end, end - continuations};
  }
  return Settle(p, off, continuations);
}

// A text of a group or more. Kept out of line, as the registers its loop keeps would
// otherwise be set up for the short texts too.
[[gnu::noinline]] QUOR_TARGET Counted CountLong(const unsigned char* p, std::size_t n) {
  using utf8::kGroup;
  const Groups groups;
  std::size_t continuations = 0;
  // The first group, before which stand blanks, is taken before the loop, whose groups then
  // all read the three bytes before them.
  if (!groups.Plain(p) && !groups.Take(continuations, p, true)) return Settle(p, 0, 0);
  // A group with many continuation bytes is text of other letters, as the next most likely is:
  // it is taken without the plain test, which it would all but surely fail.
  bool mayBePlain = continuations < kGroup / 16;
  std::size_t off = kGroup;
  for (; n - off >= kGroup; off += kGroup) {
    if (mayBePlain && groups.Plain(p + off) && !utf8::Waits(p + off)) continue;
    const std::size_t before = continuations;
    if (!groups.Take(continuations, p + off, false)) return Settle(p, off, continuations);
    mayBePlain = continuations - before < kGroup / 16;
  }
  return CountLast(groups, continuations, p, n, off);
}

// What the quick count leaves: a long text, or a short one it declined. Out of line, as GCC
// gives a function that calls two others, or makes the copy of a short text's end, a stack
// frame, which the quick count would then set up for every text.
[[gnu::noinline]] QUOR_TARGET Counted CountRest(const unsigned char* p, std::size_t n) {
  if (n >= utf8::kGroup) return CountLong(p, n);
  return CountLast(Groups(), 0, p, n, 0);
}

QUOR_TARGET Counted CountUtf8(const unsigned char* p, std::size_t n) {
  if (std::size_t chars; n < utf8::kGroup && Groups().TakeAll(chars, p, n)) return {n, chars};
  return CountRest(p, n);
}

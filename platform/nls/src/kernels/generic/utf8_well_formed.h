// SPDX-License-Identifier: Apache-2.0
// The count of UTF-8 text known to be well-formed (SetKernels::wellFormed), written once for
// every instruction set: its characters are its bytes that are no continuation bytes, and
// nothing is checked. It is included, after utf8_count.h, inside an implementation's own
// namespace, which defines beforehand
//   std::size_t Continuations(const unsigned char* p, std::size_t n): the bytes 80-BF among
//     the n at p, reading those and no others.

// The characters of the n bytes at p (no NUL among them); one that the n bytes cut short is
// left out, as the walk's kernel leaves it.
QUOR_TARGET Counted CountWellFormed(const Charset&, const unsigned char* p, std::size_t n) {
  const std::size_t end = Whole(p, n);
  return {end, end - Continuations(p, end)};
}

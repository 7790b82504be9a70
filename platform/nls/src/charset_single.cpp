// Single-byte sets: every byte is a character.
#include <cstring>

#include "charset_internal.h"

namespace quornls {
namespace {

std::size_t Length(const Charset&, const unsigned char*, std::size_t) { return 1; }

std::size_t Count(const Charset&, const unsigned char* p, std::size_t n) {
  return strnlen(reinterpret_cast<const char*>(p), n);
}

std::size_t Span(const Charset&, const unsigned char* p, std::size_t chars) {
  return strnlen(reinterpret_cast<const char*>(p), chars);
}

unsigned LeadLength(const Charset&, unsigned char) { return 1; }

}  // namespace

const CharsetKind kSingleByteKind = {Length, Count, Span, LeadLength, 1};

}  // namespace quornls

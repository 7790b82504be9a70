// SPDX-License-Identifier: Apache-2.0
// Conversion through ICU converters. A converter is not thread-safe, so each thread keeps its
// own per set, opened on first use and closed when the thread ends.
#include <memory>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "language_internal.h"
#include "unicode_internal.h"

namespace quornls {
namespace {

// What a conversion met that it could not map: the count, and the unit written instead of
// each such byte sequence (the other way, the set's bytes get '?').
struct Failures {
  // Callers only test this against zero, so it need not be an exact number of characters.
  std::size_t count = 0;
  UChar substitute = u'?';
};

void ToSubstitute(const void* context, UConverterToUnicodeArgs* args, const char*, int32_t,
                  UConverterCallbackReason reason, UErrorCode* err) {
  // Reset and close notices also arrive here, when context may still point to the Failures of a
  // call that has returned. This return must therefore stay ahead of every use of context.
  if (reason > UCNV_IRREGULAR) return;
  *err = U_ZERO_ERROR;
  auto* failures = static_cast<Failures*>(const_cast<void*>(context));
  ++failures->count;
  ucnv_cbToUWriteUChars(args, &failures->substitute, 1, 0, err);
}

void FromQuestionMark(const void* context, UConverterFromUnicodeArgs* args, const UChar*, int32_t,
                      UChar32, UConverterCallbackReason reason, UErrorCode* err) {
  if (reason > UCNV_IRREGULAR) return;
  *err = U_ZERO_ERROR;
  // The '?' written below is counted here, which is why EncodeRun passes a '?' through without
  // counting it again.
  ++static_cast<Failures*>(const_cast<void*>(context))->count;
  ucnv_cbFromUWriteBytes(args, "?", 1, 0, err);
}

struct ConverterClose {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterClose>;

// The calling thread's converter for cs, reset, its callbacks counting into *failures.
UConverter* Converter(const Charset& cs, Failures* failures) {
  thread_local std::vector<ConverterPtr> converters;
  if (converters.size() < CharsetCount()) converters.resize(CharsetCount());
  ConverterPtr& slot = converters[cs.index];
  UErrorCode err = U_ZERO_ERROR;
  // A failed open leaves the slot empty, so the next call tries again; callers get nullptr and
  // must do without a converter.
  if (!slot) slot.reset(ucnv_open(cs.def->icuName, &err));
  UConverter* c = slot.get();
  if (c == nullptr) return nullptr;
  ucnv_reset(c);
  err = U_ZERO_ERROR;
  // Set on each call because failures is a local of the caller. The pointer stays in the converter
  // after that caller returns, until the next call replaces it.
  ucnv_setToUCallBack(c, ToSubstitute, failures, nullptr, nullptr, &err);
  ucnv_setFromUCallBack(c, FromQuestionMark, failures, nullptr, nullptr, &err);
  return c;
}

// Decodes bytes to UTF-16, ASCII bytes standing alone kept as ASCII.
std::u16string ToUtf16(const Charset& cs, std::string_view bytes, Failures* failures) {
  std::u16string out;
  UConverter* conv = Converter(cs, failures);
  // Without a converter each non-ASCII byte becomes one substitute. ASCII bytes are kept but
  // counted too, so DecodeChar gives -1 even for them.
  if (conv == nullptr) {
    for (unsigned char b : bytes) out.push_back(b < 0x80 ? b : failures->substitute);
    failures->count += bytes.size();
    return out;
  }
  constexpr std::size_t kChunk = 4096;
  UChar buf[kChunk];
  int32_t offsets[kChunk];
  const char* src = bytes.data();
  const char* const end = src + bytes.size();
  for (;;) {
    const char* const callStart = src;
    UChar* target = buf;
    UErrorCode err = U_ZERO_ERROR;
    // Offsets are relative to src as it stood when the call began, hence callStart. When buf fills
    // up, the next round goes on from the advanced src with the converter's state kept; any other
    // outcome ends the loop.
    ucnv_toUnicode(conv, &target, buf + kChunk, &src, end, offsets, true, &err);
    for (UChar* u = buf; u < target; ++u) {
      const int32_t off = offsets[u - buf];
      // A negative offset marks a unit with no source byte in this call. Otherwise the unit's
      // first source byte decides: if a converter turns byte 5C into U+00A5, the unit is set back
      // to 5C, while a 5C trail byte is left alone because the offset points at its lead byte.
      if (off >= 0) {
        const unsigned char b = static_cast<unsigned char>(callStart[off]);
        if (b < 0x80) *u = b;
      }
    }
    out.append(reinterpret_cast<const char16_t*>(buf), target - buf);
    if (err != U_BUFFER_OVERFLOW_ERROR) break;
  }
  return out;
}

void AppendUtf8(std::string& out, UChar32 cp) {
  char buf[U8_MAX_LENGTH];
  int32_t n = 0;
  UBool error = false;
  U8_APPEND(buf, n, U8_MAX_LENGTH, cp, error);
  if (error) buf[n++] = '?';
  out.append(buf, n);
}

// Encodes one run of non-ASCII UTF-16 text; a character the converter would write as a single
// ASCII byte is not really held by the set and becomes '?'.
void EncodeRun(UConverter* conv, const std::u16string& run, std::string& out, Failures* failures) {
  // Unlike ToUtf16, this makes a single call and has no overflow loop, so the buffer must hold the
  // whole result: a run of 3 units gets 28 bytes. Making it smaller could cut text off without
  // notice.
  std::vector<char> buf(run.size() * 4 + 16);
  std::vector<int32_t> offsets(buf.size());
  const UChar* src = reinterpret_cast<const UChar*>(run.data());
  char* target = buf.data();
  UErrorCode err = U_ZERO_ERROR;
  ucnv_fromUnicode(conv, &target, buf.data() + buf.size(), &src, src + run.size(), offsets.data(),
                   true, &err);
  const std::size_t n = target - buf.data();
  for (std::size_t i = 0; i < n; ++i) {
    // Bytes of one character share a source offset. With offsets 0, 0, 1 the first two bytes form
    // a pair, in which an ASCII-range trail byte is legitimate, and the third stands alone.
    const bool alone =
        (i == 0 || offsets[i - 1] != offsets[i]) && (i + 1 == n || offsets[i + 1] != offsets[i]);
    if (alone && static_cast<unsigned char>(buf[i]) < 0x80 && buf[i] != '?') {
      out.push_back('?');
      ++failures->count;
    } else {
      out.push_back(buf[i]);
    }
  }
}

// Encodes the code points next() gives (-1 for malformed input, -2 at the end) into the
// set: ASCII as it is, the others through the converter in runs, malformed input as '?'.
template <class Next>
bool Encode(const Charset& cs, Next next, std::string& out) {
  // The text that next() reads must not live in out, since it is cleared before the first read.
  out.clear();
  Failures failures;
  // This is the thread's one converter for cs, in use until the last flush, so next() must not
  // start another conversion with the same set.
  UConverter* conv = Converter(cs, &failures);
  std::u16string run;
  auto flush = [&] {
    if (run.empty()) return;
    if (conv == nullptr) {
      // One '?' per UTF-16 unit, so a character above U+FFFF gives two.
      out.append(run.size(), '?');
      ++failures.count;
    } else {
      EncodeRun(conv, run, out, &failures);
    }
    run.clear();
  };
  for (UChar32 cp; (cp = next()) != -2;) {
    if (cp >= 0 && cp < 0x80) {
      // The pending run goes out first to keep the text in order; ASCII itself never passes
      // through the converter.
      flush();
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0) {
      flush();
      out.push_back('?');
      ++failures.count;
    } else {
      // Both halves of a surrogate pair join the same run, as U+1F600 does with D83D DE00, so the
      // converter never sees half a character.
      run.append(1, U16_LENGTH(cp) == 1 ? static_cast<char16_t>(cp) : U16_LEAD(cp));
      if (U16_LENGTH(cp) == 2) run.push_back(U16_TRAIL(cp));
    }
  }
  flush();
  // False means something was replaced by '?'; out still holds the complete converted text.
  return failures.count == 0;
}

}  // namespace

std::int32_t DecodeChar(const Charset& cs, const unsigned char* p, std::size_t len) {
  Failures failures;
  const std::u16string u =
      ToUtf16(cs, std::string_view(reinterpret_cast<const char*>(p), len), &failures);
  if (failures.count != 0 || u.empty()) return -1;
  std::size_t i = 0;
  UChar32 cp;
  U16_NEXT(u.data(), i, u.size(), cp);
  // The bytes must give exactly one code point: if units are left over, they held more than one
  // character, and the answer is -1 as for a failed mapping.
  return i == u.size() ? cp : -1;
}

std::uint16_t UnicodeClasses(std::int32_t cp) {
  // Takes the -1 of DecodeChar as a character of no class.
  if (cp < 0) return 0;
  return static_cast<std::uint16_t>((u_isdigit(cp) ? kNlsDigit : 0) |
                                    (u_isUWhiteSpace(cp) ? kNlsSpace : 0) |
                                    (u_isalpha(cp) ? kNlsLetter : 0));
}

std::string ToUtf8(const Charset& cs, std::string_view bytes) {
  Failures failures;
  const std::u16string u = ToUtf16(cs, bytes, &failures);
  std::string out;
  // Only a lower bound, as non-ASCII units can take up to three bytes each; the string grows as
  // needed.
  out.reserve(u.size());
  for (std::size_t i = 0; i < u.size();) {
    UChar32 cp;
    U16_NEXT(u.data(), i, u.size(), cp);
    if (U_IS_SURROGATE(cp)) cp = u'?';
    AppendUtf8(out, cp);
  }
  return out;
}

bool FromUtf8(const Charset& cs, std::string_view utf8, std::string& out) {
  const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
  const std::int64_t n = static_cast<std::int64_t>(utf8.size());
  std::int64_t i = 0;
  return Encode(
      cs,
      [&]() -> UChar32 {
        if (i == n) return -2;
        UChar32 cp;
        U8_NEXT(s, i, n, cp);
        // Any negative result becomes -1, keeping it apart from the -2 that ends the text. U8_NEXT
        // moves i forward on malformed input too, so the loop always reaches n.
        return cp < 0 ? -1 : cp;
      },
      out);
}

std::u16string ToUtf16(const Charset& cs, std::string_view bytes) {
  Failures failures;
  // Here unmappable bytes become U+FFFD, not the default '?', and the count is dropped, so the
  // replacement character is the caller's only sign of a failure.
  failures.substitute = u'\xFFFD';
  return ToUtf16(cs, bytes, &failures);
}

bool FromUtf16(const Charset& cs, std::u16string_view units, std::string& out) {
  std::size_t i = 0;
  return Encode(
      cs,
      [&]() -> UChar32 {
        if (i == units.size()) return -2;
        UChar32 cp;
        U16_NEXT(units.data(), i, units.size(), cp);
        // U16_NEXT joins proper pairs, so a surrogate seen here is unpaired; it becomes '?' and
        // makes the result false.
        return U_IS_SURROGATE(cp) ? -1 : cp;
      },
      out);
}

}  // namespace quornls

std::string NlsToUtf8(const lxhnd* h, std::string_view bytes) {
  return quornls::ToUtf8(quornls::CharsetOf(h), bytes);
}

bool NlsFromUtf8(const lxhnd* h, std::string_view utf8, std::string& out) {
  return quornls::FromUtf8(quornls::CharsetOf(h), utf8, out);
}

std::u16string NlsToUtf16(const lxhnd* h, std::string_view bytes) {
  return quornls::ToUtf16(quornls::CharsetOf(h), bytes);
}

bool NlsFromUtf16(const lxhnd* h, std::u16string_view units, std::string& out) {
  return quornls::FromUtf16(quornls::CharsetOf(h), units, out);
}

// SPDX-License-Identifier: Apache-2.0
// Texts between the client set and another encoding, through Unicode: the client set's
// characters are walked and decoded as everywhere else in this layer, the other encoding is
// an ICU converter of the calling thread that stops at the first character it cannot take.
#include <quor/nls/encoding.h>

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "language_internal.h"
#include "unicode_internal.h"

namespace quornls {
namespace {

struct ConverterClose {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterClose>;

// The calling thread's converter for an encoding name, reset and set to stop at the first
// sequence it cannot map; null when ICU does not know the name.
UConverter* EncodingConverter(const char* encoding) {
  thread_local std::map<std::string, ConverterPtr> converters;
  ConverterPtr& slot = converters[encoding];
  if (!slot) {
    UErrorCode err = U_ZERO_ERROR;
    slot.reset(ucnv_open(encoding, &err));
    if (U_FAILURE(err)) slot.reset();
    if (!slot) return nullptr;
    err = U_ZERO_ERROR;
    ucnv_setToUCallBack(slot.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    ucnv_setFromUCallBack(slot.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
  }
  ucnv_reset(slot.get());
  return slot.get();
}

// The name of the ICU converter that `encoding` names ("UTF-8", "US-ASCII"...), or null.
const char* ConverterName(const char* encoding) {
  UConverter* conv = EncodingConverter(encoding);
  if (conv == nullptr) return nullptr;
  UErrorCode err = U_ZERO_ERROR;
  const char* name = ucnv_getName(conv, &err);
  return U_SUCCESS(err) ? name : nullptr;
}

bool Names(const char* encoding, const char* converter) {
  const char* name = ConverterName(encoding);
  return name != nullptr && std::strcmp(name, converter) == 0;
}

bool IsUtf8(const char* encoding) { return Names(encoding, "UTF-8"); }

// The code point of the character of len bytes at p in cs, or -1 when those bytes are not a
// character of the set.
std::int32_t CodePoint(const Charset& cs, const unsigned char* p, std::size_t len) {
  if (p[0] < 0x80) return p[0];
  if (cs.kind->decode != nullptr) {
    // A lone byte of 80 or above is never a whole character of the Unicode sets.
    return len == 1 ? -1 : cs.kind->decode(p, len);
  }
  return DecodeChar(cs, p, len);
}

// Calls fn(p, len, cp) for each character of text in cs; cp is -1 for bytes that are not one.
template <class Fn>
void ForEachChar(const Charset& cs, std::string_view text, Fn fn) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t i = 0;
  while (i < text.size()) {
    // A NUL inside the text is a character of its own, which the set's walk never steps over.
    const std::size_t len = p[i] == 0 ? 1 : cs.Length(p + i, text.size() - i);
    fn(p + i, len, CodePoint(cs, p + i, len));
    i += len;
  }
}

// A control character a terminal would act on: C0 but the tab, DEL, C1.
bool IsControl(std::int32_t cp) {
  return (cp >= 0 && cp < 0x20 && cp != '\t') || (cp >= 0x7f && cp < 0xa0);
}

void AppendEscapes(std::string& out, const unsigned char* p, std::size_t len) {
  static const char kDigits[] = "0123456789abcdef";
  for (std::size_t i = 0; i < len; ++i) {
    out += "\\x";
    out += kDigits[p[i] >> 4];
    out += kDigits[p[i] & 15];
  }
}

// One code point in encoding through conv; false when it has no form there.
bool AppendEncoded(UConverter* conv, std::int32_t cp, std::string& out) {
  UChar units[2];
  int32_t n = 0;
  U16_APPEND_UNSAFE(units, n, cp);
  char buf[32];
  char* target = buf;
  const UChar* src = units;
  UErrorCode err = U_ZERO_ERROR;
  ucnv_reset(conv);
  ucnv_fromUnicode(conv, &target, buf + sizeof buf, &src, units + n, nullptr, true, &err);
  if (U_FAILURE(err)) return false;
  out.append(buf, target - buf);
  return true;
}

// The text in UTF-8, or false when it is not well formed in encoding.
bool ToUtf8From(const char* encoding, std::string_view bytes, std::string& utf8) {
  if (IsUtf8(encoding)) {
    const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto n = static_cast<int64_t>(bytes.size());
    for (int64_t i = 0; i < n;) {
      UChar32 cp;
      U8_NEXT(s, i, n, cp);
      if (cp < 0) return false;
    }
    utf8.assign(bytes);
    return true;
  }
  UConverter* conv = EncodingConverter(encoding);
  if (conv == nullptr) return false;
  // A byte may stand for a character outside the BMP: two units.
  std::u16string units(2 * bytes.size() + 1, u'\0');
  UChar* target = reinterpret_cast<UChar*>(units.data());
  const char* src = bytes.data();
  UErrorCode err = U_ZERO_ERROR;
  ucnv_toUnicode(conv, &target, target + units.size(), &src, bytes.data() + bytes.size(), nullptr,
                 true, &err);
  if (U_FAILURE(err)) return false;
  units.resize(target - reinterpret_cast<UChar*>(units.data()));
  utf8.clear();
  for (std::size_t i = 0; i < units.size();) {
    UChar32 cp;
    U16_NEXT(units.data(), i, units.size(), cp);
    if (U_IS_SURROGATE(cp)) return false;
    char buf[U8_MAX_LENGTH];
    int32_t k = 0;
    U8_APPEND_UNSAFE(buf, k, cp);
    utf8.append(buf, k);
  }
  return true;
}

}  // namespace
}  // namespace quornls

bool NlsEncodingIsAscii(const char* encoding) { return quornls::Names(encoding, "US-ASCII"); }

bool NlsEncodingIsClientSet(const lxhnd* h, const char* encoding) {
  const char* client = quornls::ConverterName(quornls::CharsetOf(h).def->icuName);
  return client != nullptr && quornls::Names(encoding, client);
}

bool NlsDecodeFrom(const lxhnd* h, const char* encoding, std::string_view bytes, std::string& out) {
  std::string utf8;
  if (!quornls::ToUtf8From(encoding, bytes, utf8)) return false;
  return NlsFromUtf8(h, utf8, out);
}

std::string NlsEncodeForDisplay(const lxhnd* h, const char* encoding, std::string_view text) {
  using namespace quornls;
  const bool utf8 = IsUtf8(encoding);
  UConverter* conv = utf8 ? nullptr : EncodingConverter(encoding);
  std::string out;
  out.reserve(text.size());
  ForEachChar(CharsetOf(h), text, [&](const unsigned char* p, std::size_t len, std::int32_t cp) {
    if (IsControl(cp)) {
      AppendEscapes(out, p, len);
    } else if (cp >= 0 && cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp >= 0 && utf8) {
      char buf[U8_MAX_LENGTH];
      int32_t k = 0;
      U8_APPEND_UNSAFE(buf, k, cp);
      out.append(buf, k);
    } else if (cp < 0 || conv == nullptr || !AppendEncoded(conv, cp, out)) {
      AppendEscapes(out, p, len);
    }
  });
  return out;
}

std::size_t NlsDisplayWidth(const lxhnd* h, std::string_view text) {
  std::size_t columns = 0;
  quornls::ForEachChar(quornls::CharsetOf(h), text,
                       [&](const unsigned char*, std::size_t len, std::int32_t cp) {
                         if (cp < 0) {
                           columns += 4 * len;
                           return;
                         }
                         const auto category = u_charType(cp);
                         if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK ||
                             category == U_FORMAT_CHAR)
                           return;
                         const auto width = u_getIntPropertyValue(cp, UCHAR_EAST_ASIAN_WIDTH);
                         columns += width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
                       });
  return columns;
}

// SPDX-License-Identifier: Apache-2.0
// The arguments of a checked formatting call: what kind each one is, and the value that goes
// on to the formatter. A text (a message from a file, a caller's format) is formatted only
// when its conversions fit these kinds.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include <quor/printf/printf_scan.h>

namespace quor_format {

// CString, QuorString and the classes built on them stand for their text.
template <class T>
concept HasText = requires(const T& v) {
  { v.GetString() } -> std::convertible_to<const char*>;
};

template <class T>
inline constexpr bool kUnformattable = false;

// The kind of an argument of type T as a formatter fetches it, after the default promotions.
// A type that printf cannot take (std::string, a function pointer, a class without a text)
// does not compile.
template <class T>
constexpr PrintfArgument KindOf() {
  using D = std::decay_t<T>;
  if constexpr (HasText<D>) {
    return PrintfArgument::kText;
  } else if constexpr (std::is_enum_v<D>) {
    return KindOf<std::underlying_type_t<D>>();
  } else if constexpr (std::is_integral_v<D>) {
    constexpr std::size_t bytes = sizeof(decltype(+std::declval<D>()));
    static_assert(bytes == 4 || bytes == 8, "printf takes integers of 32 and 64 bits only");
    return bytes == 8 ? PrintfArgument::kInt64 : PrintfArgument::kInt32;
  } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
    return PrintfArgument::kDouble;
  } else if constexpr (std::is_same_v<D, long double>) {
    return PrintfArgument::kLongDouble;
  } else if constexpr (std::is_null_pointer_v<D>) {
    return PrintfArgument::kPointer;
  } else if constexpr (std::is_pointer_v<D> && (std::is_object_v<std::remove_pointer_t<D>> ||
                                                std::is_void_v<std::remove_pointer_t<D>>)) {
    using P = std::remove_cv_t<std::remove_pointer_t<D>>;
    if constexpr (std::is_same_v<P, char> || std::is_same_v<P, signed char> ||
                  std::is_same_v<P, unsigned char>) {
      return PrintfArgument::kText;
    } else if constexpr (std::is_same_v<P, wchar_t>) {
      return PrintfArgument::kWideText;
    } else {
      return PrintfArgument::kPointer;
    }
  } else {
    static_assert(kUnformattable<T>, "this type cannot be an argument of a printf-style text");
    return PrintfArgument::kPointer;
  }
}

// The value handed on through the formatter's variable argument list.
template <class T>
auto Passed(T&& value) {
  using D = std::decay_t<T>;
  if constexpr (HasText<D>) {
    return static_cast<const char*>(value.GetString());
  } else if constexpr (std::is_enum_v<D>) {
    return static_cast<std::underlying_type_t<D>>(value);
  } else {
    return static_cast<D>(value);
  }
}

template <class... Args>
inline constexpr PrintfArgument kKinds[] = {KindOf<Args>()...};

}  // namespace quor_format

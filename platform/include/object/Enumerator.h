// Whether a value of an enumeration is one of its enumerators, without a list of them to keep in step.
//
// The compiler names a template argument by its enumerator, and spells a value that has none as a cast, "(E)7". The
// values from kLowestEnumerator to kHighestEnumerator are told apart so; any other counts as none. Limits: an
// enumeration with an enumerator beyond them, or whose values are flags to combine, cannot be judged this way.
#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

inline constexpr int kLowestEnumerator = -8;
inline constexpr int kHighestEnumerator = 127;

namespace zol_enumerator {

template <auto kValue>
constexpr bool IsNamed() {
  constexpr std::string_view kSignature = __PRETTY_FUNCTION__;
  constexpr std::string_view kMarker = "kValue = ";
  constexpr std::size_t kAt = kSignature.find(kMarker) + kMarker.size();
  return kSignature[kAt] != '(';
}

template <class Enum, int... kOffsets>
constexpr std::array<bool, sizeof...(kOffsets)> NamedValues(std::integer_sequence<int, kOffsets...>) {
  return {IsNamed<static_cast<Enum>(kLowestEnumerator + kOffsets)>()...};
}

/// Whether each value from kLowestEnumerator on is named.
template <class Enum>
inline constexpr auto kNamed =
    NamedValues<Enum>(std::make_integer_sequence<int, kHighestEnumerator - kLowestEnumerator + 1>());

}  // namespace zol_enumerator

template <class Enum>
concept ZOLFixedEnum = std::is_enum_v<Enum> && requires(std::underlying_type_t<Enum> value) {
  Enum{value};
};

template <ZOLFixedEnum Enum>
constexpr bool ZOLIsEnumerator(Enum value) {
  const auto number = static_cast<long long>(value);
  if (number < kLowestEnumerator || number > kHighestEnumerator) return false;
  return zol_enumerator::kNamed<Enum>[static_cast<std::size_t>(number - kLowestEnumerator)];
}

// The members of a plain struct of inputs, all of them, found by aggregate initialisation and structured bindings.
//
// The fields of a struct hold its features and parameters, which the update walks. This walk shows the rest, its
// switches, modes, numbers and lists, to the tools that tamper with a model to see how the builds bear it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "feature/Fwd.h"
#include "math/Vector.h"
#include "object/Enumerator.h"

struct ZOLInputVisitor;

/// A list among the members: a vector, or a list of the platform.
struct ZOLMemberList {
  std::size_t size = 0;
  std::function<void()> clear;
  /// Appends a copy of the item at that position, from 0.
  std::function<void(std::size_t)> duplicate;
  /// Shows the features and parameters of the item at that position; empty for a list of plain values.
  std::function<void(std::size_t, const ZOLInputVisitor&)> walkItem{};
};

/// Is shown each member that is not a feature or a parameter, and each of the members of a struct member, of an
/// engaged optional and of the items of a list or an array. A list is shown before its items.
struct ZOLMemberVisitor {
  std::function<void(bool&)> onSwitch = [](bool&) {};
  /// Integers and enumerations with a fixed underlying type, which the setter converts to.
  std::function<void(const std::function<void(long)>&)> onInteger = [](const std::function<void(long)>&) {};
  std::function<void(double&)> onReal = [](double&) {};
  /// A point, before its coordinates are shown as reals.
  std::function<void(ZOLMathPoint&)> onPoint = [](ZOLMathPoint&) {};
  std::function<void(const ZOLMemberList&)> onList = [](const ZOLMemberList&) {};

  template <class Member>
  void operator()(Member& member) const;
};

namespace zol_members {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

/// Converts to the type of any member; an optional is made from it by its own constructor, which would else compete.
struct AnyMember {
  template <class T>
  requires(!kIsOptional<T>) operator T() const;
};

template <class T, std::size_t... kIndices>
constexpr bool TakesInitializers(std::index_sequence<kIndices...>) {
  return requires { T{(static_cast<void>(kIndices), AnyMember{})...}; };
}

template <class T, std::size_t kCount = 0>
constexpr std::size_t CountMembers() {
  if constexpr (TakesInitializers<T>(std::make_index_sequence<kCount + 1>())) {
    return CountMembers<T, kCount + 1>();
  } else {
    return kCount;
  }
}

/// The most members that Tie can walk.
inline constexpr std::size_t kMostMembers = 24;

#define ZOL_MEMBERS_TIE(count, ...)       \
  else if constexpr (kCount == (count)) { \
    auto& [__VA_ARGS__] = object;         \
    return std::tie(__VA_ARGS__);         \
  }

/// The members of an aggregate, as a tuple of references.
template <class T>
auto Tie(T& object) {
  constexpr std::size_t kCount = CountMembers<T>();
  if constexpr (kCount == 0) {
    return std::tie();
  }
  ZOL_MEMBERS_TIE(1, m1)
  ZOL_MEMBERS_TIE(2, m1, m2)
  ZOL_MEMBERS_TIE(3, m1, m2, m3)
  ZOL_MEMBERS_TIE(4, m1, m2, m3, m4)
  ZOL_MEMBERS_TIE(5, m1, m2, m3, m4, m5)
  ZOL_MEMBERS_TIE(6, m1, m2, m3, m4, m5, m6)
  ZOL_MEMBERS_TIE(7, m1, m2, m3, m4, m5, m6, m7)
  ZOL_MEMBERS_TIE(8, m1, m2, m3, m4, m5, m6, m7, m8)
  ZOL_MEMBERS_TIE(9, m1, m2, m3, m4, m5, m6, m7, m8, m9)
  ZOL_MEMBERS_TIE(10, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10)
  ZOL_MEMBERS_TIE(11, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11)
  ZOL_MEMBERS_TIE(12, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
  ZOL_MEMBERS_TIE(13, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13)
  ZOL_MEMBERS_TIE(14, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14)
  ZOL_MEMBERS_TIE(15, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15)
  ZOL_MEMBERS_TIE(16, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16)
  ZOL_MEMBERS_TIE(17, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17)
  ZOL_MEMBERS_TIE(18, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18)
  ZOL_MEMBERS_TIE(19, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19)
  ZOL_MEMBERS_TIE(20, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20)
  ZOL_MEMBERS_TIE(21, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21)
  ZOL_MEMBERS_TIE(22, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
                  m22)
  ZOL_MEMBERS_TIE(23, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
                  m22, m23)
  ZOL_MEMBERS_TIE(24, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
                  m22, m23, m24)
  else {
    static_assert(kCount <= kMostMembers, "An input struct has more members than can be walked.");
  }
}

#undef ZOL_MEMBERS_TIE

template <class T>
concept List = !std::is_same_v<T, std::string> && requires(T list) {
  list.begin();
  list.end();
  requires requires { list.clear(); } || requires {
    list.RemoveAll();
  };
};

/// What the input walk shows: a feature, a parameter, or a struct of them.
template <class T>
concept InputItem = std::is_same_v<T, ZOLISpecObject_var> || std::is_base_of_v<ZOLIWobParm_var, T> || requires(T item) {
  item.Fields();
};

template <class T>
void AppendCopy(T& list, std::size_t index) {
  auto item = *std::next(list.begin(), static_cast<std::ptrdiff_t>(index));
  if constexpr (requires { list.push_back(item); }) {
    list.push_back(std::move(item));
  } else {
    list.Append(std::move(item));
  }
}

}  // namespace zol_members

template <class Member>
void ZOLMemberVisitor::operator()(Member& member) const {
  using namespace zol_members;
  if constexpr (std::is_same_v<Member, ZOLISpecObject_var> || std::is_base_of_v<ZOLIWobParm_var, Member>) {
    // The fields' walk shows them.
  } else if constexpr (std::is_same_v<Member, bool>) {
    onSwitch(member);
  } else if constexpr (std::is_integral_v<Member> || ZOLFixedEnum<Member>) {
    onInteger([&member](long value) { member = static_cast<Member>(value); });
  } else if constexpr (std::is_same_v<Member, double>) {
    onReal(member);
  } else if constexpr (kIsOptional<Member>) {
    if (member) (*this)(*member);
  } else if constexpr (List<Member>) {
    ZOLMemberList list{.size = static_cast<std::size_t>(std::distance(member.begin(), member.end())),
                       .clear = [&member] { member = Member(); },
                       .duplicate = [&member](std::size_t index) { AppendCopy(member, index); }};
    using Item = std::remove_cvref_t<decltype(*member.begin())>;
    if constexpr (InputItem<Item>) {
      list.walkItem = [&member](std::size_t index, const auto& visitor) {
        visitor(*std::next(member.begin(), static_cast<std::ptrdiff_t>(index)));
      };
    }
    onList(list);
    for (auto& item : member) (*this)(item);
  } else if constexpr (requires {
                         std::tuple_size<Member>::value;
                         member.begin();
                       }) {
    for (auto& item : member) (*this)(item);
  } else if constexpr (std::is_aggregate_v<Member> && std::is_class_v<Member>) {
    if constexpr (std::is_same_v<Member, ZOLMathPoint>) onPoint(member);
    std::apply([this](auto&... members) { ((*this)(members), ...); }, Tie(member));
  }
}

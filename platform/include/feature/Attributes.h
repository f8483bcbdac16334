#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "object/List.h"
#include "object/Unknown.h"

/// Values that a build leaves on its feature besides the result. Writing one does not make the feature stale.
class ZOLISpecAttrAccess : public virtual ZOLBaseUnknown {
 public:
  /// None when the attribute is unset, which is not the same as an empty list.
  std::optional<ZOLRawColldouble> GetListDouble(std::string_view key) const {
    const auto found = lists_.find(key);
    return found == lists_.end() ? std::nullopt : std::optional(found->second);
  }
  void SetListDouble(std::string_view key, ZOLRawColldouble values) { lists_[std::string(key)] = std::move(values); }
  void ClearListValues(std::string_view key) { SetListDouble(key, {}); }

 private:
  std::map<std::string, ZOLRawColldouble, std::less<>> lists_;
};

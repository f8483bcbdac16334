// What the inputs of the extrusion and of the revolution have in common.
#pragma once

#include "feature/Inputs.h"

/// In the volume context a closed profile is capped, and the result is what it encloses.
enum class ZOLProfileContext { kSurface = 0, kVolume = 1 };

enum class ZOLProfileLimitType {
  kValue = 1,        ///< A length or an angle.
  kUpToElement = 2,  ///< A point or a surface.
};

namespace model {

/// Where an extrusion or a revolution stops: at its length or angle, or up to an element, which it must cut right
/// through.
struct ProfileLimit {
  ZOLProfileLimitType type = ZOLProfileLimitType::kValue;
  Feature element{};
  auto Fields() { return std::tie(element); }
};

inline ProfileLimit UpTo(Feature element) { return {ZOLProfileLimitType::kUpToElement, std::move(element)}; }

}  // namespace model

/// The accessors that the two feature interfaces share.
template <class Struct>
class ZOLProfileInputs : public ZOLInputs<Struct> {
 public:
  ZOLISpecObject_var GetProfile() const { return this->in_.profile; }
  ZOLProfileLimitType GetFirstLimitType() const { return this->in_.firstLimit.type; }
  ZOLProfileLimitType GetSecondLimitType() const { return this->in_.secondLimit.type; }
  ZOLISpecObject_var GetFirstLimitElement() const { return this->in_.firstLimit.element; }
  ZOLISpecObject_var GetSecondLimitElement() const { return this->in_.secondLimit.element; }
  bool GetInversion() const { return this->in_.inverted; }
  ZOLProfileContext GetContext() const { return this->in_.context; }
};

// The keys of the report of a volume.
inline constexpr std::string_view MfKeyExtrudedFrom = "ExtrudedFrom";
inline constexpr std::string_view MfKeyTop = "Top", MfKeyBottom = "Bottom";
inline constexpr std::string_view MfKeyStart = "Start", MfKeyEnd = "End";

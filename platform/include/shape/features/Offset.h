#pragma once

#include "feature/Inputs.h"
#include "feature/Parameter.h"
#include "object/Settings.h"

class ZOLIRKNOffset;

/// Any other value counts as the first.
enum class ZOLOffsetMode { kPlain = 0, kRough = 1, kSmoothed = 2, kSmoothedWithinDeviation = 3 };
enum class ZOLOffsetModeOption { kUnset = 0, kOn = 1, kOff = 2 };

namespace model {

/// A surface at a distance (in model units) from another: on the side of its normal, or, against the normal, when
/// alongNormal is false. Refuses a missing distance or, for a rough offset, deviation; a deviation below the resolution
/// or not less than the offset; smoothing a face that is curved more tightly than the distance (the face is named, and
/// can be left out); an offset that loses a face, splits one or runs into itself.
struct Offset {
  using Interface = ZOLIRKNOffset;
  static constexpr ZOLLateType kLateType{"RKNOffset"};

  Feature surface{};
  Length offset{};
  bool alongNormal = true;  ///< To the side of the surface's normal; false, to the other.
  ZOLOffsetMode mode = ZOLOffsetMode::kPlain;
  ZOLOffsetModeOption modeOption = ZOLOffsetModeOption::kUnset;
  Length deviation{};
  Features facesToRemove{};
  bool automaticFaceRemoval = false;  ///< The build adds to that list the faces that cannot be offset, and goes on.

  auto Fields() { return std::tie(surface, offset, deviation, facesToRemove); }
};

}  // namespace model

class ZOLIRKNOffset : public ZOLInputs<model::Offset> {
 public:
  ZOLISpecObject_var GetSurface() const { return in_.surface; }
  ZOLIWobParm_var GetOffset() const { return in_.offset; }
  bool GetOrientation() const { return in_.alongNormal; }
  ZOLOffsetMode GetOffsetMode() const { return in_.mode; }
  ZOLOffsetModeOption GetModeOption() const { return in_.modeOption; }
  ZOLIWobParm_var GetDeviation() const { return in_.deviation; }
  const ZOLListValZOLISpecObject_var& GetFacesToRemove() const { return in_.facesToRemove; }
  bool GetAutomaticFaceRemoval() const { return in_.automaticFaceRemoval; }
  void AddFaceToRemove(const ZOLISpecObject_var& reference) { in_.facesToRemove.Append(reference); }
};

namespace ZOLJebEnvValueManager {

/// A rough offset takes any deviation.
inline bool FWB_ROUGHOFFSET_NOLIMIT() { return ZOLGetEnvValue("FWB_ROUGHOFFSET_NOLIMIT").value_or("0") != "0"; }
/// It takes finer ones than usual.
inline bool FWB_ROUGHOFFSET_THINPARTS() { return ZOLGetEnvValue("FWB_ROUGHOFFSET_THINPARTS").value_or("0") != "0"; }

}  // namespace ZOLJebEnvValueManager

#pragma once

#include "modeler/SweepVolume.h"
#include "shape/Direction.h"

class ZOLIRKNBodyMotion;
class ZOLIRKNToolPath;

namespace model {

/// A datum without a body.
struct BodyMotion {
  ZOLBodyMotion placements{};
  std::optional<ZOLMathAxis> axis{};  ///< Of what is moved: the third direction is that of a tool.
  ZOL_DATUM(ZOLIRKNBodyMotion, "RKNBodyMotion")
};

/// The volume that a spinning tool passes through.
struct ToolPath {
  using Interface = ZOLIRKNToolPath;
  static constexpr ZOLLateType kLateType{"RKNToolPath"};

  Feature profile{};  ///< Half a section of the tool, whose axis is the V direction of the sketch.
  Feature motion{};
  bool axisFromMotion = false;
  Feature origin{}, direction{};  ///< The tool's axis, unless it is the motion's.

  auto Fields() { return std::tie(profile, motion, origin, direction); }
};

}  // namespace model

class ZOLIRKNBodyMotion : public ZOLDatum<model::BodyMotion> {
 public:
  ZOLBodyMotion GetBodyMotion() const;
  std::optional<ZOLMathAxis> GetMotionAxis() const;
};

class ZOLIRKNToolPath : public ZOLInputs<model::ToolPath> {
 public:
  ZOLISpecObject_var GetProfile() const { return in_.profile; }
  ZOLInputAs<ZOLIRKNBodyMotion> GetBodyMotion() const { return ZOLInputAs<ZOLIRKNBodyMotion>(in_.motion); }
  bool GetAxisFromMotion() const { return in_.axisFromMotion; }
  ZOLISpecObject_var GetOrigin() const { return in_.origin; }
  ZOLInputAs<ZOLIRKNDirection> GetDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction); }
};

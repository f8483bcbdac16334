// The volume that a spinning tool passes through.
#pragma once

#include <vector>

#include "math/Transformation.h"
#include "modeler/Operator.h"

/// The rigid placements that a body takes in turn, moving straight from each to the next.
using ZOLBodyMotion = std::vector<ZOLMathTransformation>;

struct ZOLMathPoint2D {
  double x = 0, y = 0;
  bool operator==(const ZOLMathPoint2D&) const = default;
};

/// A flat outline or face, revolved about the first direction of its plane, which is then carried onto the motion
/// plane.
struct ZOLRevolvedTool {
  ZOLBody_var profile;
  ZOLMathPlane profilePlane, motionPlane;
};

/// The corners of an outline, the radii that round them, and the tool's axis.
struct ZOLOutlinedTool {
  std::vector<ZOLMathPoint2D> points;
  std::vector<double> radii;
  ZOLMathPoint origin;
  ZOLMathVector direction;
};

/// Sweeps a convex revolved tool by translations across or along its axis. Refuses any other tool or motion, and an
/// outlined tool altogether, since nothing says which radius rounds which corner.
class ZOLIQBLTopSweepVolume final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopSweepVolume(Setting setting, ZOLRevolvedTool revolved, std::optional<ZOLOutlinedTool> outlined,
                        ZOLBodyMotion motion)
      : ZOLIQBLOperatorBase(std::move(setting)),
        revolved_(std::move(revolved)),
        outlined_(std::move(outlined)),
        motion_(std::move(motion)) {}

  const std::optional<ZOLOutlinedTool>& GetOutlinedTool() const { return outlined_; }

 private:
  ZOLBody_var Compute() override;

  ZOLRevolvedTool revolved_;
  std::optional<ZOLOutlinedTool> outlined_;
  ZOLBodyMotion motion_;
};

ZOLVar<ZOLIQBLTopSweepVolume> ZOLQBLCreateTopSweepVolume(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLRevolvedTool& tool, const ZOLBodyMotion& motion);
ZOLVar<ZOLIQBLTopSweepVolume> ZOLQBLCreateTopSweepVolume(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLOutlinedTool& tool, const ZOLBodyMotion& motion);

#pragma once

#include "shape/features/Sweep.h"

class ZOLIRKNSweepCircle;

/// Any value that is not named here takes the curves alone, as the first does.
enum class ZOLSweepCircleSubType {
  kThreeGuides = 0,
  kTwoGuidesAndRadius = 3,
  kCenterAndAngles = 5,  ///< The support is the reference curve.
  kCenterAndRadius = 6,
  kTwoGuidesAndTangency = 7,  ///< The first guide lies on the support.
  kGuideAndTangency = 8,      ///< The guide lies off the support.
  kLimitCurveAndTangency = 9,
};

namespace model {

/// A circle swept along curves: through three guides, through two with a radius, about a centre curve, or tangent to a
/// support; radii in model units, angles in degrees. Refuses guides that touch or are aligned, or are farther apart
/// than the diameter, and what every sweep refuses.
struct SweepCircle {
  using Interface = ZOLIRKNSweepCircle;
  static constexpr std::string_view kTypeObject = "RKNSweepCircle";

  ZOLSweepCircleSubType subType = ZOLSweepCircleSubType::kThreeGuides;
  Features curves{};
  Feature support{};
  SweepLaw<Length> radius{};
  std::array<SweepLaw<Angle>, 2> angles{};
  bool fullCircle = false;  ///< About a middle curve it also closes the result into a solid.
  int solution = 0;         ///< From 1; 0 is the first too.
  ZOLSweepSolution wireSkinSolution{};
  ZOLSweepTrimOption trim = ZOLSweepTrimOption::kNoTrim;

  auto Fields() { return std::tie(curves, support, radius, angles); }
};

}  // namespace model

class ZOLIRKNSweepCircle : public ZOLInputs<model::SweepCircle> {
 public:
  ZOLSweepCircleSubType GetSubType() const { return in_.subType; }
  int GetNbCurves() const { return in_.curves.Size(); }
  /// From 1.
  ZOLISpecObject_var GetCurve(int rank) const { return in_.curves[rank]; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  ZOLSweepLaw GetRadius() const { return in_.radius; }
  std::array<ZOLSweepLaw, 2> GetAngles() const { return {in_.angles[0], in_.angles[1]}; }
  bool GetFullCircleMode() const { return in_.fullCircle; }
  int GetSolutionNumber() const { return in_.solution; }
  ZOLSweepSolution GetWireSkinSolution() const { return in_.wireSkinSolution; }
  ZOLSweepTrimOption GetTrimOption() const { return in_.trim; }
};

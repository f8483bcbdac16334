#pragma once

#include "object/Settings.h"
#include "shape/Law.h"
#include "shape/features/SmoothedCurve.h"

class ZOLIRKNCurvePar;

enum class ZOLParallelCornerType { kRound = 0, kSharp = 1 };

namespace model {

/// A curve parallel to another on its support, at a distance (in model units) that is constant, runs by a law from the
/// offset to the end offset, or passes through a point; measured along the support (geodesic) or straight. It lies to
/// the side of normal x tangent, or against it on the other side. Refuses an offset that reaches the curve's radius of
/// curvature, makes an edge vanish or crosses itself; a law that jumps; an outer corner on a curved support; a sharp
/// corner where the curve turns back; a step onto another surface or through the apex of a cone; anything but a curve
/// on a surface; a passing point that is not one point, or through which no parallel passes.
struct CurvePar {
  using Interface = ZOLIRKNCurvePar;
  static constexpr ZOLLateType kLateType{"RKNCurvePar"};

  Feature curve{};
  Feature support{};       ///< By default the plane of the curve.
  Feature passingPoint{};  ///< Takes the place of the offset and the side.
  Length offset{}, endOffset{};
  bool otherSide = false;  ///< Against normal x tangent.
  bool geodesic = false;
  ZOLParallelCornerType cornerType = ZOLParallelCornerType::kRound;
  ZOLRKNBasicLawType lawType = ZOLRKNBasicLawType::kConstant;
  bool lawFeatureMode = false;
  Feature law{};
  bool lawInverted = false;
  ZOLSmoothingType smoothing = ZOLSmoothingType::kNone;
  Length maxDeviation{};
  bool smoothIn3D = false;
  ZOLMathVector planeNormal{};  ///< Written by the build.
  Feature dependent{};          ///< No input: it follows this feature, as the parallel on the other side does.

  auto Fields() { return std::tie(curve, support, passingPoint, offset, endOffset, law, maxDeviation); }
};

}  // namespace model

class ZOLIRKNCurvePar : public ZOLSmoothedCurveInputs<model::CurvePar> {
 public:
  ZOLISpecObject_var GetCurve() const { return in_.curve; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  ZOLISpecObject_var GetPassingPoint() const { return in_.passingPoint; }
  ZOLIWobParm_var GetOffset() const { return in_.offset; }
  ZOLIWobParm_var GetEndOffset() const { return in_.endOffset; }
  bool GetSide() const { return in_.otherSide; }
  bool IsGeodesic() const { return in_.geodesic; }
  ZOLParallelCornerType GetCornerType() const { return in_.cornerType; }
  ZOLRKNBasicLawType GetLawType() const { return in_.lawType; }
  bool IsLawFeatureMode() const { return in_.lawFeatureMode; }
  ZOLInputAs<ZOLIWobLaw> GetLaw() const { return ZOLInputAs<ZOLIWobLaw>(in_.law); }
  bool IsLawInverted() const { return in_.lawInverted; }
  ZOLMathVector GetPlaneNormal() const { return in_.planeNormal; }
  void SetPlaneNormal(const ZOLMathVector& normal) { in_.planeNormal = normal; }
  ZOLISpecObject_var GetDependentFeature() const { return in_.dependent; }
};

namespace ZOLJebEnvValueManager {

/// A debug setting: the environment value of that name, set to anything but 0.
inline bool DEBUG_FWB_CRVPAR_GEO_SMOOTH() { return ZOLGetEnvValue("DEBUG_FWB_CRVPAR_GEO_SMOOTH").value_or("0") != "0"; }

}  // namespace ZOLJebEnvValueManager

// The blend between two curves. It may also have model::Couplings.
#pragma once

#include <array>

#include "feature/Feature.h"
#include "math/Vector.h"
#include "modeler/Blend.h"

class ZOLIRKNBlend;

enum class ZOLBlendTrimMode { kNoTrim = 1, kTrim = 2 };
/// At which ends of a curve the blend's borders continue those of the support.
enum class ZOLBlendBorderMode { kBoth = 1, kNone = 2, kStartOnly = 3, kEndOnly = 4 };
enum class ZOLBlendTensionType { kDefault = 1, kConstant = 2, kLinear = 3, kSType = 4 };
enum class ZOLBlendType { kRatio = 1, kTangency = 2, kCurvature = 3, kVertices = 4, kSpine = 5, kAvoidTwist = 6 };
/// Whose end limits a developable blend.
enum class ZOLBlendExtremity { kUnset = 0, kBoth = 1, kOfSecond = 2, kOfFirst = 3 };

/// Where a developable blend bends most.
class ZOLRynBuildDiagnosisDataBlend : public ZOLRynBuildDiagnosisData {
 public:
  using Peak = std::pair<ZOLMathPoint, double>;
  void SetVertexCurvatureMax(const ZOLMathPoint& point, double curvature) { peak_ = {point, curvature}; }
  const Peak& GetVertexCurvatureMax() const { return peak_; }

 private:
  Peak peak_;
};

namespace model {

/// One side of a blend: a curve (its orientation -1 runs it backwards; a closed one is opened at its closing point),
/// and the support along which the blend leaves it, with the continuity, trim and tensions (no unit) at this side.
struct BlendSide {
  Feature curve{};
  ZOLOrientation orientation = kPositive;
  Feature closingPoint{};

  Feature support{};
  ZOLOrientation supportOrientation = kPositive;  ///< The side of the curve that is continued, and kept by a trim.
  ZOLBlendContinuity continuity = ZOLBlendContinuity::kPoint;
  ZOLBlendTrimMode trimMode = ZOLBlendTrimMode::kNoTrim;
  ZOLBlendBorderMode borderMode = ZOLBlendBorderMode::kBoth;
  ZOLBlendTensionType tensionType = ZOLBlendTensionType::kDefault;
  ZOLRawColldouble tensions{};  ///< At the start and at the end; 1 where there is none.

  auto Fields() { return std::tie(curve, closingPoint, support); }
};

/// The surface that blends two curves, each side meeting its support in point, tangency or curvature, coupled by ratio,
/// tangency, curvature, vertices, a spine or developably. The smoothing angle is in degrees, the deviation in model
/// units. Refuses curves that coincide, are in several pieces, or of which only one is closed; an infinite element;
/// coupling by a spine, or a developable blend, unless coupling by ratio already gives it; a developable blend with
/// tangencies; a tension that is not positive; supports that lead two faces apart at a corner of a curve.
struct Blend {
  using Interface = ZOLIRKNBlend;
  static constexpr ZOLLateType kLateType{"RKNBlend"};

  BlendSide first{}, second{};
  ZOLBlendType type = ZOLBlendType::kRatio;
  Feature spine{};
  bool isDevelopable = false;  ///< Takes the place of the type.
  std::array<ZOLBlendExtremity, 2> extremities{};

  bool smoothingActive = false;
  Angle smoothingAngle{};
  bool deviationActive = false;
  Length deviation{};

  auto Fields() { return std::tie(first, second, spine, smoothingAngle, deviation); }
};

}  // namespace model

class ZOLIRKNBlend : public ZOLInputs<model::Blend> {
 public:
  std::array<model::BlendSide, 2> GetSides() const { return {in_.first, in_.second}; }
  ZOLBlendType GetBlendType() const { return in_.type; }
  ZOLISpecObject_var GetTypeElement() const { return in_.spine; }
  bool IsExtremityMode() const { return in_.isDevelopable; }
  /// 1 is the start and 2 the end.
  ZOLBlendExtremity GetExtremityCondition(int extremity) const { return in_.extremities.at(extremity - 1); }

  bool IsSmoothingAngleActive() const { return in_.smoothingActive; }
  ZOLIWobParm_var GetSmoothingAngle() const { return in_.smoothingAngle; }
  bool IsDeviationActive() const { return in_.deviationActive; }
  ZOLIWobParm_var GetDeviation() const { return in_.deviation; }
};

#pragma once

#include "feature/Inputs.h"
#include "feature/Parameter.h"
#include "modeler/SkinExtrapolation.h"
#include "object/Settings.h"

class ZOLIRKNExtrapol;
class ZOLIRKNExtrapolPrivate;

/// Any other value counts as a length.
enum class ZOLExtrapolLimitType { kLength = 0, kUpTo = 1 };
enum class ZOLExtrapolContinuity { kTangent = 0, kCurvature = 1 };
enum class ZOLExtrapolPropagation { kNone = 0, kTangent = 1, kPoint = 2 };

namespace model {

/// How far an element is extended beyond one boundary: by a length (in model units) or up to an element, in tangency or
/// in curvature.
struct ExtrapolLimit {
  Feature boundary{};  ///< An end of a curve, or a curve on the border of a surface.
  ZOLExtrapolLimitType type = ZOLExtrapolLimitType::kLength;
  Length length{};
  Feature upTo{};
  ZOLExtrapolContinuity continuity = ZOLExtrapolContinuity::kTangent;

  auto Fields() { return std::tie(boundary, length, upTo); }
};

/// A curve or a surface, extended beyond a boundary. A curve refuses going on over another face of its support, through
/// the apex of a cone or for very many turns; a support that is no surface; running on over the curve itself; the
/// extension alone when it closes the curve. A surface refuses a boundary inside it; inner edges to extend; a corner
/// where the two extensions do not meet; an extension that folds over, turns a whole circle, runs over its own surface,
/// or is straight in one place and curls up in another; a limit that is no surface or has a sharp edge where it is met;
/// constant distance together with curvature continuity.
struct Extrapol {
  using Interface = ZOLIRKNExtrapol;
  static constexpr ZOLLateType kLateType{"RKNExtrapol"};

  Feature element{};
  ExtrapolLimit first{};
  bool assemble = true;  ///< Else the result is the extension alone.

  // For a curve.
  ExtrapolLimit second{};   ///< At its other end.
  bool sameLimits = false;  ///< The second is like the first.
  Feature support{};

  // For a surface.
  Features furtherBoundaries{};
  ZOLExtremityCondition extremities = ZOLExtremityCondition::kTangent;
  ZOLExtrapolPropagation propagation = ZOLExtrapolPropagation::kNone;
  Features edgesToExtend{};  ///< Edges, each of which may be followed by one of its vertices.
  bool extendBorders = false;
  bool constantDistance = false;

  auto Fields() { return std::tie(element, first, second, support, furtherBoundaries, edgesToExtend); }
};

/// How far an extension in curvature may stray, in model units.
struct ExtrapolControl {
  using Interface = ZOLIRKNExtrapolPrivate;

  bool isSet = true;
  Length value{};

  auto Fields() { return std::tie(value); }
};

}  // namespace model

/// Limits are numbered 1 and 2.
class ZOLIRKNExtrapol : public ZOLInputs<model::Extrapol> {
 public:
  ZOLISpecObject_var GetExtrapolatedElement() const { return in_.element; }
  ZOLISpecObject_var GetBoundary(int index) const { return Limit(index).boundary; }
  ZOLExtrapolLimitType GetLimitType(int index) const { return Limit(index).type; }
  ZOLISpecObject_var GetUpToElement(int index) const { return Limit(index).upTo; }
  ZOLIWobParm_var GetLength(int index) const { return Limit(index).length; }
  ZOLExtrapolContinuity GetContinuity(int index) const { return Limit(index).continuity; }
  bool GetSameLimits() const { return in_.sameLimits; }
  bool GetAssemble() const { return in_.assemble; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  ZOLExtremityCondition GetExtremityCondition() const { return in_.extremities; }
  ZOLExtrapolPropagation GetPropagation() const { return in_.propagation; }
  const ZOLListValZOLISpecObject_var& GetEdgesToExtend() const { return in_.edgesToExtend; }
  bool GetExtendBorders() const { return in_.extendBorders; }
  bool GetConstantDistance() const { return in_.constantDistance; }

  /// The first boundary, then the further ones.
  ZOLListValZOLISpecObject_var GetBoundaries() const {
    ZOLListValZOLISpecObject_var boundaries{in_.first.boundary};
    boundaries.AppendAll(in_.furtherBoundaries);
    return boundaries;
  }

  /// A new body on the surface's own edges, so there is nothing to report; or the boundary itself.
  static ZOLBody_var PropagateBoundary(const ZOLBody_var& boundary, const ZOLBody_var& surface,
                                       ZOLExtrapolPropagation kind) {
    return ZOLPropagateBoundary(boundary, surface,
                                kind == ZOLExtrapolPropagation::kTangent ? ZOLBoundaryPropagation::kTangentContinuous
                                                                         : ZOLBoundaryPropagation::kPointContinuous);
  }

 private:
  const model::ExtrapolLimit& Limit(int index) const { return index == 1 ? in_.first : in_.second; }
};

class ZOLIRKNExtrapolPrivate : public ZOLInputs<model::ExtrapolControl> {
 public:
  bool IsControlValueSet() const { return in_.isSet; }
  ZOLIWobParm_var GetControlValue() const { return in_.value; }
};

namespace ZOLJebEnvValueManager {

inline bool IsSurfacicVariableSet(const char* name) { return ZOLGetEnvValue(name).has_value(); }

}  // namespace ZOLJebEnvValueManager

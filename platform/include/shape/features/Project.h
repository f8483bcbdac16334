#pragma once

#include "shape/Direction.h"
#include "shape/features/SmoothedCurve.h"

class ZOLIRKNProject;
class ZOLIRKNDatumTempo;

/// Any other value keeps every solution too.
enum class ZOLProjectSolutionMode { kNearest = 0, kAll = 1 };
/// How an open result goes on to the boundary of its support.
enum class ZOLProjectExtrapolation { kNone = 0, kTangency = 1, kCurvature = 2 };
/// Which other solutions stay with the nearest one.
enum class ZOLTempoMode { kSameGeometry = 0, kConnected = 1 };

namespace model {

/// The projection of a point or a curve onto a support, normal to it or along a direction; of several solutions the
/// nearest or all; the deviation is in model units. Refuses a surface as the element, a curve onto a curve along a
/// direction, and extrapolating onto another face, through the apex of a cone or on a support without a boundary. A
/// normal projection gives only the near side of each face.
struct Project {
  using Interface = ZOLIRKNProject;
  static constexpr ZOLLateType kLateType{"RKNProject"};

  Feature element{}, support{};
  bool normal = true;
  Feature direction{};  ///< Read when the projection is not normal.
  ZOLProjectSolutionMode solutions = ZOLProjectSolutionMode::kNearest;
  ZOLSmoothingType smoothing = ZOLSmoothingType::kNone;
  Length maxDeviation{};
  bool smoothIn3D = false;
  ZOLProjectExtrapolation extrapolation = ZOLProjectExtrapolation::kNone;

  auto Fields() { return std::tie(element, support, direction, maxDeviation); }
};

/// Whether a temporary datum keeps the same geometry or stays connected. It has no build.
struct DatumTempo {
  using Interface = ZOLIRKNDatumTempo;
  ZOLTempoMode mode = ZOLTempoMode::kConnected;
  auto Fields() { return std::tie(); }
};

}  // namespace model

class ZOLIRKNProject : public ZOLSmoothedCurveInputs<model::Project> {
 public:
  ZOLISpecObject_var GetElement() const { return in_.element; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  bool IsNormalProjection() const { return in_.normal; }
  ZOLInputAs<ZOLIRKNDirection> GetDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction); }
  ZOLProjectSolutionMode GetSolutionMode() const { return in_.solutions; }
  ZOLProjectExtrapolation GetExtrapolationMode() const { return in_.extrapolation; }
};

class ZOLIRKNDatumTempo : public ZOLInputs<model::DatumTempo> {
 public:
  ZOLTempoMode GetTempoMode() const { return in_.mode; }
};

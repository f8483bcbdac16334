#pragma once

#include <optional>
#include <vector>

#include "feature/Feature.h"
#include "modeler/Smoothing.h"

class ZOLIRKNFill;

/// How far the surface may stray from its boundary.
enum class ZOLFillDeviationMode { kResolution = 1, kHundredResolutions = 2, kParameter = 3 };

enum class ZOLFillMode { kAnalytic = 1, kPower = 2 };

namespace model {

/// One curve of a fill's boundary, with the surface it lies on and the continuity (point, tangency or curvature) to
/// keep with that surface.
struct FillBorder {
  Feature curve{};
  Feature support{};
  std::optional<ZOLContinuityOrder> continuity{};  ///< With the support.
  auto Fields() { return std::tie(curve, support); }
};
using FillBoundary = std::vector<FillBorder>;

/// The surface inside curves that follow each other round a loop, or inside each loop of a single element; the
/// deviation is in model units. Refuses constraints without a boundary; a gap wider than both 0.2 and twice the
/// deviation allowed; tangency along an edge that is not on one face of its support. Curvature continuity is kept only
/// between planes; elsewhere the fill is tangent, and warns.
struct Fill {
  using Interface = ZOLIRKNFill;
  static constexpr ZOLLateType kLateType{"RKNFill"};

  FillBoundary boundary{};
  /// With the supports of the boundary, up to the first border that has a continuity of its own.
  ZOLContinuityOrder continuity = ZOLContinuityOrder::kPosition;
  std::vector<FillBoundary> additionalBoundaries{};  ///< Holes.
  Features constraints{};                            ///< Points and curves to pass through.
  Feature singleConstraint{};                        ///< A point; read when there are no others.
  bool planarLoopsOnly = false;
  ZOLFillDeviationMode deviationMode = ZOLFillDeviationMode::kResolution;
  Length deviation{};
  ZOLFillMode mode = ZOLFillMode::kAnalytic;

  auto Fields() { return std::tie(boundary, additionalBoundaries, constraints, singleConstraint, deviation); }
};

}  // namespace model

class ZOLIRKNFill : public ZOLInputs<model::Fill> {
 public:
  const model::FillBoundary& GetBoundaries() const { return in_.boundary; }
  ZOLContinuityOrder GetContinuity() const { return in_.continuity; }
  const std::vector<model::FillBoundary>& GetAdditionalBoundaries() const { return in_.additionalBoundaries; }
  const ZOLListValZOLISpecObject_var& GetConstraints() const { return in_.constraints; }
  ZOLISpecObject_var GetSingleConstraint() const { return in_.singleConstraint; }
  bool GetPlanarLoopsOnly() const { return in_.planarLoopsOnly; }
  ZOLFillDeviationMode GetDeviationMode() const { return in_.deviationMode; }
  ZOLIWobParm_var GetDeviationParameter() const { return in_.deviation; }
  ZOLFillMode GetFillMode() const { return in_.mode; }
};

/// Where a fill strays from its boundary, or where its operator found the boundary at fault.
struct ZOLRynBuildDiagnosisDataFill : ZOLRynBuildDiagnosisData {
  std::vector<ZOLMathPoint> points;
  std::vector<double> deviations;  ///< One for each point.
};

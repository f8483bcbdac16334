#pragma once

#include <optional>
#include <vector>

#include "feature/Diagnosis.h"
#include "feature/Inputs.h"

class ZOLIRKNCurveSmooth;

/// What a smoothing must reach. Only the first goes by the thresholds alone, and is never checked.
enum class ZOLCurveSmoothMode { kThresholds = 0, kPoint = 1, kTangent = 2, kCurvature = 3 };
/// What an end of the curve must keep.
enum class ZOLCurveSmoothCondition { kPoint = 0, kTangent = 1, kCurvature = 2 };

namespace model {

/// A curve without its gaps, kinks and jumps of curvature, within the deviation (in model units); kinks up to the
/// tangency threshold (in degrees) are removed. Refuses a curve that branches. Turns of more than 175 degrees, corners
/// with less than 0.01 of room to each side and gaps between separate curves are left, and reported.
struct CurveSmooth {
  using Interface = ZOLIRKNCurveSmooth;
  static constexpr ZOLLateType kLateType{"RKNCurveSmooth"};

  Feature curve{};
  Feature support{};
  ZOLCurveSmoothMode mode = ZOLCurveSmoothMode::kThresholds;
  double tangencyThreshold = 0.5;              ///< The sharpest kink to remove, in degrees.
  std::optional<double> curvatureThreshold{};  ///< The lowest ratio of curvatures to even out.
  std::optional<double> maximumDeviation{};    ///< By default the resolution.
  bool operatorOption = false;                 ///< Also takes away the vertices that are smooth already.
  Features keptVertices{}, keptEdges{};
  ZOLCurveSmoothCondition startCondition = ZOLCurveSmoothCondition::kCurvature;
  ZOLCurveSmoothCondition endCondition = ZOLCurveSmoothCondition::kCurvature;

  auto Fields() { return std::tie(curve, support, keptVertices, keptEdges); }
};

}  // namespace model

class ZOLIRKNCurveSmooth : public ZOLInputs<model::CurveSmooth> {
 public:
  ZOLISpecObject_var GetCurve() const { return in_.curve; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  ZOLCurveSmoothMode GetContinuityMode() const { return in_.mode; }
  double GetTangencyThreshold() const { return in_.tangencyThreshold; }
  /// None when it is not active.
  std::optional<double> GetCurvatureThreshold() const { return in_.curvatureThreshold; }
  /// The same.
  std::optional<double> GetMaximumDeviation() const { return in_.maximumDeviation; }
  bool GetOperatorOption() const { return in_.operatorOption; }
  const ZOLListValZOLISpecObject_var& GetKeptVertices() const { return in_.keptVertices; }
  const ZOLListValZOLISpecObject_var& GetKeptEdges() const { return in_.keptEdges; }
  ZOLCurveSmoothCondition GetStartCondition() const { return in_.startCondition; }
  ZOLCurveSmoothCondition GetEndCondition() const { return in_.endCondition; }
};

/// What a smoothing has made of each vertex of its curve.
struct ZOLRynBuildDiagnosisDataCurveSmooth : ZOLRynBuildDiagnosisData {
  enum class VertexType { kUnknown = 0, kRemoved = 1, kSmooth = 2, kDiscontinuous = 3 };
  /// A vertex that the smoothing has left, and why.
  struct Vertex {
    ZOLCell_var vertex;
    VertexType type;
    ZOLCell_var image;  ///< The vertex itself when it has none.
  };
  /// How far the smoothed curve strays from the curve, and where.
  struct Deviation {
    ZOLMathPoint point;  ///< On the result.
    double value;
  };

  std::vector<Vertex> vertices;
  ZOLBody_var laidBody;        ///< The curve on its support.
  bool isLaidBodyNew = false;  ///< It is not the curve's own.
  std::optional<Deviation> deviationMax;
};

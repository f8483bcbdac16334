// The least distance between two bodies, domains or cells.
#pragma once

#include <utility>

#include "modeler/Operator.h"

/// Measures, and makes no body. What lies inside a volume is at distance 0 from it.
class ZOLIQBLDistanceMinBodyBody final : public ZOLIQBLOperatorBase {
 public:
  enum class ComputationMode { kDistanceOnly = 0, kWithPoints = 1 };

  ZOLIQBLDistanceMinBodyBody(Setting setting, ZOLVar<ZOLTopology> first, ZOLVar<ZOLTopology> second)
      : ZOLIQBLOperatorBase(std::move(setting)), first_(std::move(first)), second_(std::move(second)) {}

  /// Whether the nearest points are wanted too: they are always found.
  void SetComputationMode(ComputationMode mode) { Note(mode); }

  /// 0 until a run has succeeded.
  double GetDistance() const { return distance_; }
  /// On the first and on the second operand.
  const std::pair<ZOLMathPoint, ZOLMathPoint>& GetNearestPoints() const { return points_; }
  /// The cells of lowest dimension that hold those points.
  const std::pair<ZOLCell_var, ZOLCell_var>& GetNearestCells() const { return cells_; }

 private:
  ZOLBody_var Compute() override;

  ZOLVar<ZOLTopology> first_, second_;
  double distance_ = 0;
  std::pair<ZOLMathPoint, ZOLMathPoint> points_;
  std::pair<ZOLCell_var, ZOLCell_var> cells_;
};

ZOLVar<ZOLIQBLDistanceMinBodyBody> ZOLQBLCreateDistanceMinBodyBody(const ZOLGeoFactory_var& factory,
                                                                   const ZOLTopData& data, const ZOLBody_var& first,
                                                                   const ZOLBody_var& second);
/// Unlike other creation functions, it answers an operator that has already run.
ZOLVar<ZOLIQBLDistanceMinBodyBody> ZOLQBLCreateDistanceMinTopo(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLVar<ZOLTopology>& first,
                                                               const ZOLVar<ZOLTopology>& second);

/// From the point to the nearest place of the curve.
ZOLMathDirection ZOLRynUtilitiesGetDirectionPointCurve(const ZOLBody_var& curve, const ZOLMathPoint& point);

namespace ZOLRynUtilitiesBody {

/// A new body with a vertex on `wire` for each vertex of `points`, as near to it as can be.
ZOLBody_var GetDistanceMinBody(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& wire,
                               const ZOLBody_var& points);

}  // namespace ZOLRynUtilitiesBody

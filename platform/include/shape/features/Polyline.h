#pragma once

#include <algorithm>
#include <vector>

#include "feature/Inputs.h"

class ZOLIRKNPolyline;

namespace model {

/// Segments from point to point, with corners rounded to radii in model units. Refuses an arc that is longer than its
/// segments allow, a path that goes back over itself, and some closed polylines made only of overlapping arcs.
struct Polyline {
  using Interface = ZOLIRKNPolyline;
  static constexpr ZOLLateType kLateType{"RKNLineCorner"};

  Features points{};            ///< Repeating the first at the end closes the polyline.
  std::vector<Length> radii{};  ///< One for each point; 0 or absent leaves its corner sharp.
  bool closed = false;

  auto Fields() { return std::tie(points, radii); }
};

}  // namespace model

class ZOLIRKNPolyline : public ZOLInputs<model::Polyline> {
 public:
  /// The points and the radii of their corners, in order.
  struct PointsAndRadii {
    ZOLListValZOLISpecObject_var points;
    ZOLList<ZOLIWobParm_var> radii;
  };

  PointsAndRadii GetPointsAndRadii() const { return {in_.points, {in_.radii.begin(), in_.radii.end()}}; }
  bool GetClosure() const { return in_.closed; }
  /// Whether there are at least two different points.
  bool CheckInputs() const {
    return std::any_of(in_.points.begin(), in_.points.end(), [this](auto& point) { return point != in_.points[1]; });
  }
};

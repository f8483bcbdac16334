// The face that extends a surface beyond one stretch of its border.
#pragma once

#include "modeler/extrapol/Stretch.h"
#include "modeler/kernel/numerics/PreparedCell.h"

namespace kernel::extrapol {

inline constexpr std::string_view kOperation = "extrapolation";

/// How far flaps go, and how.
struct Reach {
  bool keepsCurvature = false;
  double length = 0;
  const Support* limit = nullptr;  ///< Takes the place of the length.
};

struct Flap {
  /// A line or an arc that leaves the surface.
  struct Path {
    ZOLMathPoint start;
    ZOLMathDirection direction;
    ZOLMathVector curvature;
    double length = 0;

    ZOLMathPoint PointAt(double along) const;
    ZOLMathPoint End() const { return PointAt(length); }
    double Turn() const { return length * curvature.Norm(); }
  };

  /// From a fraction of the stretch.
  Path PathAt(double fraction) const;
  /// Whether its paths cross.
  bool Folds() const;
  /// On new cells, facing like the surface.
  TopoDS_Shape MakeFace() const;

  Stretch stretch;
  Reach reach;
  /// How far its sides lean along the stretch for each unit that they go outwards.
  double startLean = 0, endLean = 0;
};

}  // namespace kernel::extrapol

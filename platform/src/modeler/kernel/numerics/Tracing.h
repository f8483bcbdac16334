// From curves that are only known point by point, and only here and there, to edges and wires.
#pragma once

#include <functional>
#include <optional>

#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

class Support;

struct Range {
  double first = 0, last = 0;

  double At(double share) const { return share < 1 ? first + share * (last - first) : last; }
  /// The ends of `count` equal parts.
  std::vector<double> Divided(int count) const;
};

Range RangeOf(const TopoDS_Edge& edge);
/// Ascending parameters that show the shape of the edge, its ends among them.
std::vector<double> SampleParameters(const TopoDS_Edge& edge);

/// Where in the range the function is least.
double LeastAt(const std::function<double(double)>& function, const Range& range);

/// A curve known point by point that may have no point at some parameters, as where a projection misses its target.
using PartialCurve = std::function<std::optional<gp_Pnt>(double)>;

/// The ranges on which the curve has points and does not jump. One that holds no sample is missed.
std::vector<Range> ContinuousRanges(const PartialCurve& curve, const std::vector<double>& samples);

/// The ranges in which an edge follows the support within the tolerance. Merely crossing it does not count, and a range
/// ends where the edge starts to leave.
std::vector<Range> RangesOn(const TopoDS_Edge& edge, const Support& support, double tolerance);

/// Edges on those ranges of its curve, on vertices of their own, oriented and ordered as the edge runs.
Shapes PiecesOf(const TopoDS_Edge& edge, const std::vector<Range>& ranges);

/// A copy of each edge, in the same order and orientation. Ends that are within the tolerance share a vertex.
Shapes WithSharedEnds(const Shapes& edges, double tolerance = ZOLTolerance::kResolution);

}  // namespace kernel

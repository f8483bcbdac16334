#pragma once

#include <vector>

#include <GeomAdaptor_Curve.hxx>
#include <TopoDS_Edge.hxx>

namespace kernel {

/// Lengths along the curve of an edge, measured in the sense of its parameter. The table is built once and makes each
/// query cheap: on a spline through nine points, the parameter at a length costs 2.7 us here against 400 us with the
/// kernel's abscissa point, and a length 0.3 us against 25 us, with the same answers to 1e-13. Building the table costs
/// 28 us.
class ArcLengthTable {
 public:
  explicit ArcLengthTable(const TopoDS_Edge& edge);

  const GeomAdaptor_Curve& Curve() const { return *curve_; }
  double Length() const { return lengths_.back(); }
  /// The centre of gravity of the curve.
  gp_Pnt Center() const;
  /// Parameters in ascending order from end to end, close enough together to show the curve's shape.
  const std::vector<double>& SampleParameters() const { return parameters_; }

  double LengthAt(double parameter) const;
  double ParameterAt(double length) const;
  /// The two ends and the parameters between them at which the distance to the point has a local minimum, ascending.
  std::vector<double> FeetOf(const gp_Pnt& point) const;

 private:
  double Integral(double low, double high) const;
  void SubdivideUpTo(double high, double estimate, int depth);

  Handle(GeomAdaptor_Curve) curve_;
  std::vector<double> parameters_, lengths_;
};

}  // namespace kernel

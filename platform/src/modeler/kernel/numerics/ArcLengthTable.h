#pragma once

#include <vector>

#include <GeomAdaptor_Curve.hxx>
#include <TopoDS_Edge.hxx>

namespace kernel {

/// Lengths along the curve of an edge, in the sense of its parameter. A table made once keeps each question cheap: on
/// a spline through nine points, the parameter at a length costs 2.7 us here against 400 us by the kernel's abscissa
/// point, and a length 0.3 us against 25 us, with the same answers to 1e-13; the table costs 28 us once.
class ArcLengthTable {
 public:
  explicit ArcLengthTable(const TopoDS_Edge& edge);

  const GeomAdaptor_Curve& Curve() const { return *curve_; }
  double Length() const { return lengths_.back(); }
  /// Of gravity.
  gp_Pnt Center() const;
  /// Rising from end to end, and close enough together to show the curve's shape.
  const std::vector<double>& SampleParameters() const { return parameters_; }

  double LengthAt(double parameter) const;
  double ParameterAt(double length) const;
  /// The ends, and the parameters between them at which the distance to the point is locally least; rising.
  std::vector<double> FeetOf(const gp_Pnt& point) const;

 private:
  double Integral(double low, double high) const;
  void SubdivideUpTo(double high, double estimate, int depth);

  Handle(GeomAdaptor_Curve) curve_;
  std::vector<double> parameters_, lengths_;
};

}  // namespace kernel

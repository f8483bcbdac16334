// The stretches of a surface's free border that a boundary runs along.
#pragma once

#include <BRepAdaptor_Curve2d.hxx>
#include <BRepAdaptor_Surface.hxx>

#include "modeler/kernel/numerics/WireView.h"

namespace kernel::extrapol {

/// A free edge, or a part of one. It runs with its face on the left.
class Stretch {
 public:
  struct Place {
    ZOLMathPoint point;
    ZOLMathDirection tangent, normal, outward;
  };

  /// The whole edge. Both are oriented as in their shell.
  Stretch(const TopoDS_Face& face, const TopoDS_Edge& edge);
  /// The part between two lengths along the edge.
  Stretch Part(double from, double to) const;

  const WireView& View() const { return view_; }
  const TopoDS_Edge& Edge() const { return view_.Spans().front().edge; }
  /// The part as an edge.
  TopoDS_Edge Piece() const { return view_.Cut(from_, to_).at(0).edge; }
  bool IsStraight() const;

  /// At a fraction of its length.
  Place At(double fraction) const;
  /// The curvature vector of the face there, in a direction of its tangent plane.
  ZOLMathVector CurvatureAt(double fraction, const ZOLMathDirection& direction) const;

 private:
  gp_Pnt2d ParametersAt(double fraction) const;

  TopoDS_Face face_;
  WireView view_;
  Handle(BRepAdaptor_Surface) surface_;
  Handle(BRepAdaptor_Curve2d) trace_;
  double from_ = 0, to_;
};

/// Each free edge.
std::vector<Stretch> FreeBorderOf(const ZOLBody& surface);
/// The parts of those edges that lie on any of `edges`.
std::vector<Stretch> CoveredBy(const std::vector<Stretch>& border, const ZOLListPtrZOLCell& edges);
/// Whether the edge lies on the border, judged by samples.
bool LiesOn(const std::vector<Stretch>& border, const ZOLCell& edge);

}  // namespace kernel::extrapol

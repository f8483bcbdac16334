/*
 * Tells whether two edges or two faces share more than a strip of the given width, in two stages.
 * MayOverlap picks a cheap test by the kind of shape: sampled points for edges and for pairs with
 * a curved face, boxes in the first face's plane for two flat faces. Its no is final, while its
 * yes only leads on to the boolean, whose result is measured against the width. Both shapes must
 * be of one kind, edges or faces.
 */
#include "modeler/kernel/Overlap.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Surface.hxx>

namespace kernel {
namespace {

constexpr int kSamples = 4;
constexpr double kOnIt = ZOLTolerance::kResolution;

// The middle of the i-th of four equal spans: 0 to 8 gives 1, 3, 5 and 7. The ends are left out,
// so edges that merely meet end to end are not sampled where they touch.
double Sample(double low, double high, int i) { return low + (high - low) * (i + 0.5) / kSamples; }

// Works one way only: a short edge lying on a long one may miss all samples of the long one, so
// MayOverlap asks both ways.
bool EdgeReachesOnto(const TopoDS_Edge& edge, const TopoDS_Edge& other) {
  const BRepAdaptor_Curve curve(edge), otherCurve(other);
  const Bnd_Box box = BoxOf(other);
  for (int i = 0; i < kSamples; ++i) {
    const gp_Pnt point = curve.Value(Sample(curve.FirstParameter(), curve.LastParameter(), i));
    gp_Pnt foot;
    double parameter = 0;
    if (!box.IsOut(point) && ShapeAnalysis_Curve().Project(otherCurve, point, kOnIt, foot, parameter) <= kOnIt)
      return true;
  }
  return false;
}

bool FaceReachesOnto(const TopoDS_Face& face, const TopoDS_Face& other) {
  const BRepAdaptor_Surface surface(face);
  // This is the whole surface without the face's borders. Only the box bounds it here, so a yes
  // may be wrong and is left to the boolean.
  ShapeAnalysis_Surface otherSurface(BRep_Tool::Surface(other));
  const Bnd_Box box = BoxOf(other);
  for (int i = 0; i < kSamples * kSamples; ++i) {
    // The index splits into a 4 by 4 grid: i = 6 gives column 1 in U and row 2 in V.
    const gp_Pnt point = surface.Value(Sample(surface.FirstUParameter(), surface.LastUParameter(), i / kSamples),
                                       Sample(surface.FirstVParameter(), surface.LastVParameter(), i % kSamples));
    if (!box.IsOut(point) && otherSurface.Value(otherSurface.ValueOfUV(point, kOnIt)).Distance(point) <= kOnIt)
      return true;
  }
  return false;
}

/// In one plane, and with boxes in that plane that have more in common than a strip of that width.
bool FlatFacesMayOverlap(const TopoDS_Face& a, const TopoDS_Face& b, double width) {
  // The plane alone: the face's bounds in it would cost a projection of every edge.
  gp_Trsf toPlane;
  // Moves the plane of the first face to z = 0, so that the boxes below are measured along and
  // across it.
  toPlane.SetTransformation(BRepAdaptor_Surface(a, /*restriction=*/false).Plane().Position());
  Bnd_Box first = BoxOf(a.Moved(toPlane)), second = BoxOf(b.Moved(toPlane));
  // The gap would widen each box on all sides and so count as common width and as height.
  first.SetGap(0);
  second.SetGap(0);
  const auto common = [&](int axis) {
    // Negative when the boxes are apart: 0 to 10 and 8 to 15 share 2, 0 to 10 and 12 to 15 give
    // -2.
    return std::min(first.CornerMax().Coord(axis), second.CornerMax().Coord(axis)) -
           std::max(first.CornerMin().Coord(axis), second.CornerMin().Coord(axis));
  };
  // The first face lies at z = 0, so the farthest z of the second shows both an offset and a tilt.
  const double height = std::max(std::abs(second.CornerMin().Z()), std::abs(second.CornerMax().Z()));
  return height <= kOnIt && common(1) > width && common(2) > width;
}

/// The cheap test that spares most neighbours the boolean.
bool MayOverlap(const TopoDS_Shape& a, const TopoDS_Shape& b, double width) {
  if (a.ShapeType() == TopAbs_EDGE) {
    return EdgeReachesOnto(TopoDS::Edge(a), TopoDS::Edge(b)) || EdgeReachesOnto(TopoDS::Edge(b), TopoDS::Edge(a));
  }
  const TopoDS_Face &first = TopoDS::Face(a), &second = TopoDS::Face(b);
  const auto isFlat = [](const TopoDS_Face& face) {
    return BRepAdaptor_Surface(face, false).GetType() == GeomAbs_Plane;
  };
  if (isFlat(first) && isFlat(second)) return FlatFacesMayOverlap(first, second, width);
  return FaceReachesOnto(first, second) || FaceReachesOnto(second, first);
}

}  // namespace

bool Overlap(const TopoDS_Shape& a, const TopoDS_Shape& b, double width) {
  if (!MayOverlap(a, b, width)) return false;
  // The boolean gets fresh topology, so tolerances it may raise do not reach the caller's shapes.
  // The geometry itself is shared.
  BRepAlgoAPI_Common common(BRepBuilderAPI_Copy(a, /*copyGeom=*/false), BRepBuilderAPI_Copy(b, /*copyGeom=*/false));
  if (!common.IsDone()) return false;
  GProp_GProps length, area;
  BRepGProp::LinearProperties(common.Shape(), length);
  if (a.ShapeType() == TopAbs_EDGE) return length.Mass() > width;
  BRepGProp::SurfaceProperties(common.Shape(), area);
  // Half the perimeter stands for the length of a strip. With width 1, a common part of 10 by 2
  // passes, as 20 > 12, and one of 10 by 0.5 does not, as 5 < 10.5. An empty one gives 0 > 0,
  // which is false.
  return area.Mass() > width * length.Mass() / 2;
}

}  // namespace kernel

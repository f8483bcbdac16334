#include "modeler/kernel/adapters/Overlap.h"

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
constexpr double kOnCell = ZOLTolerance::kResolution;

double Sample(double low, double high, int i) { return low + (high - low) * (i + 0.5) / kSamples; }

bool EdgeReachesOnto(const TopoDS_Edge& edge, const TopoDS_Edge& other, const Bnd_Box& box) {
  const BRepAdaptor_Curve curve(edge), otherCurve(other);
  for (int i = 0; i < kSamples; ++i) {
    const gp_Pnt point = curve.Value(Sample(curve.FirstParameter(), curve.LastParameter(), i));
    gp_Pnt foot;
    double parameter = 0;
    if (!box.IsOut(point) && ShapeAnalysis_Curve().Project(otherCurve, point, kOnCell, foot, parameter) <= kOnCell)
      return true;
  }
  return false;
}

bool FaceReachesOnto(const TopoDS_Face& face, const TopoDS_Face& other, const Bnd_Box& box) {
  const BRepAdaptor_Surface surface(face);
  ShapeAnalysis_Surface otherSurface(BRep_Tool::Surface(other));
  for (int i = 0; i < kSamples * kSamples; ++i) {
    const gp_Pnt point = surface.Value(Sample(surface.FirstUParameter(), surface.LastUParameter(), i / kSamples),
                                       Sample(surface.FirstVParameter(), surface.LastVParameter(), i % kSamples));
    if (!box.IsOut(point) && otherSurface.Value(otherSurface.ValueOfUV(point, kOnCell)).Distance(point) <= kOnCell)
      return true;
  }
  return false;
}

/// The length of the overlap of two boxes along an axis; negative where they are apart.
double CommonWidth(const Bnd_Box& first, const Bnd_Box& second, int axis) {
  return std::min(first.CornerMax().Coord(axis), second.CornerMax().Coord(axis)) -
         std::max(first.CornerMin().Coord(axis), second.CornerMin().Coord(axis));
}

/// Whether the faces lie in one plane and their boxes in that plane overlap by more than a strip of that width.
bool FlatFacesMayOverlap(const TopoDS_Face& a, const TopoDS_Face& b, const gp_Ax3& plane, double width,
                         const Bnd_Box& boxOfA, const Bnd_Box& boxOfB) {
  // Only the plane is needed here: the faces' bounds within it would cost a projection of every edge.
  gp_Trsf toPlane;
  toPlane.SetTransformation(plane);
  // The boxes that the faces have, turned into the plane, hold the faces' boxes in the plane, with margins of their
  // tolerances that exceed rounding. Where the turned boxes overlap too little, so do the faces' boxes. That settles
  // neighbours that share a border or a corner at the cost of turning eight corners.
  const auto turn = [&](const gp_Pnt& point) { return point.Transformed(toPlane); };
  const auto turnedA = MovedBox(boxOfA, turn), turnedB = MovedBox(boxOfB, turn);
  if (turnedA && turnedB && !turnedA->IsVoid() && !turnedB->IsVoid()) {
    for (const int axis : {1, 2}) {
      if (CommonWidth(*turnedA, *turnedB, axis) + ZOLTolerance::LengthEpsilon <= width) return false;
    }
  }
  Bnd_Box first = BoxOf(a.Moved(toPlane)), second = BoxOf(b.Moved(toPlane));
  first.SetGap(0);
  second.SetGap(0);
  const double height = std::max(std::abs(second.CornerMin().Z()), std::abs(second.CornerMax().Z()));
  return height <= kOnCell && CommonWidth(first, second, 1) > width && CommonWidth(first, second, 2) > width;
}

/// A cheap test that spares most neighbours the boolean operation.
bool MayOverlap(const TopoDS_Shape& a, const TopoDS_Shape& b, double width, const Bnd_Box& boxOfA,
                const Bnd_Box& boxOfB) {
  if (a.ShapeType() == TopAbs_EDGE) {
    const TopoDS_Edge &first = TopoDS::Edge(a), &second = TopoDS::Edge(b);
    return EdgeReachesOnto(first, second, boxOfB) || EdgeReachesOnto(second, first, boxOfA);
  }
  const TopoDS_Face &first = TopoDS::Face(a), &second = TopoDS::Face(b);
  const BRepAdaptor_Surface surface(first, /*restriction=*/false);
  if (surface.GetType() == GeomAbs_Plane && BRepAdaptor_Surface(second, false).GetType() == GeomAbs_Plane) {
    return FlatFacesMayOverlap(first, second, surface.Plane().Position(), width, boxOfA, boxOfB);
  }
  return FaceReachesOnto(first, second, boxOfB) || FaceReachesOnto(second, first, boxOfA);
}

}  // namespace

bool Overlap(const TopoDS_Shape& a, const TopoDS_Shape& b, double width, const Bnd_Box& boxOfA, const Bnd_Box& boxOfB) {
  if (!MayOverlap(a, b, width, boxOfA, boxOfB)) return false;
  BRepAlgoAPI_Common common(BRepBuilderAPI_Copy(a, /*copyGeom=*/false), BRepBuilderAPI_Copy(b, /*copyGeom=*/false));
  if (!common.IsDone()) return false;
  GProp_GProps length, area;
  BRepGProp::LinearProperties(common.Shape(), length);
  if (a.ShapeType() == TopAbs_EDGE) return length.Mass() > width;
  BRepGProp::SurfaceProperties(common.Shape(), area);
  return area.Mass() > width * length.Mass() / 2;
}

}  // namespace kernel

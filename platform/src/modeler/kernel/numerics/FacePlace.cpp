/*
 * Turns parameters on a face, or a free point near a shape, into a place with its point and
 * outward-oriented normal. The search measures the faces one by one, keeps the closest, and hands
 * the foot's parameters to the same routine that evaluates given ones.
 */
#include "modeler/kernel/numerics/FacePlace.h"

#include <limits>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis_Surface.hxx>

#include "modeler/kernel/adapters/Convert.h"

namespace kernel {

FacePlace PlaceOn(const TopoDS_Face& face, const gp_Pnt2d& uv) {
  const BRepAdaptor_Surface surface(face);
  gp_Pnt point, beside;
  gp_Vec du, dv;
  surface.D1(uv.X(), uv.Y(), point, du, dv);
  // The bound scales with the derivatives, so it tests their direction and not their size; where
  // du vanishes, 0 <= 1e-9 * |dv|² holds.
  if (du.Crossed(dv).Magnitude() <= 1e-9 * (du.SquareMagnitude() + dv.SquareMagnitude())) {
    constexpr double kStepInwards = 1e-7;
    // Only the derivatives are replaced; the point stays the one at uv. With u from 0 to 2, u = 0
    // moves to 1e-7.
    surface.D1(std::lerp(uv.X(), (surface.FirstUParameter() + surface.LastUParameter()) / 2, kStepInwards),
               std::lerp(uv.Y(), (surface.FirstVParameter() + surface.LastVParameter()) / 2, kStepInwards), beside, du,
               dv);
  }
  return {face, uv, ToMath(point), ToMath(face.Orientation() == TopAbs_REVERSED ? dv.Crossed(du) : du.Crossed(dv))};
}

std::optional<FacePlace> NearestFacePlace(const TopoDS_Shape& shape, const ZOLMathPoint& point) {
  const TopoDS_Vertex vertex = BRepBuilderAPI_MakeVertex(ToPnt(point));
  const Bnd_Box around = BoxOf(vertex);
  TopoDS_Face nearest;
  gp_Pnt foot;
  double least = std::numeric_limits<double>::infinity();
  for (const TopoDS_Shape& face : SubShapes(shape, TopAbs_FACE)) {
    if (!nearest.IsNull() && BoxOf(face).Distance(around) >= least) continue;
    const BRepExtrema_DistShapeShape distance(face, vertex, Extrema_ExtFlag_MIN);
    // Infinity less the margin is still infinity, so the first measured face gets in.
    if (!distance.IsDone() || distance.Value() >= least - Precision::Confusion()) continue;
    least = distance.Value();
    nearest = TopoDS::Face(face);
    foot = distance.PointOnShape1(1);
  }
  if (nearest.IsNull()) return std::nullopt;
  return PlaceOn(nearest, ShapeAnalysis_Surface(BRep_Tool::Surface(nearest)).ValueOfUV(foot, Precision::Confusion()));
}

}  // namespace kernel

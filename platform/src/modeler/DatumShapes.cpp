// The geometry of the datum features.
#include <limits>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BezierCurve.hxx>
#include <gp_Circ.hxx>

#include "modeler/Measure.h"
#include "modeler/TopoServices.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/adapters/Planar.h"
#include "shape/Datums.h"
#include "shape/Reference.h"
#include "shape/Services.h"

using namespace kernel;

namespace {

gp_Pnt Placed(const ZOLDatumSetting& setting, const ZOLMathPoint& point) { return ToPnt(setting.placement * point); }

// A gp_Ax2 is right-handed: Ax2() keeps the X and Y directions and, for a left-handed system,
// reverses the main one.
gp_Ax2 Placed(const ZOLDatumSetting& setting, const ZOLMathAxis& axis) { return ToAx3(setting.placement * axis).Ax2(); }

TColgp_Array1OfPnt Placed(const ZOLDatumSetting& setting, const model::Points& points) {
  if (points.size() < 2) throw Failure("datum", "fewer than two points");
  // The kernel's array counts from 1, the vector from 0: three points give the bounds 1 to 3, and
  // placed(3) comes from points[2].
  TColgp_Array1OfPnt placed(1, static_cast<int>(points.size()));
  for (int i = 1; i <= placed.Size(); ++i) placed(i) = Placed(setting, points[i - 1]);
  return placed;
}

// Closing adds an edge from the last point back to the first: four corners give three edges open
// and four closed.
TopoDS_Wire PolygonThrough(const TColgp_Array1OfPnt& points, bool closed) {
  BRepBuilderAPI_MakePolygon polygon;
  for (const gp_Pnt& point : points) polygon.Add(point);
  if (closed) polygon.Close();
  return polygon.Wire();
}

/// The kernel's constructions write on their operands, so they are given copies.
TopoDS_Shape CopyOf(const model::Feature& feature) { return BRepBuilderAPI_Copy(ShapeOf(*feature->GetBody())); }

// Each feature is copied by itself, so a cell that two features share comes out as two separate
// cells. Whatever joins them afterwards has to go by position.
Shapes CopiedCells(const model::Features& features, TopAbs_ShapeEnum type) {
  Shapes cells;
  for (const model::Feature& feature : features) {
    for (const TopoDS_Shape& cell : SubShapes(CopyOf(feature), type)) cells.push_back(cell);
  }
  return cells;
}

/// The first of those that are equally near.
TopoDS_Shape NearestOf(const Shapes& cells, const gp_Pnt& point) {
  TopoDS_Shape nearest;
  double least = std::numeric_limits<double>::infinity();
  for (const TopoDS_Shape& cell : cells) {
    const double distance = Distance(cell, point);
    // A later cell must be nearer by more than the confusion distance, 1e-7, to replace the one
    // held. With distances 5, 4.99999995 and 4, the second is passed over as equally near and the
    // third wins. An empty list leaves the null shape.
    if (distance >= least - Precision::Confusion()) continue;
    least = distance;
    nearest = cell;
  }
  return nearest;
}

}  // namespace

namespace model {

ZOLGeometry_var Point::Make(const ZOLDatumSetting& setting) const {
  return MakeBody(setting.factory, BRepBuilderAPI_MakeVertex(Placed(setting, at)));
}

ZOLGeometry_var Segment::Make(const ZOLDatumSetting& setting) const {
  return MakeBody(setting.factory, BRepBuilderAPI_MakeEdge(Placed(setting, from), Placed(setting, to)));
}

ZOLGeometry_var InfiniteLine::Make(const ZOLDatumSetting& setting) const {
  return MakeInfiniteLine(setting.factory, {setting.placement * origin, setting.placement * direction});
}

ZOLGeometry_var Segments::Make(const ZOLDatumSetting& setting) const {
  return MakeBody(setting.factory, PolygonThrough(Placed(setting, points), closed));
}

ZOLGeometry_var Arc::Make(const ZOLDatumSetting& setting) const {
  // The circle's X axis is the reference projected into the plane, and angles count from there.
  // With normal Z and reference X, second is Z x X = Y and the first direction is Y x Z = X. A
  // reference parallel to the normal has no projection, so Y stands in for it.
  const ZOLMathVector second = Cross(normal, reference.IsParallel(normal) ? ZOLMathVector{0, 1, 0} : reference);
  // The radius goes in as stored: the placement moves and turns the circle but does not scale it.
  const gp_Circ circle(Placed(setting, ZOLMathAxis(center, Cross(second, normal), second)),
                       PositiveLength(radius->GetStoredValue(), "radius"));
  return MakeBody(setting.factory, BRepBuilderAPI_MakeEdge(circle, start * ZOLDegreeToRadian, end * ZOLDegreeToRadian));
}

ZOLGeometry_var Spline::Make(const ZOLDatumSetting& setting) const {
  // A closed spline is interpolated as periodic and returns to its first point by itself, so the
  // points must not repeat that one at the end. Curve() throws if Perform found no solution.
  GeomAPI_Interpolate interpolation(new TColgp_HArray1OfPnt(Placed(setting, points)), closed, Precision::Confusion());
  interpolation.Perform();
  return MakeBody(setting.factory, BRepBuilderAPI_MakeEdge(Handle(Geom_Curve)(interpolation.Curve())));
}

ZOLGeometry_var Bezier::Make(const ZOLDatumSetting& setting) const {
  // The curve starts at the first pole and ends at the last; those between only pull on it.
  // Geom_BezierCurve refuses more than 26 poles.
  const Handle(Geom_Curve) curve = new Geom_BezierCurve(Placed(setting, poles));
  return MakeBody(setting.factory, BRepBuilderAPI_MakeEdge(curve));
}

// The curves are taken where they stand: the setting gives only the factory and its resolution,
// and its placement is not applied.
ZOLGeometry_var Chain::Make(const ZOLDatumSetting& setting) const {
  return MakeBody(setting.factory,
                  MakeCompound(ChainEdges(CopiedCells(curves, TopAbs_EDGE), setting.factory->GetResolution())));
}

ZOLGeometry_var Plane::Make(const ZOLDatumSetting& setting) const {
  const ZOLMathAxis axis = setting.placement * ZOLMathPlane(origin, normal).GetAxis();
  return MakeInfinitePlane(setting.factory, {axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection()});
}

ZOLGeometry_var Polygon::Make(const ZOLDatumSetting& setting) const {
  // The corners are always closed into a loop, as a face needs a closed border.
  return MakeBody(setting.factory, MakePlanarFace(PolygonThrough(Placed(setting, corners), true)));
}

ZOLGeometry_var Face::Make(const ZOLDatumSetting& setting) const {
  Shapes inner;
  for (const Feature& hole : holes) inner.push_back(CopyOf(hole));
  // The outline's body must have a wire itself as its shape: the cast does not look for one inside
  // a compound.
  return MakeBody(setting.factory, MakePlanarFace(TopoDS::Wire(CopyOf(outline)), inner));
}

// The profile stays where it stands, and only the vector follows the placement. For a tangent X
// swept along Z the kernel's normal is Z x X = Y, and reversing gives -Y, which is tangent x
// vector. A swept face is left alone, as reversing its solid would turn it inside out.
ZOLGeometry_var Prism::Make(const ZOLDatumSetting& setting) const {
  const TopoDS_Shape swept = BRepPrimAPI_MakePrism(CopyOf(profile), ToVec(setting.placement * vector));
  // The kernel's normal is vector x tangent.
  return MakeBody(setting.factory, profile->GetBody()->GetDimension() == kCurveDimension ? swept.Reversed() : swept);
}

ZOLGeometry_var Revolved::Make(const ZOLDatumSetting& setting) const {
  // A gp_Ax1 keeps a unit direction, so the length of the axis vector does not matter.
  const gp_Ax1 line(Placed(setting, origin), ToDir(setting.placement * axis));
  return MakeBody(setting.factory, BRepPrimAPI_MakeRevol(CopyOf(profile), line, angle * ZOLDegreeToRadian));
}

ZOLGeometry_var Box::Make(const ZOLDatumSetting& setting) const {
  const ZOLMathVector size = high - low;
  // The sizes run along the box's own axes from its placed low corner, so a turned placement turns
  // the whole box. Low (1, 1, 0) and high (3, 2, 5) give 2, 1 and 5. MakeBox throws unless each
  // size exceeds the confusion distance.
  BRepPrimAPI_MakeBox box(Placed(setting, ZOLMathAxis(low, {1, 0, 0}, {0, 1, 0})), size.x, size.y, size.z);
  return MakeBody(setting.factory, box.Solid());
}

ZOLGeometry_var Ball::Make(const ZOLDatumSetting& setting) const {
  BRepPrimAPI_MakeSphere ball(Placed(setting, ZOLMathAxis(center, {1, 0, 0}, {0, 1, 0})), radius);
  return MakeBody(setting.factory, ball.Solid());
}

// Sewing turns faces to make them agree and may settle on either side. The first face given
// decides: if it came out turned, the whole shell is reversed.
ZOLGeometry_var Shell::Make(const ZOLDatumSetting& setting) const {
  const Shapes faces = CopiedCells(parts, TopAbs_FACE);
  BRepBuilderAPI_Sewing sewing;
  for (const TopoDS_Shape& face : faces) sewing.Add(face);
  sewing.Perform();
  const TopoDS_Shape& sewn = sewing.SewedShape();
  // Sewing may replace a face, so its successor has to be asked for. With no face at all, at(0)
  // throws.
  const TopoDS_Shape first = sewing.Modified(faces.at(0));
  for (const TopoDS_Shape& face : SubShapes(sewn, TopAbs_FACE)) {
    // IsSame ignores orientation, so the face is recognised even when turned, and its orientation
    // can then be compared.
    const bool isTurned = face.IsSame(first) && face.Orientation() != faces[0].Orientation();
    if (isTurned) return MakeBody(setting.factory, sewn.Reversed());
  }
  return MakeBody(setting.factory, sewn);
}

// Cells are picked by nearness to points rather than by a stored identity, so they are sought anew
// in whatever body the owner has now. No body, or no cell of the wanted dimension, gives null.
ZOLGeometry_var Reference::Make(const ZOLDatumSetting& setting) const {
  const ZOLBody_var body = ZOLRynUtilitiesBody::GetFirstBody(owner);
  if (!body) return nullptr;
  constexpr TopAbs_ShapeEnum kTypes[] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE, TopAbs_SOLID};
  // The dimension is the index, so it must be 0 to 3: 2 picks faces.
  const Shapes cells = SubShapes(ShapeOf(*body), kTypes[dimension]);
  if (cells.empty()) return nullptr;
  Shapes picked{NearestOf(cells, Placed(setting, near))};
  // Each further point adds its own pick, even when it is nearest to a cell already picked.
  for (const ZOLMathPoint& point : alsoNear) picked.push_back(NearestOf(cells, Placed(setting, point)));
  return MakeBody(setting.factory, MakeCompound(picked));
}

}  // namespace model

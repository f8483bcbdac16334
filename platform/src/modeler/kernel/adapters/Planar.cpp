/*
 * Builds flat faces from closed wires and cuts inner outlines out of the faces around them.
 * FillInPlane makes one disc per wire in a given plane, passes the discs to NestFlatFaces, then
 * checks and journals the faces that come back. MakePlanarFace instead finds the plane from the
 * outline and takes its holes from the caller. Both depend on the sign of AreaOf to tell which way
 * a wire runs, so a wire is oriented before it becomes a border.
 */
#include "modeler/kernel/adapters/Planar.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <ShapeFix_ShapeTolerance.hxx>

#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/Tracing.h"

namespace kernel {
namespace {

// With Inside off, the face keeps the wire's own sense, so a clockwise wire bounds the outside and
// its area comes out negative.
bool RunsCounterClockwise(const TopoDS_Wire& wire, const gp_Pln& plane) {
  return AreaOf(BRepBuilderAPI_MakeFace(plane, wire, /*Inside=*/false).Face()) > 0;
}

TopoDS_Wire OrientedInPlane(const TopoDS_Shape& wire, const gp_Pln& plane, bool counterClockwise) {
  return TopoDS::Wire(RunsCounterClockwise(TopoDS::Wire(wire), plane) == counterClockwise ? wire : wire.Reversed());
}

/// The wire, or a copy whose tolerances reach the plane.
TopoDS_Shape WithinPlaneTolerance(const TopoDS_Shape& wire, const gp_Pln& plane, JournalRecorder& recorder) {
  // Heights that an edge's own tolerance covers do not count, so zero means that the wire can be
  // used as it is.
  double uncovered = 0;
  for (const TopoDS_Shape& edge : SubShapes(wire, TopAbs_EDGE)) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(edge));
    for (const double t : SampleParameters(curve.Edge())) {
      const double height = plane.Distance(curve.Value(t));
      if (height > curve.Tolerance()) uncovered = std::max(uncovered, height);
    }
  }
  if (uncovered == 0) return wire;
  if (uncovered > ZOLTolerance::kResolution) throw Failure("flat face", "the outline is not in the plane");
  // The copy shares the geometry but has its own cells, so the wider tolerances do not reach the
  // caller's wire. Twice the measured height leaves room for points between the samples.
  const TopoDS_Shape copy = BRepBuilderAPI_Copy(wire, /*copyGeom=*/false);
  ShapeFix_ShapeTolerance().LimitTolerance(copy, 2 * uncovered);
  recorder.RecordCopy(wire, copy);
  return copy;
}

}  // namespace

TopoDS_Face MakePlanarFace(const TopoDS_Wire& outline, const Shapes& holes) {
  const BRepBuilderAPI_MakeFace found(outline, /*OnlyPlane=*/true);
  if (!found.IsDone()) throw Failure("flat face", "the outline is not in a plane");
  gp_Ax2 frame = BRepAdaptor_Surface(found.Face()).Plane().Position().Ax2();
  if (!RunsCounterClockwise(outline, gp_Pln(frame))) {
    // Reversing the normal while keeping X mirrors the frame: an outline that is clockwise about
    // +Z is counter-clockwise about -Z.
    frame = gp_Ax2(frame.Location(), frame.Direction().Reversed(), frame.XDirection());
  }
  BRepBuilderAPI_MakeFace face(gp_Pln(frame), outline, /*Inside=*/false);
  for (const TopoDS_Shape& hole : holes) face.Add(OrientedInPlane(hole, gp_Pln(frame), /*counterClockwise=*/false));
  // An outline that runs back over itself, or touches itself, bounds no face that the kernel can work on.
  if (!BRepCheck_Analyzer(face.Face()).IsValid()) throw Failure("flat face", "its borders touch or cross");
  return face.Face();
}

// Going from wide to narrow, a disc's container is already in the list when the disc arrives.
// Concentric discs of area 100, 25 and 4 give two faces: the 25 becomes a hole in the 100, and the
// 4, now off the material, starts a face of its own.
Shapes NestFlatFaces(Shapes discs) {
  std::vector<std::pair<double, TopoDS_Shape>> widest;
  for (const TopoDS_Shape& disc : discs) widest.emplace_back(AreaOf(disc), disc);
  std::ranges::stable_sort(widest, std::greater{}, [](const auto& entry) { return entry.first; });
  // Only a face whose box holds a disc's point can hold the disc: many discs side by side cost no more than one each.
  Shapes faces;
  std::vector<Bnd_Box> boxes;
  for (const TopoDS_Shape& disc : widest | std::views::values) {
    const gp_Pnt point = SamplePoint(disc);
    std::size_t around = 0;
    while (around < faces.size() &&
           (boxes[around].IsOut(point) || Distance(faces[around], point) > ZOLTolerance::kResolution)) {
      ++around;
    }
    if (around == faces.size()) {
      faces.push_back(disc);
      boxes.push_back(BoxOf(disc));
      // Without the margin, the box test could reject a point that the distance test accepts.
      boxes.back().Enlarge(ZOLTolerance::kResolution);
      continue;
    }
    const gp_Pln plane = BRepAdaptor_Surface(TopoDS::Face(faces[around])).Plane();
    const TopoDS_Wire hole = OrientedInPlane(SubShapes(disc, TopAbs_WIRE).front(), plane, /*counterClockwise=*/false);
    // The box stays as it was, since a hole does not change the face's extent.
    faces[around] = BRepBuilderAPI_MakeFace(TopoDS::Face(faces[around]), hole).Face();
  }
  return faces;
}

Shapes FillInPlane(const Shapes& wires, const gp_Pln& plane, JournalRecorder& recorder) {
  Shapes discs;
  for (const TopoDS_Shape& wire : wires) {
    if (!BRep_Tool::IsClosed(wire)) throw Failure("flat face", "the outline is open");
    // Counter-clockwise outlines give positive areas, which the sort in NestFlatFaces needs.
    const TopoDS_Wire outline =
        OrientedInPlane(WithinPlaneTolerance(wire, plane, recorder), plane, /*counterClockwise=*/true);
    discs.push_back(BRepBuilderAPI_MakeFace(plane, outline, /*Inside=*/false).Face());
  }
  Shapes faces = NestFlatFaces(discs);
  for (const TopoDS_Shape& face : faces) {
    CheckValid(face, "flat face");
    for (const TopoDS_Shape& edge : SubShapes(face, TopAbs_EDGE)) recorder.Generated(edge, face);
  }
  return faces;
}

double AreaOf(const TopoDS_Shape& shape) {
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(shape, properties);
  return properties.Mass();
}

}  // namespace kernel

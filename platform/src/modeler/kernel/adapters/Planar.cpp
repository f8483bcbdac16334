#include "modeler/kernel/adapters/Planar.h"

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

bool RunsCounterClockwise(const TopoDS_Wire& wire, const gp_Pln& plane) {
  return AreaOf(BRepBuilderAPI_MakeFace(plane, wire, /*Inside=*/false).Face()) > 0;
}

TopoDS_Wire Turning(const TopoDS_Shape& wire, const gp_Pln& plane, bool counterClockwise) {
  return TopoDS::Wire(RunsCounterClockwise(TopoDS::Wire(wire), plane) == counterClockwise ? wire : wire.Reversed());
}

/// The wire, or a copy whose tolerances reach the plane.
TopoDS_Shape Reaching(const TopoDS_Shape& wire, const gp_Pln& plane, JournalRecorder& recorder) {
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
    frame = gp_Ax2(frame.Location(), frame.Direction().Reversed(), frame.XDirection());
  }
  BRepBuilderAPI_MakeFace face(gp_Pln(frame), outline, /*Inside=*/false);
  for (const TopoDS_Shape& hole : holes) face.Add(Turning(hole, gp_Pln(frame), /*counterClockwise=*/false));
  // An outline that runs back over itself, or touches itself, bounds no face that the kernel can work on.
  if (!BRepCheck_Analyzer(face.Face()).IsValid()) throw Failure("flat face", "its borders touch or cross");
  return face.Face();
}

Shapes NestFlatFaces(Shapes discs) {
  std::stable_sort(discs.begin(), discs.end(), [](auto& a, auto& b) { return AreaOf(a) > AreaOf(b); });
  Shapes faces;
  for (const TopoDS_Shape& disc : discs) {
    const auto around = std::ranges::find_if(faces, [&](const TopoDS_Shape& face) {
      return Distance(face, SamplePoint(disc)) <= ZOLTolerance::kResolution;
    });
    if (around == faces.end()) {
      faces.push_back(disc);
      continue;
    }
    const gp_Pln plane = BRepAdaptor_Surface(TopoDS::Face(*around)).Plane();
    const TopoDS_Wire hole = Turning(SubShapes(disc, TopAbs_WIRE).front(), plane, /*counterClockwise=*/false);
    *around = BRepBuilderAPI_MakeFace(TopoDS::Face(*around), hole).Face();
  }
  return faces;
}

Shapes FillInPlane(const Shapes& wires, const gp_Pln& plane, JournalRecorder& recorder) {
  Shapes discs;
  for (const TopoDS_Shape& wire : wires) {
    if (!BRep_Tool::IsClosed(wire)) throw Failure("flat face", "the outline is open");
    const TopoDS_Wire outline = Turning(Reaching(wire, plane, recorder), plane, /*counterClockwise=*/true);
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

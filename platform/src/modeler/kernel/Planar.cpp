/*
 * Builds a flat face in the plane found from the outline, with the normal chosen so that the
 * outline runs counter-clockwise about it. The holes are judged against that final frame, so it
 * must be settled first.
 */
#include "modeler/kernel/Planar.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

#include "modeler/kernel/Guard.h"

namespace kernel {
namespace {

// The wire keeps its sense because Inside is false, so a clockwise one gives a negative area.
bool RunsCounterClockwise(const TopoDS_Wire& wire, const gp_Pln& plane) {
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(BRepBuilderAPI_MakeFace(plane, wire, /*Inside=*/false).Face(), properties);
  return properties.Mass() > 0;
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
  for (const TopoDS_Shape& hole : holes) {
    // A hole must run against the outline to bound the material from within.
    face.Add(TopoDS::Wire(RunsCounterClockwise(TopoDS::Wire(hole), gp_Pln(frame)) ? hole.Reversed() : hole));
  }
  return face.Face();
}

}  // namespace kernel

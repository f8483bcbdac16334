#include "modeler/Close.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepLib_FindSurface.hxx>
#include <GProp_GProps.hxx>
#include <ShapeFix_ShapeTolerance.hxx>

#include "modeler/kernel/adapters/Planar.h"
#include "modeler/kernel/adapters/Sew.h"
#include "modeler/kernel/adapters/Solids.h"

using namespace kernel;

namespace {

ZOLTopOpInError NotClosable() { return ModelerError<ZOLTopOpInError>("TopOpInClose_ERR_NotClosable"); }

/// The loops of free edges. A fitted border is only flat within the resolution, so its tolerance grows to say so.
Shapes FlatOpenings(const ZOLGeoFactory_var& factory, const TopoDS_Shape& shells) {
  const ZOLBody_var loops = MakeBody(factory, MakeCompound(UsedOnce(shells, TopAbs_EDGE)));
  if (!loops) return {};
  const Shapes wires = SubShapes(ShapeOf(*loops), TopAbs_WIRE);
  factory->Remove(loops);
  for (const TopoDS_Shape& wire : wires) {
    const BRepLib_FindSurface plane(wire, ZOLTolerance::kResolution, /*OnlyPlane=*/true);
    if (!wire.Closed() || !plane.Found()) throw NotClosable();
    ShapeFix_ShapeTolerance().LimitTolerance(wire, 2 * plane.ToleranceReached());
  }
  return wires;
}

/// Flat faces on the wires' own edges.
Shapes MakeCaps(const Shapes& openings) {
  Shapes discs;
  for (const TopoDS_Shape& wire : openings) discs.push_back(MakePlanarFace(TopoDS::Wire(wire)));
  return NestFlatFaces(discs);
}

/// A solid thinner than the resolution is refused by the weighing of every result, in its own words: here only one
/// that faces inwards or holds nothing.
bool EnclosesSomething(const TopoDS_Shape& solid) {
  GProp_GProps volume;
  BRepGProp::VolumeProperties(solid, volume);
  return volume.Mass() > 0 && BRepCheck_Analyzer(solid).IsValid();
}

}  // namespace

ZOLBody_var ZOLIQBLCloseOperator::Compute() {
  if (shells_->GetDimension() != kSurfaceDimension) throw NotClosable();
  const TopoDS_Shape copy = BRepBuilderAPI_Copy(ShapeOf(*shells_), /*copyGeom=*/false);
  JournalRecorder recorder(Journal(), {.changed = {shells_}});
  recorder.RecordCopy(ShapeOf(*shells_), copy);

  Shapes faces = SubShapes(copy, TopAbs_FACE);
  for (const TopoDS_Shape& cap : MakeCaps(FlatOpenings(Factory(), copy))) {
    for (const TopoDS_Shape& edge : SubShapes(cap, TopAbs_EDGE)) recorder.Generated(edge, cap);
    faces.push_back(cap);
  }
  const Shapes solids = MakeSolids(faces);
  for (const TopoDS_Shape& solid : solids) {
    if (!EnclosesSomething(solid)) throw NotClosable();
    recorder.Generated(SubShapes(solid, TopAbs_FACE).front(), solid);
  }
  return recorder.Finish(MakeBody(Factory(), MakeCompound(solids)));
}

ZOLVar<ZOLIQBLCloseOperator> ZOLQBLCreateCloseOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                       const ZOLBody_var& shells) {
  if (!shells) return nullptr;
  return ZOLCreateOperator<ZOLIQBLCloseOperator>({"CloseOperator", factory, data}, shells);
}

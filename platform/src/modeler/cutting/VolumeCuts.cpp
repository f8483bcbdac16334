#include "modeler/VolumeCuts.h"

#include <BRepAlgoAPI_BooleanOperation.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Tool.hxx>
#include <GeomLib_IsPlanarSurface.hxx>

#include "modeler/cutting/Locator.h"
#include "modeler/cutting/Pieces.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Planar.h"
#include "modeler/kernel/adapters/Refusal.h"

using namespace kernel;
using namespace kernel::cutting;

namespace {

void CheckIsVolume(const ZOLBody_var& body) {
  if (body->GetDimension() != kVolumeDimension) throw RefusalOf(body, "TopOpInCut_ERR_NoVolume");
}

TopoDS_Shape CuttingFaces(const ZOLBody& cutter, const ZOLBody& volume, JournalRecorder& recorder) {
  if (cutter.GetDimension() >= kSurfaceDimension) return CutterShape(cutter, volume, recorder);
  Shapes faces;
  for (const ZOLDomain_var& domain : cutter.GetDomains()) {
    const ZOLWire_var wire(domain);
    if (!wire || !wire->IsClosed())
      throw ZOLNotSupportedError("volume split", "a point or an open curve as the cutter");
    faces.push_back(MakePlanarFace(TopoDS::Wire(ShapeOf(*wire))));
  }
  return MakeCompound(faces);
}

/// The plane of a flat cutter, facing like it and large enough for the volume.
TopoDS_Shape Extended(const TopoDS_Shape& cutter, const ZOLBody& volume, JournalRecorder& recorder) {
  const Shapes faces = SubShapes(cutter, TopAbs_FACE);
  const gp_Pnt origin = SamplePoint(faces.front());
  const gp_Pln plane(origin, NormalOf(faces.front(), origin));
  for (const TopoDS_Shape& face : faces) {
    const GeomLib_IsPlanarSurface flat(BRep_Tool::Surface(TopoDS::Face(face)));
    if (!flat.IsPlanar() || flat.Plan().Distance(origin) > ZOLTolerance::kResolution ||
        !flat.Plan().Axis().IsParallel(plane.Axis(), Precision::Confusion())) {
      throw ZOLNotSupportedError("volume split", "extending a cutter that is not flat");
    }
  }
  Bnd_Box box = BoxOf(ShapeOf(volume));
  box.Add(origin);
  const double reach = std::sqrt(box.SquareExtent()) + 1;
  TopoDS_Shape extended = BRepBuilderAPI_MakeFace(plane, -reach, reach, -reach, reach).Face();
  for (const TopoDS_Shape& face : faces) recorder.Generated(face, extended);
  return extended;
}

Imprint ImprintOnVolume(const ZOLBody_var& volume, const TopoDS_Shape& cutter, JournalRecorder& recorder) {
  return ImprintBodies({volume}, {cutter}, {.recorder = recorder}).front();
}

}  // namespace

ZOLBody_var ZOLIQBLDynSplit::Compute() {
  CheckIsVolume(volume_);
  if (!cutter_ || cutter_->GetDimension() == kNoDimension) return nullptr;
  JournalRecorder recorder(Journal(), {.changed = {volume_}, .used = {cutter_}});
  TopoDS_Shape cutter = CuttingFaces(*cutter_, *volume_, recorder);
  Imprint imprint = ImprintOnVolume(volume_, cutter, recorder);
  Division division = DivisionOf(imprint);
  if (extrapolation_ != Extrapolation::kNone && division.outcome == Outcome::kEntered) {
    cutter = Extended(cutter, *volume_, recorder);
    imprint = ImprintOnVolume(volume_, cutter, recorder);
    division = DivisionOf(imprint);
  }
  if (division.outcome != Outcome::kSeparated) return nullptr;
  const Pieces kept =
      KeepSide(SidedPieces(imprint, std::move(division.pieces), {cutter}, nullptr, ZOLTolerance::kResolution),
               side_ == ZOLDynSplitType::kPlus ? kPositive : kNegative);
  return recorder.Finish(JoinPieces(Factory(), kept));
}

ZOLBody_var ZOLIQBLDynBooleanTrim::Compute() {
  CheckIsVolume(volume_);
  JournalRecorder recorder(Journal(), {.changed = {volume_}, .used = {cutter_}});
  const Imprint imprint = ImprintOnVolume(volume_, CuttingFaces(*cutter_, *volume_, recorder), recorder);
  const Division division = DivisionOf(imprint);
  if (division.outcome != Outcome::kSeparated) return nullptr;
  return recorder.Finish(JoinPieces(Factory(), KeepChosen({division.pieces}, cells_)));
}

ZOLBody_var ZOLIQBLDynBoolean::Compute() {
  CheckIsVolume(first_);
  CheckIsVolume(second_);
  JournalRecorder recorder(Journal(), {.changed = {first_, second_}});
  if (type_ == ZOLDynBooleanType::kNone) return recorder.Finish(MakeBody(Factory(), ShapeOf(*first_)));

  TopTools_ListOfShape objects, tools;
  objects.Append(MakeCompound({ShapeOf(*first_)}));
  tools.Append(MakeCompound({ShapeOf(*second_)}));
  BRepAlgoAPI_BooleanOperation boolean;
  boolean.SetOperation(type_ == ZOLDynBooleanType::kAdd ? BOPAlgo_FUSE : BOPAlgo_CUT);
  boolean.SetArguments(objects);
  boolean.SetTools(tools);
  boolean.SetNonDestructive(true);
  boolean.Build();
  if (boolean.HasErrors()) throw Failure("boolean", "the volumes cannot be intersected");
  CheckValid(boolean.Shape(), "boolean");
  recorder.RecordHistory(boolean, ShapeOf(*first_));
  recorder.RecordHistory(boolean, ShapeOf(*second_));
  return recorder.Finish(MakeBody(Factory(), boolean.Shape()));
}

ZOLVar<ZOLIQBLDynSplit> ZOLQBLCreateDynSplit(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const ZOLBody_var& volume, ZOLDynSplitType side) {
  if (!volume) return nullptr;
  return ZOLCreateOperator<ZOLIQBLDynSplit>({"DynSplit", factory, data}, volume, side);
}

ZOLVar<ZOLIQBLDynBooleanTrim> ZOLQBLCreateDynBooleanTrim(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLBody_var& volume, const ZOLBody_var& cutter) {
  if (!volume || !cutter) return nullptr;
  return ZOLCreateOperator<ZOLIQBLDynBooleanTrim>({"DynBooleanTrim", factory, data}, volume, cutter);
}

ZOLVar<ZOLIQBLDynBoolean> ZOLQBLCreateDynBoolean(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                 ZOLDynBooleanType type, const ZOLBody_var& first,
                                                 const ZOLBody_var& second) {
  if (!first || !second) return nullptr;
  return ZOLCreateOperator<ZOLIQBLDynBoolean>({"DynBoolean", factory, data}, type, first, second);
}

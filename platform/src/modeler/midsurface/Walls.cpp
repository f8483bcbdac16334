#include "modeler/midsurface/Walls.h"

#include <algorithm>

#include <BOPTools_AlgoTools.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepOffset_MakeOffset.hxx>
#include <BRepTools.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Lin.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Refusal.h"
#include "modeler/kernel/numerics/FacePlace.h"
#include "modeler/kernel/numerics/Poles.h"
#include "modeler/kernel/topology/CellData.h"

namespace kernel::midsurface {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

FacePlace MiddleOf(const TopoDS_Shape& face) { return NearestFacePlace(face, ToMath(SamplePoint(face))).value(); }

std::vector<FacePlace> GridOn(const TopoDS_Face& face) {
  constexpr int kAcross = 5;
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  BRepTools::UVBounds(face, u0, u1, v0, v1);
  const BRepTopAdaptor_FClass2d classifier(face, Precision::PConfusion());
  std::vector<FacePlace> places;
  for (int column = 0; column < kAcross; ++column) {
    for (int row = 0; row < kAcross; ++row) {
      const gp_Pnt2d uv(std::lerp(u0, u1, (column + 0.5) / kAcross), std::lerp(v0, v1, (row + 0.5) / kAcross));
      if (classifier.Perform(uv) == TopAbs_IN) places.push_back(PlaceOn(face, uv));
    }
  }
  if (places.empty()) places.push_back(MiddleOf(face));
  return places;
}

/// The one image of each face of a connected group, in their order.
Shapes OffsetGroup(const Shapes& faces, const ShapeMap<const Sinking*>& sinkings) {
  TopoDS_Shell shell;
  BRep_Builder().MakeShell(shell);
  for (const TopoDS_Shape& face : faces) BRep_Builder().Add(shell, face);
  RefuseSharpPoles(shell, kOperation);
  const TopoDS_Shape copy = BRepBuilderAPI_Copy(shell);
  const Shapes copies = SubShapes(copy, TopAbs_FACE);

  BRepOffset_MakeOffset offset;
  offset.Initialize(copy, -sinkings.at(faces.front())->depth, Precision::Confusion(), BRepOffset_Skin,
                    /*Intersection=*/false, /*SelfInter=*/false, GeomAbs_Intersection);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    offset.SetOffsetOnFace(TopoDS::Face(copies[i]), -sinkings.at(faces[i])->depth);
  }
  offset.MakeOffsetShape();
  if (!offset.IsDone() || offset.Shape().IsNull()) throw Failure(kOperation, "the faces cannot be offset");
  CheckValid(offset.Shape(), kOperation);

  const Shapes made = SubShapes(offset.Shape(), TopAbs_FACE);
  Shapes images;
  for (const TopoDS_Shape& face : copies) {
    const TopTools_ListOfShape& generated = offset.Generated(face);
    const auto image = std::find_first_of(made.begin(), made.end(), generated.begin(), generated.end(), SameShape());
    if (generated.Size() != 1 || image == made.end()) throw Failure(kOperation, "a face vanishes or falls apart");
    images.push_back(*image);
  }
  return images;
}

/// The image, facing like its origin, with its attribute.
ZOLCell_var Label(const ZOLGeoFactory_var& factory, TopoDS_Shape& image, const Sinking& sinking) {
  const Wall& wall = sinking.wall;
  const FacePlace place = MiddleOf(image);
  const FacePlace origin = NearestFacePlace(wall.face, place.point).value();
  // The kernel carries a face through its centre of curvature and out on the other side.
  if (origin.point.DistanceTo(place.point) < sinking.depth - kResolution) {
    throw ZOLNotSupportedError(kOperation, "an offset beyond the radius of a face");
  }
  if (Dot(place.normal, origin.normal) < 0) image.Reverse();
  const ZOLOrientedCell use = OrientedCellOf(factory, image);
  use.cell->GetKernel().EnsureCache().slots.Get<MidSurfaceOfFace>().attributes = {
      {wall.Typical(), wall.soundings.front().gap, wall.soundings.back().gap}, -use.orientation * sinking.depth};
  return use.cell;
}

}  // namespace

std::optional<Wall> Wall::Even(double variation) const {
  Wall even = *this;
  std::erase_if(even.soundings, [&](const Sounding& ray) { return std::abs(ray.gap - Typical()) > variation; });
  return 2 * even.soundings.size() > soundings.size() ? std::optional(even) : std::nullopt;
}

Sounder::Sounder(const ZOLBody_var& body) : faces_(SubShapes(ShapeOf(*body), TopAbs_FACE)) {
  if (body->GetDimension() != kVolumeDimension) throw RefusalOf(body, "TopOpInCut_ERR_NoVolume");
  intersector_.Load(ShapeOf(*body), Precision::Confusion());
}

Wall Sounder::Behind(const TopoDS_Shape& face) {
  const auto own = std::find_if(faces_.begin(), faces_.end(), [&](auto& other) { return other.IsSame(face); });
  if (own == faces_.end()) throw ModelerError<ZOLTopOpInError>("TopObIntCellNotInBody_ERR_4600");
  Wall wall{*own, {}};
  for (const FacePlace& place : GridOn(TopoDS::Face(*own))) {
    intersector_.Perform(gp_Lin(ToPnt(place.point), ToDir(-place.normal)), kResolution, Precision::Infinite());
    if (!intersector_.IsDone() || intersector_.NbPnt() == 0) continue;
    wall.soundings.push_back({intersector_.Face(1), intersector_.WParameter(1)});
  }
  if (wall.soundings.empty()) throw Failure(kOperation, "nothing lies behind a face");
  std::stable_sort(wall.soundings.begin(), wall.soundings.end(), [](auto& a, auto& b) { return a.gap < b.gap; });
  return wall;
}

std::vector<Shapes> ConnectedGroups(const Shapes& faces) {
  TopTools_ListOfShape blocks;
  BOPTools_AlgoTools::MakeConnexityBlocks(MakeCompound(faces), TopAbs_EDGE, TopAbs_FACE, blocks);
  std::vector<Shapes> groups;
  for (const TopoDS_Shape& block : blocks) groups.push_back(SubShapes(block, TopAbs_FACE));
  return groups;
}

ZOLBody_var Sink(const std::vector<Sinking>& sinkings, const ZOLBody_var& body, const ZOLNTXJournalList_var& journal) {
  ShapeMap<const Sinking*> byFace;
  Shapes faces, result;
  for (const Sinking& sinking : sinkings) {
    if (byFace.try_emplace(sinking.wall.face, &sinking).second) faces.push_back(sinking.wall.face);
  }
  JournalRecorder recorder(journal, {.used = {body}});
  ZOLListPtrZOLCell labelled;  // A cell, and its attribute, only lasts while it is held.
  for (const Shapes& group : ConnectedGroups(faces)) {
    Shapes images = OffsetGroup(group, byFace);
    for (std::size_t i = 0; i < group.size(); ++i) {
      labelled.Append(Label(body->GetFactory(), images[i], *byFace.at(group[i])));
      recorder.Generated(group[i], images[i]);
      result.push_back(images[i]);
    }
  }
  return recorder.Finish(MakeBody(body->GetFactory(), MakeCompound(result)));
}

}  // namespace kernel::midsurface

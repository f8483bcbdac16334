#include "modeler/Prism.h"

#include <BRepAlgoAPI_Check.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>

#include "modeler/Domains.h"
#include "modeler/kernel/Convert.h"
#include "modeler/kernel/Guard.h"
#include "modeler/kernel/Lineage.h"
#include "modeler/kernel/Solids.h"

using namespace kernel;

namespace {

bool LiesAlong(const ZOLBody& profile, const ZOLMathDirection& direction) {
  const ZOLOrientedCells cells = ZOLGetOrientedCells(profile);
  return std::any_of(cells.begin(), cells.end(), [&](const ZOLOrientedCell& use) {
    const ZOLGeometry_var geometry = use.cell->GetCellGeometry();
    if (const ZOLLine_var line{geometry}) return line->GetDirection().IsParallel(direction);
    const ZOLPlane_var flat(geometry);
    return flat && flat->GetMathPlane().GetNormal().IsOrthogonal(direction);
  });
}

bool CrossesItself(const ZOLBody& profile) {
  if (profile.GetDimension() != kCurveDimension) return false;
  return !BRepAlgoAPI_Check(BRepBuilderAPI_Copy(ShapeOf(profile), /*copyGeom=*/false), /*bTestSE=*/false).IsValid();
}

ZOLTopOpInError AlongDirectionError() { return ModelerError<ZOLTopOpInError>("TopOpInPrism_ERR_AlongDirection"); }

}  // namespace

std::vector<ZOLTopOpInError> ZOLIQBLTopPrism::CheckInputs() const {
  std::vector<ZOLTopOpInError> errors;
  if (Guarded(GetName(), [this] { return CrossesItself(*profile_); })) {
    errors.push_back(ModelerError<ZOLTopOpInError>("TopOpInPrism_ERR_SelfIntersection"));
  }
  if (LiesAlong(*profile_, direction_)) errors.push_back(AlongDirectionError());
  return errors;
}

ZOLBody_var ZOLIQBLTopPrism::Compute() {
  if (profile_->GetDimension() == kVolumeDimension) throw ZOLNotSupportedError("prism", "a volume as its profile");
  if (LiesAlong(*profile_, direction_)) throw AlongDirectionError();
  const double length = PositiveLength(std::abs(end_ - start_), "length of the prism");
  const auto [lowCap, highCap] =
      start_ < end_ ? std::pair(kStartCapInfo, kEndCapInfo) : std::pair(kEndCapInfo, kStartCapInfo);

  gp_Trsf shift;
  shift.SetTranslation(ToVec(std::min(start_, end_) * direction_));
  const BRepBuilderAPI_Transform base(ShapeOf(*profile_), shift, /*Copy=*/true);
  BRepPrimAPI_MakePrism prism(base.ModifiedShape(ShapeOf(*profile_)), ToVec(length * direction_), /*Copy=*/true);

  Lineage lineage(Journal(), {.used = {profile_}});
  for (const ZOLCell_var& cell : profile_->GetAllCells()) {
    const TopoDS_Shape& origin = ShapeOf(*cell);
    const TopoDS_Shape shifted = base.ModifiedShape(origin);
    for (const TopoDS_Shape& side : prism.Generated(shifted)) lineage.Generated(origin, side);
    lineage.Generated(origin, prism.FirstShape(shifted), lowCap);
    lineage.Generated(origin, prism.LastShape(shifted), highCap);
  }
  return lineage.Finish(MakeBody(Factory(), WithoutInnerWalls(prism.Shape())));
}

ZOLVar<ZOLIQBLTopPrism> ZOLQBLCreateTopPrism(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const ZOLBody_var& profile, const ZOLMathDirection& direction,
                                             double start, double end) {
  if (!profile) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopPrism>({"TopPrism", factory, data}, profile, direction, start, end);
}

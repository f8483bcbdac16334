#include "modeler/DynTransformation.h"

#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <gp_GTrsf.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

void CheckRegular(const ZOLMathTransformation& transformation) {
  constexpr double kLeastDeterminant = 1e-18;
  Finite(transformation.Determinant() + transformation.GetVector().Norm(), "transformation");
  if (std::abs(transformation.Determinant()) < kLeastDeterminant) {
    throw ModelerError<ZOLTopOpInError>("TopOpInTransformation_ERR_Singular");
  }
}

/// The image of a whole infinite line or plane is made anew, so that it stays canonical and of its standard size.
ZOLBody_var InfiniteImage(const ZOLBody& body, const ZOLMathTransformation& transformation) {
  const std::optional<ZOLOrientedCell> whole = WholeInfiniteCell(body);
  if (!whole) return nullptr;
  if (const ZOLLine_var line{whole->cell->GetCellGeometry()}) {
    const ZOLMathVector direction = transformation * (whole->orientation * line->GetDirection());
    return MakeInfiniteLine(body.GetFactory(), {transformation * line->GetOrigin(), direction});
  }
  const ZOLPlane_var flat(whole->cell->GetCellGeometry());
  if (!flat) return nullptr;
  const ZOLMathAxis axis = transformation * flat->GetMathPlane().GetAxis();
  const double side = transformation.Determinant() < 0 ? -whole->orientation : whole->orientation;
  return MakeInfinitePlane(body.GetFactory(),
                           {axis.GetOrigin(), axis.GetFirstDirection(), side * axis.GetSecondDirection()});
}

/// An affinity is rare beside a move, a turn or a mirror: its kernel call is kept out of the usual path. Its image
/// keeps no box of its original's, as its kernel turns conics into splines with poles that reach farther.
[[gnu::cold]] ZOLBody_var AffineImage(JournalRecorder& recorder, const ZOLGeoFactory_var& factory,
                                      const TopoDS_Shape& shape, const ZOLMathTransformation& transformation) {
  const auto& [a, b, c] = transformation.GetColumns();
  const gp_GTrsf affinity(gp_Mat(ToVec(a).XYZ(), ToVec(b).XYZ(), ToVec(c).XYZ()),
                          ToVec(transformation.GetVector()).XYZ());
  BRepBuilderAPI_GTransform copying(shape, affinity, /*Copy=*/true);
  return recorder.FinishCopy(copying, shape, MakeBody(factory, copying.Shape()));
}

}  // namespace

ZOLBody_var ZOLIQBLDynTransformation::Compute() {
  CheckRegular(transformation_);
  const TopoDS_Shape& shape = ShapeOf(*body_);
  JournalRecorder recorder(Journal(), {.changed = {body_}});
  if (const ZOLBody_var image = InfiniteImage(*body_, transformation_)) {
    recorder.RecordCopy(shape, ShapeOf(*image));
    return recorder.Finish(image);
  }
  if (!transformation_.IsSimilarity()) return AffineImage(recorder, Factory(), shape, transformation_);
  BRepBuilderAPI_Transform copying(shape, ToTrsf(transformation_), /*Copy=*/true);
  const ZOLBody_var result = MakeBody(Factory(), copying.Shape());
  // The image of what held the body holds its image, so a chain of images need not measure each one again.
  if (const auto known = HasInfiniteCell(*body_) ? std::nullopt : KnownEnclosure(*body_); known && result) {
    const auto moved = MovedBox(*known, [&](const gp_Pnt& point) { return ToPnt(transformation_ * ToMath(point)); });
    if (moved) SetKnownEnclosure(*result, *moved);
  }
  return recorder.FinishCopy(copying, shape, result);
}

ZOLResultSizes ZOLIQBLDynTransformation::SizesToCheck() const {
  // A move, a turn, a mirror or an enlargement leaves every length and thickness at least what it was: nothing of its
  // image needs weighing again.
  constexpr double kRounding = 1e-12;
  const bool keepsSizes =
      transformation_.IsSimilarity() && transformation_.GetColumns()[0].SquareNorm() >= 1 - kRounding;
  return keepsSizes ? ZOLResultSizes::kNone : ZOLResultSizes::kEdgesAndThickness;
}

ZOLVar<ZOLIQBLDynTransformation> ZOLQBLCreateDynTransformation(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLBody_var& body) {
  if (!body) return nullptr;
  return ZOLCreateOperator<ZOLIQBLDynTransformation>({"DynTransformation", factory, data}, body);
}

// What the host itself knows of transformations.
#include "shape/features/Transfo.h"

#include "feature/Document.h"
#include "math/Scaling.h"
#include "shape/AxisSystem.h"
#include "shape/Queries.h"
#include "shape/features/Affinity.h"
#include "shape/features/AxisToAxis.h"
#include "shape/features/PositionTransfo.h"
#include "shape/features/Rotate.h"

using namespace ZOLRynUtilitiesBody;

namespace {

const ZOLSoftwareModification kTransfoMatrix("ModifRKNTransfoMatrix", "7C1B5E02-44A9-4E6B-9D35-0F6A2B8C91D4", 1);
const ZOLSoftwareModification kTwoElementsAngle("ModifRKNTwoElementsAngle", "E3A4907D-1C58-4B02-8F61-5D2C7A9B30E8", 1);

// Gives the part of an element's direction that is square to the axis. For an axis along z, (3, 0,
// 4) becomes (3, 0, 0).
ZOLMathVector AcrossAxis(const ZOLRynUtilitiesBodyPrivate::AngleElement& element, const ZOLMathLine& axis) {
  const ZOLMathPoint center = EstimateFirstCellCenter(element.body).value_or(axis.GetOrigin());
  const std::optional<ZOLMathDirection> direction = ZOLRKNGetMathDirectionFromBody(element.body);
  // An element without a direction, such as a point, is represented by the vector from the axis
  // origin to its center. If no center is found either, the vector is zero and the test below
  // throws.
  const ZOLMathVector vector = direction ? ZOLMathVector(*direction) : center - axis.GetOrigin();
  const ZOLMathVector across = vector - Dot(vector, axis.GetDirection()) * axis.GetDirection();
  // A vector along the axis leaves nothing across it, and so no angle to measure.
  if (across.Norm() < ZOLTolerance::kResolution) throw ModelerError<ZOLNTXInputError>("ModelerInput_ERR_AlongAxis");
  return element.isReversed ? -across : across;
}

std::optional<ZOLMathAxis> FrameOf(const ZOLISpecObject_var& feature) {
  const ZOLIMf3DAxisSystem_var axisSystem(feature);
  return axisSystem ? std::optional(axisSystem->GetMathAxis()) : std::nullopt;
}

/// What stands for a reference that is not given: the document's own axes, which its placement moves as it moves
/// every datum.
ZOLMathAxis OwnAxes(const ZOLISpecObject& feature) { return feature.GetContainer().GetPlacement() * ZOLMathAxis(); }

// Falls back to the document's own axes only for references that are not given; one that is given
// but unusable yields no frame.
std::optional<ZOLMathAxis> FrameOf(const model::Affinity& affinity, const ZOLMathAxis& own) {
  const auto origin = affinity.origin ? EstimateFirstCellCenter(affinity.origin) : own.GetOrigin();
  const auto plane = affinity.xyPlane
                         ? IsBodyAPlanarShell(GetFirstBody(affinity.xyPlane))
                         : ZOLMathPlane(own.GetOrigin(), own.GetFirstDirection(), own.GetSecondDirection());
  if (!origin || !plane) return std::nullopt;
  // Only the direction of this line is used, so its origin does not matter. The default follows
  // the chosen plane, which may be the user's, and so is never parallel to its normal.
  const auto line = affinity.xAxis ? IsALinearCurve(affinity.xAxis) : ZOLMathLine({}, plane->GetFirstDirection());
  // A line along the normal would make the cross product below zero.
  if (!line || line->GetDirection().IsParallel(plane->GetNormal())) return std::nullopt;
  // The line need not lie in the plane: with normal z and a line along (1, 0, 1), y points along
  // (0, 1, 0) and x along (1, 0, 0), the line's projection.
  const ZOLMathVector y = Cross(plane->GetNormal(), line->GetDirection());
  return ZOLMathAxis(*origin, Cross(y, plane->GetNormal()), y);
}

}  // namespace

namespace ZOLRynUtilitiesBodyPrivate {

void StoreTransfoMatrixModificationLevel(const ZOLSoftwareConfiguration_var& configuration) {
  if (configuration) configuration->AddModification(kTransfoMatrix);
}

void StoreAngleForAxisTwoElementsModeLevel(const ZOLSoftwareConfiguration_var& configuration) {
  if (configuration) configuration->AddModification(kTwoElementsAngle);
}

// Both elements are flattened across the axis first, so a tilt along it does not count: about z,
// (3, 0, 4) and (0, 2, -1) are a right angle apart. Throws if either lies along the axis.
double GetAngleForAxisTwoElementsMode(const AngleElement& first, const AngleElement& second, const ZOLMathLine& axis) {
  return AcrossAxis(first, axis).GetAngleTo(AcrossAxis(second, axis), axis.GetDirection());
}

}  // namespace ZOLRynUtilitiesBodyPrivate

std::optional<ZOLMathTransformation> ZOLIRKNAffinity::GetTransformation() const {
  const std::optional<ZOLMathAxis> frame = FrameOf(in_, OwnAxes(*Feature()));
  // A missing ratio is not taken as 1; all three must be given.
  if (!frame || !in_.xRatio || !in_.yRatio || !in_.zRatio) return std::nullopt;
  return ZOLMathScaling(*frame, {in_.xRatio->AsReal(), in_.yRatio->AsReal(), in_.zRatio->AsReal()});
}

// Both axis systems are required here, unlike in the position transformation below, which replaces
// an absent one by the document's own axes.
std::optional<ZOLMathTransformation> ZOLIRKNAxisToAxis::GetTransformation() const {
  const std::optional<ZOLMathAxis> from = FrameOf(in_.referenceAxis), to = FrameOf(in_.targetAxis);
  return from && to ? std::optional(ZOLMathTransformation(*from, *to)) : std::nullopt;
}

ZOLMathAxis ZOLIRKNPositionTransfo::GetReferenceAxis() const {
  // A reference that is not an axis system is treated like an absent one.
  return FrameOf(in_.referenceAxis).value_or(OwnAxes(*Feature()));
}

ZOLMathAxis ZOLIRKNPositionTransfo::GetTargetAxis() const {
  return FrameOf(in_.targetAxis).value_or(OwnAxes(*Feature()));
}

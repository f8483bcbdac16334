/*
 * Works out a direction from a referenced line or plane, or from given components, and makes an
 * infinite line along it. Having no direction is an ordinary answer, given as nullopt or as null
 * geometry, and not an error.
 */
#include "shape/Direction.h"

#include "feature/Document.h"
#include "modeler/SurfaceQueries.h"
#include "modeler/WireQueries.h"

namespace {

std::optional<ZOLMathVector> DirectionOf(const ZOLISpecObject_var& reference) {
  using namespace ZOLRynUtilitiesBody;
  // A line gives its own direction and a planar shell its normal; a body of another shape gives
  // none.
  if (const auto line = IsALinearCurve(reference->GetBody())) return line->GetDirection();
  if (const auto plane = IsBodyAPlanarShell(reference->GetBody())) return plane->GetNormal();
  return std::nullopt;
}

std::optional<ZOLMathVector> Components(const model::Direction& direction, const ZOLMathTransformation& placement) {
  if (!direction.readable) return std::nullopt;
  // Only given components need the placement, as a referenced body already lies in placed
  // coordinates.
  return direction.reference ? DirectionOf(direction.reference) : placement * direction.vector;
}

std::optional<ZOLMathVector> Evaluate(const model::Direction& direction, const ZOLMathTransformation& placement) {
  // GetDirection goes through this test and GetComponents does not, so the components can still be
  // read when the direction is not defined.
  return direction.defined ? Components(direction, placement) : std::nullopt;
}

}  // namespace

ZOLGeometry_var model::Direction::Make(const ZOLDatumSetting& setting) const {
  const std::optional<ZOLMathVector> along = Evaluate(*this, setting.placement);
  // A zero vector gives no line to draw, so it ends here like a missing direction.
  if (!along || along->SquareNorm() == 0) return nullptr;
  // Origin and vector are placed already. The inner Make therefore gets a default placement, as
  // the setting's own would be applied twice.
  return InfiniteLine{setting.placement * ZOLMathPoint(), *along}.Make({setting.factory, {}});
}

std::optional<ZOLMathVector> ZOLIRKNDirection::GetDirection() const {
  return Evaluate(in_, Feature()->GetContainer().GetPlacement());
}

std::optional<ZOLMathVector> ZOLIRKNDirection::GetComponents() const {
  return Components(in_, Feature()->GetContainer().GetPlacement());
}

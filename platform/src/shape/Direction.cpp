#include "shape/Direction.h"

#include "feature/Document.h"

namespace {

std::optional<ZOLMathVector> DirectionOf(const ZOLISpecObject_var& reference) {
  const ZOLLine_var line(reference);
  const ZOLPlane_var plane(reference);
  if (!line && !plane) return std::nullopt;
  const ZOLOrientation orientation = reference->GetBody()->GetDomain(1)->GetOrientedCells().First().orientation;
  return orientation * (line ? line->GetDirection() : plane->GetMathPlane().GetNormal());
}

std::optional<ZOLMathVector> Evaluate(const model::Direction& direction, const ZOLMathTransformation& placement) {
  if (!direction.defined || !direction.readable) return std::nullopt;
  return direction.reference ? DirectionOf(direction.reference) : placement * direction.vector;
}

}  // namespace

ZOLGeometry_var model::Direction::Make(const ZOLDatumSetting& setting) const {
  const std::optional<ZOLMathVector> along = Evaluate(*this, setting.placement);
  if (!along || along->SquareNorm() == 0) return nullptr;
  return InfiniteLine{setting.placement * ZOLMathPoint(), *along}.Make({setting.factory, {}});
}

std::optional<ZOLMathVector> ZOLIRKNDirection::GetDirection() const {
  return Evaluate(in_, Feature()->GetContainer().GetPlacement());
}

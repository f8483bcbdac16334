/*
 * Carries the steps and the axis of a motion from the document's own coordinates to placed ones;
 * the feature itself has no geometry.
 */
#include "feature/Document.h"
#include "shape/features/ToolPath.h"

ZOLGeometry_var model::BodyMotion::Make(const ZOLDatumSetting& /*setting*/) const { return nullptr; }

ZOLBodyMotion ZOLIRKNBodyMotion::GetBodyMotion() const {
  const ZOLMathTransformation& placement = Feature()->GetContainer().GetPlacement();
  // Leads from placed coordinates back to the document's own. Each step below is thus unplaced,
  // moved and placed again, and a document without a displacement leaves it unchanged.
  const ZOLMathTransformation back(placement * ZOLMathAxis(), ZOLMathAxis());
  ZOLBodyMotion motion;
  for (const ZOLMathTransformation& step : in_.placements) motion.push_back(placement * step * back);
  return motion;
}

std::optional<ZOLMathAxis> ZOLIRKNBodyMotion::GetMotionAxis() const {
  return in_.axis ? std::optional(Feature()->GetContainer().GetPlacement() * *in_.axis) : std::nullopt;
}

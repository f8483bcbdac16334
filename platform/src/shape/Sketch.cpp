/*
 * Places a sketch's stored origin and directions in its document, so the support plane follows the
 * container's placement.
 */
#include "shape/Sketch.h"

#include "feature/Document.h"
#include "modeler/SurfaceQueries.h"

ZOLGeometry_var model::Sketch::Make(const ZOLDatumSetting& setting) const { return Chain{curves}.Make(setting); }

ZOLISketch::AxisData ZOLISketch::GetAxisData() const {
  const ZOLMathTransformation& placement = Feature()->GetContainer().GetPlacement();
  return {placement * in_.origin, placement * in_.h, placement * in_.v};
}

ZOLMathPlane ZOLISketch::GetSupport() const {
  const auto [origin, h, v] = GetAxisData();
  return {origin, h, v};
}

std::optional<ZOLMathPlane> ZOLISketch::GetFlatSupport() const {
  // A sketch without a support feature passes; only a given support that is not planar gives no
  // plane.
  if (in_.support && !ZOLRynUtilitiesBody::IsAPlanarSurface(in_.support->GetBody())) return std::nullopt;
  return GetSupport();
}

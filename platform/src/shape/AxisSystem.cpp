/*
 * Builds the bodies of axis systems and answers the axis system interface. The extension is
 * registered for the root late type, so it can also serve other features whose body holds a frame.
 */
#include "shape/AxisSystem.h"

#include "modeler/TopoServices.h"

namespace {

class AxisSystemResult final : public ZOLFeatureExtension, public ZOLIMf3DAxisSystem {
 public:
  // An axis system is offered even before it has a result; another feature needs a frame in its
  // body.
  bool IsOffered() const override { return Feature()->IsOfType(model::AxisSystem::kLateType.name) || Frame(); }

  /// An axis system without a result answers the absolute one.
  ZOLMathAxis GetMathAxis() const override { return Frame().value_or(ZOLMathAxis()); }

 private:
  std::optional<ZOLMathAxis> Frame() const { return ZOLMfTopoServices::GetAxisSystemFrame(Feature()->GetBody()); }
};

const auto kEntry = ZOLPlatformExtension<ZOLIMf3DAxisSystem, AxisSystemResult>(ZOLISpecObject::kRootLateType);

}  // namespace

ZOLGeometry_var model::AxisSystem::Make(const ZOLDatumSetting& setting) const {
  // The placement carries the axis from the document's own coordinates to where the body must lie.
  return ZOLMfTopoServices::CreateAxisSystemBody(setting.factory, setting.placement * ZOLMathAxis(origin, x, y));
}

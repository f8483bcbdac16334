#include "extrude/Direction.h"

#include "modeler/WireQueries.h"
#include "shape/Sketch.h"
#include "shape/features/InverseLocal.h"

namespace rkn::extrude {
namespace {

using enum ZOLAutomaticDirectionMode;

/// The profile as a sketch, or the sketch of which it is a local inverse.
ZOLISketch_var SketchBehind(const ZOLISpecObject_var& profile) {
  const ZOLVar<ZOLIRKNInverseLocal> inverse(profile);
  return ZOLISketch_var(inverse ? inverse->GetBaseElement() : profile);
}

bool PassesAsSketch(const ZOLISpecObject_var& profile, const DirectionRules& rules) {
  return rules.sketchGivesDirection && (rules.localInverseIsSketch ? SketchBehind(profile) : ZOLISketch_var(profile));
}

std::optional<ZOLMathPlane> PlaneOf(const ZOLBody_var& curve) {
  const ZOLWirePlanarity planarity = ZOLRynUtilitiesBody::IsAPlanarWire(curve);
  return planarity.kind == ZOLWirePlanarity::kPlanar ? std::optional(planarity.plane) : std::nullopt;
}

/// The normal, if the mode asks for it; raises `key` if it forbids it or there is no plane.
ZOLMathVector Across(const std::optional<ZOLMathPlane>& plane, ZOLAutomaticDirectionMode mode, std::string_view key) {
  if (mode != kNone && mode != kNormalToProfile) return {};
  if (mode == kNone || !plane) throw InputError(key);
  return plane->GetNormal();
}

/// What the profile offers in place of a direction that is absent or not defined, if anything.
std::optional<ZOLMathVector> FromProfile(const DirectionInputs& inputs, const DirectionRules& rules) {
  const Profile& profile = inputs.profile;
  if (!inputs.object) {
    // A sketch is not asked for its support here, and old models rely on the +X that they get.
    return PassesAsSketch(profile.feature, rules) ? ZOLMathVector() : ZOLMathVector(PlaneOf(profile.body)->GetNormal());
  }
  if (const ZOLISketch_var sketch = SketchBehind(profile.feature)) {
    if (!rules.sketchGivesDirection) return std::nullopt;
    return Across(sketch->GetFlatSupport(), inputs.automaticMode.value_or(kNormalToProfile), "RKNMODELINPUT_ERR_8010");
  }
  if (!inputs.automaticMode) return std::nullopt;
  return Across(PlaneOf(profile.body), *inputs.automaticMode, "RKNMODELINPUT_ERR_8000");
}

}  // namespace

void CheckProfileCanGiveDirection(const DirectionInputs& inputs, const DirectionRules& rules) {
  if (inputs.IsDefined() || PassesAsSketch(inputs.profile.feature, rules)) return;
  if (!PlaneOf(inputs.profile.body)) throw Naming(InternalError1100(), inputs.profile.feature);
}

ZOLMathDirection ComputeDirection(const DirectionInputs& inputs, const DirectionRules& rules) {
  std::optional<ZOLMathVector> vector = inputs.IsDefined() ? std::nullopt : FromProfile(inputs, rules);
  if (!vector) vector = inputs.object->GetDirection();
  if (!vector && rules.refusesUnreadable) throw InputError("RKNMODELINPUT_ERR_8000");
  return (inputs.isInverted ? -1 : 1) * vector.value_or(ZOLMathVector());
}

}  // namespace rkn::extrude

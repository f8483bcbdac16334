/*
 * Collects what the explicit sweep works on and refuses bad combinations. ReadInputs fills one
 * Inputs from the feature and the common sweep data, with ReadProfile settling first which profile
 * is used and how it is positioned. Several checks depend on the level, so the same input may pass
 * at one level and fail at a higher one.
 */
#include "sweep/profile/Inputs.h"

#include "common/Inputs.h"
#include "shape/Queries.h"

namespace rkn::sweep::profile {
namespace {

using namespace ZOLRynUtilitiesBody;

void ReadProfile(Inputs& inputs) {
  const ZOLISpecObject_var selected = inputs.feature.GetProfile(), positioned = inputs.feature.GetPositionedProfile();
  inputs.profileAsUsed = positioned ? positioned : selected;
  inputs.profile = GetFirstBody(inputs.profileAsUsed);
  if (!inputs.profile) throw InternalError2100(selected);
  if (inputs.feature.GetClosedProfileMode() && !IsAClosedPlanarNonIntersectingProfile(inputs.profile)) {
    throw InputError("RKNMODELINPUT_ERR_12800");
  }

  // The domain check looks at the selected profile, not at the positioned one that the sweep uses.
  const ZOLBody_var selectedBody = RequiredBodyOf(selected);
  RequireOneDomain(selectedBody, selected);
  if (inputs.level >= kRefuseInfiniteProfile && IsInfinite(inputs.profile) == kInfiniteLine) {
    throw InputError("RKNMODELINPUT_ERR_8100");
  }

  // If the profile in use is no ZOLIRKNPositionTransfo, the positioning keeps its default kInPlace
  // and the axis check below cannot fail.
  if (const ZOLVar<ZOLIRKNPositionTransfo> position{inputs.profileAsUsed}) inputs.positioning = position->GetMode();
  if (inputs.positioning == ZOLPositionMode::kAxisToAxis &&
      IsAPlanarWire(selectedBody).kind == ZOLWirePlanarity::kNotPlanar) {
    throw InternalError("RKNMODELINPUT_ERR_1350", {selected});
  }
}

}  // namespace

Inputs ReadInputs(const ZOLIRKNSweepUnspec& feature, const ZOLIRKNSweep& common, int level) {
  if (level >= kRefuseSameRelimiters) RefuseSameRelimiters(common);
  // Inputs holds a reference to the feature, which must therefore outlive it.
  Inputs inputs{feature, level};
  ReadProfile(inputs);
  inputs.referenceSurface = OptionalBodyOf(feature.GetReferenceSurface());
  inputs.guides.Append(RequiredBodyOf(feature.GetFirstGuide()));
  if (inputs.HasTwoGuides()) {
    inputs.guides.Append(RequiredBodyOf(feature.GetGuide(2)));
    const auto& [first, second] = feature.GetAnchorPoints();
    // True when exactly one of the two anchor points is given; from kComputeMissingAnchors on,
    // that case is left to SetAnchors.
    if (level < kComputeMissingAnchors && !first != !second) throw InternalError1100();
  }
  inputs.path = ReadPath(common);
  return inputs;
}

ZOLReportInputs ReportInputsOf(const Inputs& inputs, const ZOLIRKNSweep& common) {
  return {{inputs.profileAsUsed},
          {inputs.feature.GetFirstGuide()},
          {inputs.HasTwoGuides() ? inputs.feature.GetGuide(2) : nullptr},
          {common.GetSpine()},
          {inputs.feature.GetReferenceSurface()},
          {common.GetRelimiters()[0].limit},
          {common.GetRelimiters()[1].limit}};
}

}  // namespace rkn::sweep::profile

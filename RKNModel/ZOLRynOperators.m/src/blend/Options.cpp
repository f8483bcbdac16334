/*
 * Carries the blend feature's options over to the blend operator and answers the tolerances found
 * active. SetOptions leads: it sets the tolerances, then the lay-down tolerance, then both sides,
 * and the coupling last. That order matters, because a developable blend takes back the deviation
 * that was set with the tolerances. The answer still holds that deviation, for use outside the
 * operator.
 */
#include "blend/Blend.h"
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "common/MatchedCurves.h"
#include "shape/Law.h"

namespace rkn::blend {
namespace {

Tolerances SetTolerances(ZOLIQBLTopBlend& op, const ZOLIRKNBlend& blend) {
  constexpr double kLeastAngle = 0.01;
  Tolerances tolerances;
  if (const ZOLIWobParm_var angle = blend.GetSmoothingAngle(); angle && blend.IsSmoothingAngleActive()) {
    // The stored value is compared, not the radians that AsReal gives. Below the limit, smoothing
    // is switched off and both tolerances stay empty, so an active deviation is not applied
    // either.
    if (angle->GetStoredValue() < kLeastAngle) {
      op.SetSmoothingMode(false);
      return {};
    }
    op.SetSmoothingAngle(tolerances.angle.emplace(angle->AsReal()));
  }
  // A missing deviation reads as 0 and is dropped like any other that is not positive.
  if (const double deviation = StoredValueOr(blend.GetDeviation(), 0); blend.IsDeviationActive() && deviation > 0) {
    op.SetDeviation(tolerances.deviation.emplace(deviation));
  }
  return tolerances;
}

/// None for the default tension.
ZOLLaw_var MakeTensionLaw(BuildRun& run, const model::BlendSide& side) {
  const auto make = [&](ZOLRKNBasicLawType type) {
    // The list counts from 1. No tension gives 1 and 1, a single 0.5 gives 0.5 and 1, and the
    // second value counts only when there are exactly two.
    const double first = side.tensions.IsEmpty() ? 1 : side.tensions[1];
    const double second = side.tensions.Size() == 2 ? side.tensions[2] : 1;
    return run.Temporary(
        ZOLRynUtilitiesLaw::ComputeZOLLaw(run.Factory(), nullptr, type, first, second, /*inverted=*/false));
  };
  Known(side.tensionType);
  if (side.tensionType == ZOLBlendTensionType::kConstant) return make(ZOLRKNBasicLawType::kConstant);
  if (side.tensionType == ZOLBlendTensionType::kLinear) return make(ZOLRKNBasicLawType::kLinear);
  return side.tensionType == ZOLBlendTensionType::kSType ? make(ZOLRKNBasicLawType::kSType) : nullptr;
}

void SetSide(ZOLIQBLTopBlend& op, const Job& job, int index) {
  using enum ZOLIQBLTopBlend::Border;
  // The operator numbers the sides 1 and 2, while the array starts at 0.
  const model::BlendSide& side = job.sides[index - 1].given;
  op.SetCurveOrientation(index, side.orientation);
  // Continuity, borders and tension are all relative to a support, so a side without one gets only
  // its curve's orientation.
  if (!job.sides[index - 1].support) return;
  op.SetSupportOrientation(index, side.supportOrientation);
  op.SetContinuity(index, side.continuity);
  const auto freeIn = [&](ZOLBlendBorderMode mode) {
    // With kEndOnly, border 1 is free and border 2 follows the support; kStartOnly gives the
    // reverse. With kNone both are free, and with any other mode both follow.
    return side.borderMode == mode || side.borderMode == ZOLBlendBorderMode::kNone ? kFree : kFollowsSupport;
  };
  op.SetBorderCondition(index, 1, freeIn(ZOLBlendBorderMode::kEndOnly));
  op.SetBorderCondition(index, 2, freeIn(ZOLBlendBorderMode::kStartOnly));
  if (const ZOLLaw_var tension = MakeTensionLaw(job.run, side)) op.SetTensionLaw(index, tension);
}

void SetDevelopable(ZOLIQBLTopBlend& op, const ZOLIRKNBlend& blend) {
  using enum ZOLIQBLTopBlend::Extremity;
  op.SetBlendType(ZOLTopBlendType::kDevelopable);
  // Takes back the deviation that SetTolerances may have set, so this has to run after it.
  op.SetDeviation(std::nullopt);
  ZOLIQBLTopBlend::Extremity condition = kBoth;  // An extremity that is not set repeats the one before.
  for (const int extremity : {1, 2}) {
    // If the first extremity is kOfFirst and the second is not set, both get kOfFirst. If neither
    // is set, both get kBoth.
    const ZOLBlendExtremity given = Known(blend.GetExtremityCondition(extremity));
    if (given == ZOLBlendExtremity::kBoth) condition = kBoth;
    if (given == ZOLBlendExtremity::kOfFirst) condition = kOfFirst;
    if (given == ZOLBlendExtremity::kOfSecond) condition = kOfSecond;
    op.SetBorderCondition(extremity, condition);
  }
}

ZOLTopBlendType OperatorTypeOf(ZOLBlendType type) {
  switch (type) {
    case ZOLBlendType::kTangency:
      return ZOLTopBlendType::kTangency;
    case ZOLBlendType::kCurvature:
      return ZOLTopBlendType::kCurvature;
    case ZOLBlendType::kVertices:
      return ZOLTopBlendType::kVertices;
    case ZOLBlendType::kSpine:
      return ZOLTopBlendType::kSpine;
    case ZOLBlendType::kAvoidTwist:
      return ZOLTopBlendType::kAvoidTwist;
    default:
      return ZOLTopBlendType::kRatio;
  }
}

void SetCoupling(ZOLIQBLTopBlend& op, const Job& job) {
  if (job.blend.IsExtremityMode()) {
    SetDevelopable(op, job.blend);
  } else {
    const ZOLBlendType type = job.blend.GetBlendType();
    const ZOLBody_var spine = GetFirstBody(job.blend.GetTypeElement());
    // The reference element is given only to a spine blend whose element has a body.
    if (type == ZOLBlendType::kSpine && spine) op.SetReferenceElement(spine);
    op.SetBlendType(OperatorTypeOf(type));
    // These two types take no coupling curves. A developable blend does not return here and still
    // gets them.
    if (type == ZOLBlendType::kSpine || type == ZOLBlendType::kAvoidTwist) return;
  }
  if (const auto couplings = MakeCouplingCurves(job.run, 2)) op.SetCouplings(*couplings);
}

}  // namespace

Tolerances SetOptions(ZOLIQBLTopBlend& op, const Job& job) {
  // From level 4 on the option is set in any case; before that, only an active angle or deviation
  // brings it.
  if (job.blend.IsSmoothingAngleActive() || job.blend.IsDeviationActive() || job.level >= kAlwaysInternalOption) {
    op.SetInternalOption(true);
  }
  const Tolerances tolerances = SetTolerances(op, job.blend);
  if (job.hasBoundedSupport && job.level >= kOperatorLaysDown)
    op.SetLayDownTolerance(LayDownToleranceOf(job.run.Feature()));
  for (const int side : {1, 2}) SetSide(op, job, side);
  SetCoupling(op, job);
  return tolerances;
}

}  // namespace rkn::blend

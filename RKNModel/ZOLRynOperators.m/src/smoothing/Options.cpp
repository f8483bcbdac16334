/*
 * Turns the feature's inputs into settings of the smoothing operator, with the modification level
 * switching on the newer ones. Thresholds come either from the feature or from the worst
 * discontinuities measured on the curve, as the continuity mode decides. The order of the calls
 * matters: the thresholds fix the operator's continuity order, which is read back afterwards to
 * choose the curvature option.
 */
#include "common/Inputs.h"
#include "modeler/WireQueries.h"
#include "smoothing/Steps.h"

namespace rkn::smoothing {
namespace {

using Cleaner = ZOLIQBLTopCleanCrvOperator;
using Mode = ZOLCurveSmoothMode;

constexpr double kLeastLength = 10 * ZOLTolerance::kResolution;

/// Thresholds that take in the worst that the curve has, with a tenth to spare.
ZOLMaximumDiscontinuities DerivedThresholds(const ZOLBody_var& curve, int level) {
  constexpr double kJustAbove = 1.1, kJustBelow = 0.9;
  const auto [gap, angle, ratio] = ZOLRynUtilitiesBody::GetMaximumDiscontinuities(curve);
  // Gap and angle are worse when larger, the ratio when smaller, hence the two factors: a gap of
  // 0.01 gives 0.011, a ratio of 0.8 gives 0.72. An angle of 0 or a ratio of 1 means that there is
  // nothing to measure from, so any is taken.
  return {
      .gap = kJustAbove * gap,
      .angle = angle == 0 || level >= kTakeAnyKink ? Cleaner::kAnyKink : kJustAbove * angle,
      .curvatureRatio = ratio == 1 || level >= kTakeAnyCurvatureJump ? Cleaner::kAnyCurvatureJump : kJustBelow * ratio};
}

/// Up to the order that the mode asks for, everything is to go; above it, the feature's thresholds say what.
void SetThresholds(Cleaner& cleaner, const ZOLIRKNCurveSmooth& inputs, const ZOLBody_var& curve, int level) {
  const ZOLMaximumDiscontinuities derived = DerivedThresholds(curve, level);
  const Mode mode = inputs.GetContinuityMode();
  if (mode < Mode::kThresholds || mode > Mode::kCurvature) return;

  // The comparisons rely on the order of the mode's enumerators. A gap of 0 sets no threshold,
  // which leaves the operator's own.
  if (mode >= Mode::kPoint && derived.gap != 0) cleaner.SetPositionThreshold(derived.gap);
  cleaner.SetTangencyThreshold(mode >= Mode::kTangent ? derived.angle : inputs.GetTangencyThreshold());
  // In curvature mode the ratio is always there; in the others it is only if the feature has one.
  // A tangent mode with a curvature threshold therefore works at curvature order, and without one
  // at tangency order.
  if (const auto ratio = mode == Mode::kCurvature ? derived.curvatureRatio : inputs.GetCurvatureThreshold()) {
    cleaner.SetContinuityOrder(ZOLContinuityOrder::kCurvature);
    cleaner.SetCurvatureThreshold(*ratio);
  } else if (mode == Mode::kTangent) {
    cleaner.SetContinuityOrder(ZOLContinuityOrder::kTangency);
  }
}

/// Keeping the curvature is what the operator does unasked.
void SetEndConditions(Cleaner& cleaner, const ZOLIRKNCurveSmooth& inputs) {
  const ZOLCurveSmoothCondition start = Known(inputs.GetStartCondition()), end = Known(inputs.GetEndCondition());
  // The enumerator's number goes to the operator unchanged, so renumbering the conditions would
  // change what is asked of it.
  if (start != ZOLCurveSmoothCondition::kCurvature) cleaner.SetStartCondition(static_cast<int>(start));
  if (end != ZOLCurveSmoothCondition::kCurvature) cleaner.SetEndCondition(static_cast<int>(end));
}

}  // namespace

void SetOptions(Cleaner& cleaner, const ZOLIRKNCurveSmooth& inputs, const Curve& curve, int level) {
  if (level >= kFirstOption) cleaner.SetFirstOption(true);
  cleaner.SetMaximumDeviation(inputs.GetMaximumDeviation().value_or(ZOLTolerance::kResolution));
  // The mode tells an absent deviation from a given one that happens to equal the resolution.
  cleaner.SetDeviationMode(/*isDefault=*/!inputs.GetMaximumDeviation());
  if (curve.support) cleaner.SetSupport(curve.support);
  if (curve.support && level >= kSupportOption) cleaner.SetSupportOption(false);
  SetThresholds(cleaner, inputs, curve.body, level);
  cleaner.SetLengthOption(kLeastLength);

  const bool simplifies = inputs.GetOperatorOption();
  // Must come after SetThresholds, which may have changed the continuity order. Simplifying rules
  // this option out.
  const bool usesCurvatureOption =
      !simplifies && level >= kCurvatureOption && cleaner.GetContinuityOrder() == ZOLContinuityOrder::kCurvature;
  if (simplifies) cleaner.SetOperatorOption(true);
  if (usesCurvatureOption) cleaner.SetCurvatureOption(true);
  // A closed wire has no ends to put conditions on.
  if (!ZOLRynUtilitiesBody::IsAClosedWire(curve.body)) {
    SetEndConditions(cleaner, inputs);
  } else if (level >= kClosedWireMode && (simplifies || usesCurvatureOption)) {
    cleaner.SetClosedWireMode();
  }
  if (level >= kAdditionalOption) cleaner.SetAdditionalOption(true);
}

}  // namespace rkn::smoothing

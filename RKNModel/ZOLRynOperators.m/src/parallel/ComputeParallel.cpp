/*
 * Computes the parallel of a curve on a support, on one side, as a temporary body of the run. The
 * distance comes from a passing point, from one or two offset values or from a law feature, and is
 * turned into a law that a distance tool carries. That tool is wrapped in an extrapolation tool
 * for sharp or tangent corners, which the parallel operator then runs on. Smoothing is either left
 * to the operator or split between it and a later pass over the result. The level of the feature
 * selects the behaviour at many steps, so a change to one branch must leave the results of the
 * other levels as they are.
 */
#include "parallel/ComputeParallel.h"

#include <iostream>

#include "common/Distances.h"
#include "common/LayDown.h"
#include "modeler/Parallel.h"
#include "modeler/Project.h"
#include "shape/ApproxLaw.h"
#include "shape/features/CurvePar.h"

namespace rkn::parallel {
namespace {

using LawType = ZOLRKNBasicLawType;

/// The distances at the two ends of the curve, towards `side`.
struct Offsets {
  double start = 0, end = 0;
  // May differ from the side asked for, as ReadOffsets reverses it for a negative start.
  ZOLOrientation side = kPositive;
};

bool HasSharpCorners(const ZOLIRKNCurvePar& feature) {
  return feature.GetCornerType() == ZOLParallelCornerType::kSharp;
}

// The point has to lie on the support within the resolution; when no distance to the support can
// be had, it counts as lying there. The distance to the curve is then measured along the support
// for a geodesic parallel, and straight through space otherwise.
double DistanceOfPassingPoint(BuildRun& run, const ZOLIRKNCurvePar& feature, const Inputs& in) {
  const double resolution = run.Factory()->GetResolution();
  if (DistanceBetween(run, in.point, in.support).value_or(0) > resolution) {
    throw InternalError("RKNMODELINTERNAL_ERR_1010", {feature.GetPassingPoint(), feature.GetSupport()});
  }
  const ZOLBody_var along = feature.IsGeodesic() ? in.support : nullptr;
  const auto op = ZOLQBLCreateTopProjection(run.Factory(), run.Data(), in.point, in.curve, along);
  if (op) {
    op->SetOption(ZOLIQBLTopProjection::Option::kNearest);
    op->Run();
  }
  const double distance = op ? op->GetDistance() : 0;
  if (in.level < kAcceptPointOnCurve && distance < resolution) throw InputError("RKNMODELINPUT_ERR_9900");
  return distance;
}

/// A negative offset is the positive one on the other side.
Offsets ReadOffsets(BuildRun& run, const ZOLIRKNCurvePar& feature, const Inputs& in, ZOLOrientation side) {
  // A passing point takes precedence over the offset values, which are then not read.
  if (in.point) return {DistanceOfPassingPoint(run, feature, in), 0, side};
  if (!feature.GetOffset()) return {0, 0, side};
  const double start = feature.GetOffset()->GetStoredValue(), end = StoredValueOr(feature.GetEndOffset(), 0);
  // A start of -5 with an end of 3 becomes 5 and -3 on the reversed side from kNegateEndOffsetToo
  // on, but 5 and 3 below that level.
  if (start < 0) return {-start, in.level >= kNegateEndOffsetToo ? -end : end, Reversed(side)};
  return {start, end, side};
}

// Inversion is done by swapping the two offsets, which is why the law itself is asked for as not
// inverted. A linear law from 2 to 6 thus runs from 6 to 2. Below kInvertOnlyVaryingLaws a
// constant law is swapped too, so its start becomes 6 instead of 2. A law forced constant by sharp
// corners is never swapped, because that level is the higher one.
ZOLLaw_var LawOfOffsets(BuildRun& run, const ZOLIRKNCurvePar& feature, Offsets offsets, int level) {
  const bool isForcedConstant = level >= kSharpCornersForceConstant && HasSharpCorners(feature);
  const LawType type = isForcedConstant ? LawType::kConstant : feature.GetLawType();
  const bool varies = type == LawType::kLinear || type == LawType::kSType;
  if (feature.IsLawInverted() && (varies || level < kInvertOnlyVaryingLaws)) std::swap(offsets.start, offsets.end);

  // Equal offsets, and types other than linear and S, end as a constant law.
  const LawType shape = varies && offsets.start != offsets.end ? type : LawType::kConstant;
  return run.Temporary(
      ZOLRynUtilitiesLaw::ComputeZOLLaw(run.Factory(), nullptr, shape, offsets.start, offsets.end, /*inverted=*/false));
}

ZOLIQBLTopDistanceTool_var ToolOfOffsets(BuildRun& run, const ZOLIRKNCurvePar& feature, const Offsets& offsets,
                                         int level) {
  const auto create = feature.IsGeodesic() ? ZOLQBLCreateTopGeodesicDistanceTool : ZOLQBLCreateTopEuclidianDistanceTool;
  const auto tool = Made(create(run.Factory(), run.Data(), offsets.side, LawOfOffsets(run, feature, offsets, level)));
  // The law is built directly from the two offsets, with no approximation of another law, hence an
  // error of 0.
  if (level >= kPassApproximationError) tool->SetApproximationValue(0);
  return tool;
}

/// A law feature rules out measuring on the support.
ZOLIQBLTopDistanceTool_var ToolOfLawFeature(BuildRun& run, const ZOLIRKNCurvePar& feature, ZOLOrientation side,
                                            int level) {
  ZOLLaw_var law = run.Temporary(Mandatory(feature.GetLaw())->GetGeometricLaw());
  // Reversed before it is approximated, so that the approximated law, its error and the initial
  // law given to the tool all run the same way.
  if (feature.IsLawInverted()) law = Mandatory(run.Temporary(ZOLQBLLawUtilities::CreateReversedLaw(law)));
  const ZOLApproximatedLaw approximated = ZOLRynUtilitiesLaw::ComputeApproxLaw(
      law, level >= kRevisedLawApproximation ? ZOLLawApproximation::kRevised : ZOLLawApproximation::kOriginal);

  const auto tool =
      Made(ZOLQBLCreateTopEuclidianDistanceTool(run.Factory(), run.Data(), side, run.Temporary(approximated.law)));
  if (level >= kPassInitialLaw) {
    tool->SetInitialLaw(law);
    tool->SetApproximationStatus(approximated.isExact);
  }
  if (level >= kPassApproximationError) tool->SetApproximationValue(approximated.error);
  return tool;
}

// The debug variable overrides the level. Without it, levels 6 to 12 use this operator for
// Euclidean parallels only, and 13 and above for geodesic ones as well.
bool UsesMostContinuousOperator(const ZOLIRKNCurvePar& feature, int level) {
  if (ZOLJebEnvValueManager::DEBUG_FWB_CRVPAR_GEO_SMOOTH()) {
    std::cout << "<OK2> DEBUG_FWB_CRVPAR_GEO_SMOOTH = 1" << std::endl;
    return true;
  }
  return level >= kMostContinuousAlways || (level >= kMostContinuousEuclidean && !feature.IsGeodesic());
}

/// The most-continuous operator smooths by itself. The plain one only gets half of the deviation, for its fitting.
void SetSmoothing(ZOLIQBLTopDistanceTool& tool, const CurveSmoothing& smoothing, bool isMostContinuous) {
  // With a deviation of 0.02 the plain operator gets 0.01, and ComputeParallel spends the other
  // 0.01 on smoothing its result.
  tool.SetMaxDeviation(isMostContinuous ? smoothing.deviation : smoothing.deviation / 2);
  if (!isMostContinuous) return tool.SetSmoothingMode(ZOLIQBLTopDistanceTool::SmoothingMode::kFittingOnly);
  tool.SetGeometricSmoothing();
  tool.Set3DSmoothing(smoothing.isIn3D);
}

ZOLBody_var RunOperator(BuildRun& run, const ZOLINTXExtrapolParallelTool_var& tool, const Inputs& in,
                        bool isMostContinuous) {
  const auto op = Made(isMostContinuous ? ZOLQBLCreateTopParallelMostContinuous(tool, in.curve)
                                        : ZOLQBLCreateTopParallel(tool, in.curve));
  if (in.level >= kNearestSolution) op->SetParallelOption(ZOLIQBLTopParallel::ParallelOption::kNearestSolution);
  if (in.level >= kFreezeOnSupport) op->SetFreezeTolerance(LayDownToleranceOf(run.Feature()));
  return run.Temporary(ResultOf(op));
}

}  // namespace

ZOLBody_var ComputeParallel(BuildRun& run, const Inputs& in, ZOLOrientation side) {
  const ZOLIRKNCurvePar& feature = *run.As<ZOLIRKNCurvePar>();
  // Below this level such a feature is still built, and LawOfOffsets gives it a constant law.
  if (in.level >= kRefuseLawTypeWithoutLaw && feature.GetLawType() == LawType::kKnowledge &&
      !feature.IsLawFeatureMode()) {
    throw InputError("RKNMODELINPUT_ERR_9910");
  }
  // Needed even with a law feature: its values then go unused, but a negative start offset still
  // reverses the side.
  const Offsets offsets = ReadOffsets(run, feature, in, side);
  const bool isMostContinuous = UsesMostContinuousOperator(feature, in.level);
  // A passing point also takes precedence over the law feature.
  const bool followsLawFeature = feature.IsLawFeatureMode() && !in.point;
  const ZOLIQBLTopDistanceTool_var distance = followsLawFeature ? ToolOfLawFeature(run, feature, offsets.side, in.level)
                                                                : ToolOfOffsets(run, feature, offsets, in.level);
  if (in.smoothing.CanMoveCurve()) SetSmoothing(*distance, in.smoothing, isMostContinuous);
  const auto createTool =
      HasSharpCorners(feature) ? ZOLQBLCreateExtrapParCornerTool : ZOLQBLCreateExtrapParTangencyTool;
  const ZOLBody_var result = RunOperator(run, createTool(distance, in.support), in, isMostContinuous);

  // The second half of the deviation goes here, after the plain operator has used the first for
  // its fitting.
  if (in.smoothing.CanMoveCurve() && !isMostContinuous) {
    const ZOLSmoothingRequest request = in.smoothing.Request(result, in.support, in.smoothing.deviation / 2);
    return run.Temporary(ZOLRynUtilitiesBody::SmoothBody(run.Data(), request));
  }
  // Where smoothing was asked for, the result is not moved to other geometry afterwards.
  if (in.smoothing.IsAsked() || in.level < kMostContinuousResult) return result;
  return OnMostContinuousGeometry(run, result, in.support);
}

}  // namespace rkn::parallel

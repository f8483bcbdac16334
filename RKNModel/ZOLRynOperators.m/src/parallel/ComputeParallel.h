// The levels of the parallel curve, and the computation of one parallel.
#pragma once

#include "common/CurveSmoothing.h"

namespace rkn::parallel {

/// Levels of ModifRKNCurveParBuild.
enum Level {
  kNearestSolution = 1,
  kMostContinuousResult = 2,
  kInvertOnlyVaryingLaws = 3,
  kFreezeOnSupport = 4,
  kNegateEndOffsetToo = 5,
  kMostContinuousEuclidean = 6,
  kSharpCornersForceConstant = 7,
  kAcceptPointOnCurve = 8,
  kPassInitialLaw = 9,
  kRefuseLawTypeWithoutLaw = 10,
  kRevisedLawApproximation = 11,
  kRefuseSeveralWiresWithoutSupport = 12,
  kMostContinuousAlways = 13,
  kRefuseSeveralPoints = 14,
  kCheckCurveOnSupport = 16,
  kPassApproximationError = 17,
  kRetryOtherSide = 18,
};

struct Inputs {
  int level = 0;
  ZOLBody_var curve, support;
  ZOLBody_var point;  ///< May be absent.
  CurveSmoothing smoothing;
};

/// The parallel on one side, as a temporary of the run; none when it falls off the support.
ZOLBody_var ComputeParallel(BuildRun& run, const Inputs& inputs, ZOLOrientation side);

}  // namespace rkn::parallel

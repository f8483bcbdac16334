// The steps of the blend's build, and what they hand each other.
#pragma once

#include "common/BuildRun.h"
#include "shape/features/Blend.h"

namespace rkn::blend {

/// Of ModifRKNBlendBuild.
enum Level {
  kRefuseInfiniteCurve = 1,
  kCleanJournal = 2,
  kTrimSharedSupportInTurn = 3,
  kAlwaysInternalOption = 4,
  kOperatorLaysDown = 5,
};

struct Side {
  model::BlendSide given;
  ZOLBody_var curve{};
  ZOLBody_var support{};  ///< None unless the blend is tangent to it or trims it.

  bool AsksForTrim() const { return given.trimMode == ZOLBlendTrimMode::kTrim; }
};

/// One build's inputs as geometry.
struct Job {
  BuildRun& run;
  const ZOLIRKNBlend& blend;
  int level;

  std::array<Side, 2> sides{};
  bool trimsOneSupportTwice = false;
  bool hasBoundedSupport = false;
};

/// What the user allows, where it is active and large enough to count.
struct Tolerances {
  std::optional<double> angle{}, deviation{};  ///< The angle is in radians.
};

/// Gives the operator all that the feature says of the blend's shape, and answers the tolerances among that.
Tolerances SetOptions(ZOLIQBLTopBlend& op, const Job& job);

/// The surface joined with the kept pieces of the supports that are to be trimmed.
ZOLBody_var JoinTrimmedSupports(const Job& job, const ZOLBody_var& surface, const Tolerances& tolerances);

}  // namespace rkn::blend

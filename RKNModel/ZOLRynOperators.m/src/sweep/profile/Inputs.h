// The inputs of the explicit sweep, read and checked.
#pragma once

#include "shape/features/PositionTransfo.h"
#include "shape/features/SweepUnspec.h"
#include "sweep/CommonInputs.h"

namespace rkn::sweep::profile {

/// Levels of ModifRKNSweepUnspecBuild: each names the behaviour that it switches on.
enum Level {
  kOrientPlaneAndRefuseTwist = 1,
  kRefuseInfiniteProfile = 2,
  kInvertAnchorDirection = 3,
  kOperatorLaysDown = 4,
  kComputeMissingAnchors = 5,
  kRefuseSameRelimiters = 6,
  kFixPlacementBeforehand = 7,
  kInvertAnchorPoints = 8,
  kRefuseUndefinedDirection = 9,
};

struct Inputs {
  const ZOLIRKNSweepUnspec& feature;
  int level;

  ZOLISpecObject_var profileAsUsed{};  ///< The positioned one if there is one. Messages name the selected one.
  ZOLBody_var profile{};
  ZOLPositionMode positioning = ZOLPositionMode::kInPlace;
  ZOLBody_var referenceSurface{};
  ZOLListPtrZOLBody guides{};
  Path path{};

  bool IsPositioned() const { return positioning != ZOLPositionMode::kInPlace; }
  bool HasTwoGuides() const { return feature.GetSubType() == ZOLSweepUnspecSubType::kTwoGuides; }
};

Inputs ReadInputs(const ZOLIRKNSweepUnspec& feature, const ZOLIRKNSweep& common, int level);

/// The reference direction and the anchor points are not among them.
ZOLReportInputs ReportInputsOf(const Inputs& inputs, const ZOLIRKNSweep& common);

}  // namespace rkn::sweep::profile

// What the host has for the split and the trim alike.
#pragma once

#include "object/Settings.h"
#include "shape/LayDown.h"
#include "shape/Services.h"

class ZOLIRKNTest;

namespace model {

/// Marks a feature that is tried out, as by a dialog: an empty result is then raised like any other failure.
struct Test {
  using Interface = ZOLIRKNTest;
  bool isActive = true;
  auto Fields() { return std::tie(); }
};

}  // namespace model

class ZOLIRKNTest : public ZOLInputs<model::Test> {
 public:
  bool IsTestActive() const { return in_.isActive; }
};

/// Where a cut failed; for an approximated split, its shape before and after.
struct ZOLRynBuildDiagnosisDataSplitTrim : ZOLRynBuildDiagnosisDataRKNApprox {};

namespace ZOLUILevelManager {
inline bool FWB_SPLIT_BOTHSIDES() { return ZOLGetHostSettings().splitBothSides; }
inline bool FWB_SPLIT_INTERSECT() { return ZOLGetHostSettings().trimIntersection; }
}  // namespace ZOLUILevelManager

namespace ZOLRynUtilitiesServices {
inline bool IsAVolumeBehavior(const ZOLISpecObject_var& feature) {
  return ZOLRynUtilitiesBody::GetHigherDimFromSpec(feature) == kVolumeDimension;
}
}  // namespace ZOLRynUtilitiesServices

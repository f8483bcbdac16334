// The state of one segment sweep, and the steps that work on it, in their order.
#pragma once

#include "shape/features/SweepSegment.h"
#include "sweep/CommonInputs.h"
#include "sweep/SweepType.h"

namespace rkn::sweep::segment {

using SubType = ZOLSweepSegmentSubType;
using LengthType = ZOLDraftLengthType;

/// Levels of ModifRKNSweepSegmentBuild3.
enum Level {
  kOrientedPlane = 1,
  kRefuseTwist = 1,
  kPeriodicAngles = 2,
  kExtrapolateGuide = 3,
  kSearchAlongSegments = 3,
  kVariableDraftAngle = 4,
  kIgnoreTouchingSegments = 4,
  kKeepOneDomain = 5,
  kExtrapolateEndsInTurn = 6,
  kNamePlanesByVertices = 7,
  kWideExtrapolation = 8,
  kLeanExtrapolation = 9,
  kAllowTwistBeforeCuts = 10,
  kOperatorLaysDown = 11,
  kRefuseInfiniteFace = 12,
  kCloseWithGuideSurface = 13,
  kRefuseSameRelimiters = 14,
  kOwnBoundaryJournal = 15,
  kFreshCurveLists = 16,
  kSolutionCodeOnExtrapolation = 17,
};

struct Levels {
  int main = 0;
  bool firstSideIsBelow = false;  ///< ModifRKNSweepSegmentBuild.
  bool boundsEndAngles = false;   ///< ModifRKNSweepSegmentBuild2.
  bool hasShellTools = false;     ///< ModifRKNSweepSegmentBuild4.
};

/// One side of the guide. All but the law is for drafts only.
struct Side {
  ZOLLaw_var law{};
  LengthType type = LengthType::kDefault;
  ZOLISpecObject_var element{};
  ZOLBody_var elementBody{};
  double scale = 1;             ///< Of the law, so that the surface reaches past the parallel at which it is to end.
  ZOLPlane_var plane{};         ///< Takes the place of the law.
  bool isCutByElement = false;  ///< The plane only lies beyond the element.

  double StartLength() const { return law ? law->Evaluate(0) : 0; }
  bool IsCutByParallel() const { return type == LengthType::kAlongSurface && StartLength() != 0; }
};

/// Whether the lengths of the two sides end on the same side of the guide, the other one farther from it.
inline bool IsOutreached(double length, double other) {
  return length * other < 0 && std::abs(other) > std::abs(length);
}

/// Every body, law and plane in it is an input's, or a temporary of the run.
struct Job {
  SweepRun& sweep;
  const ZOLIRKNSweepSegment& inputs;
  const Levels levels;
  BuildRun& run = sweep.run;
  const SubType subType = inputs.GetSubType();

  ZOLBody_var guide{}, secondGuide{};
  Path path{};
  std::array<ZOLBody_var, 2> surfaces{};
  ZOLMathDirection direction{};

  bool isGuideFlat = true;  ///< Can only be false in boundary mode.
  ZOLPlane_var referencePlane{};

  ZOLLaw_var angle{};  ///< In degrees; for a draft, 90 less the draft angle.
  std::array<Side, 2> sides{};
  ZOLBody_var longerGuide{};      ///< Is swept in place of the guide,
  ZOLListPtrZOLBody endPlanes{};  ///< and these cut the surface back.

  bool IsDraft() const { return subType == SubType::kDraftDirection; }
  bool IsCone() const { return inputs.GetComputationMode() == ZOLDraftComputationMode::kCone; }
  bool HasLengthType(LengthType type) const { return sides[0].type == type || sides[1].type == type; }
  /// What is cut off afterwards may twist, so the check has to wait until then.
  bool ChecksSkinAfterCuts() const {
    const auto isCut = [](const Side& side) { return side.isCutByElement || side.IsCutByParallel(); };
    return levels.main >= kRefuseTwist && (isCut(sides[0]) || isCut(sides[1]));
  }
  /// In boundary mode, whether the guide's surface is to be a face of the volume. Else the operator makes flat caps.
  bool ClosesWithGuideSurface() const {
    return !isGuideFlat && (levels.main < kCloseWithGuideSurface || HasLengthType(LengthType::kNone));
  }
};

inline bool IsTangency(SubType subType) {
  return subType == SubType::kTangencySurface || subType == SubType::kTwoTangencySurfaces;
}

// Inputs.cpp

void ReadInputs(Job& job);
ZOLReportInputs ReportInputs(const Job& job);
/// Takes the boundary of a surface, cuts between the relimiters, and brings the guide onto a reference plane.
void PrepareGuide(Job& job);
bool IsFlat(const ZOLBody_var& surface, const Levels& levels);

/// The solution code only has a say in constants.
bool InvertsAngle(const ZOLIRKNSweepSegment& inputs);
/// In the order of the sides.
std::array<ZOLSweepLaw, 2> LengthsOf(const ZOLIRKNSweepSegment& inputs);

// DraftAngle.cpp

/// The law as it is given, with an absent value as 0. Only the start value is inverted.
ZOLLaw_var MakeAngleLaw(BuildRun& run, const ZOLSweepLaw& given, bool isInverted);
/// Along `guide`; none when the locations are neither edges nor points.
ZOLLaw_var PrepareDraftAngleLaw(const Job& job, const ZOLBody_var& guide, bool isInverted);

// DraftLimits.cpp

/// Gives each side of a draft the plane or the lengthened law at which the operator is to end it.
void PrepareDraftLimits(Job& job);

// GuideExtrapolation.cpp

/// The segments of a cone draft lean along a guide that climbs, so its ends are only square if it is swept too long.
void ExtrapolateGuide(Job& job);

// Cuts.cpp

/// Cuts a draft back to its limit elements, its parallels and its end planes.
ZOLBody_var CutToLimits(Job& job, ZOLBody_var shell);

// Closing.cpp

/// The volume between the shell and the guide's surface; may be none.
ZOLBody_var CloseWithGuideSurface(const Job& job, const ZOLBody_var& shell);

}  // namespace rkn::sweep::segment

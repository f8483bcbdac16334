#pragma once

#include "shape/features/Sweep.h"

class ZOLIRKNSweepSegment;

enum class ZOLSweepSegmentSubType {
  kTwoGuides = 1,
  kReferenceCurve = 2,
  kMiddleCurve = 3,
  kReferenceSurface = 4,
  kTangencySurface = 5,
  kDraftDirection = 6,
  kTwoTangencySurfaces = 7,
};

/// Which of the four sectors about the guide a constant angle and two constant lengths describe.
enum class ZOLSweepSolutionCode {
  kDefault = 0,
  kAsGiven = 1,
  kOppositeAngle = 2,
  kExchangedLengths = 3,
  kOppositeAndExchanged = 4,
};

/// How a draft ends on one side of its guide.
enum class ZOLDraftLengthType {
  kDefault = 0,  ///< From the extremum in boundary mode, else along the segment.
  kAlongSegment = 1,
  kNone = 2,
  kUpToElement = 3,
  kFromExtremum = 4,  ///< The length is a height beyond the guide's lowest or highest point.
  kAlongSurface = 5,  ///< The length is that of a parallel to the guide.
};

enum class ZOLDraftComputationMode {
  kSquare = 0,  ///< The segments make the draft angle with the direction, square to the guide as seen along it.
  kCone = 2,    ///< The surface does, as the envelope of cones on the guide.
};

namespace model {

/// Where the segment of a draft sweep ends: at its length, or up to an element.
struct DraftLength {
  ZOLDraftLengthType type = ZOLDraftLengthType::kDefault;
  Feature element{};
  auto Fields() { return std::tie(element); }
};

/// The draft angle at a point of the guide, or along an edge and all that continue it in tangency.
struct DraftLocation {
  Feature location{};
  Angle angle{};
  auto Fields() { return std::tie(location, angle); }
};

/// A segment swept along a guide: between two guides, from a reference curve or surface, tangent to surfaces, or as a
/// draft from a direction; lengths in model units, angles in degrees. Refuses a line of contact that leaves its surface
/// or merges with another; trimming a surface that is touched in one point or that the contact does not divide; a guide
/// along the draft direction or, in cone mode, steeper than the draft; a length along the segment or the surface at a
/// corner of a climbing guide; and what every sweep refuses.
struct SweepSegment {
  using Interface = ZOLIRKNSweepSegment;
  static constexpr std::string_view kTypeObject = "RKNSweepSegment";

  ZOLSweepSegmentSubType subType = ZOLSweepSegmentSubType::kTwoGuides;
  Feature guide{};
  Feature secondCurve{};  ///< The second guide, the reference curve or the middle curve.
  Feature surface{};      ///< Of reference or of tangency.
  Feature secondSurface{};
  Feature direction{};
  SweepLaw<Angle> angle{};
  std::array<SweepLaw<Length>, 2> lengths{};
  std::array<DraftLength, 2> draftLengths{};
  std::vector<DraftLocation> draftLocations{};  ///< They take the place of the angle.
  ZOLDraftComputationMode computationMode = ZOLDraftComputationMode::kSquare;
  bool boundaryMode = false;  ///< The guide is a surface or a closed profile, and the result a volume.

  ZOLSweepSolutionCode solutionCode = ZOLSweepSolutionCode::kDefault;
  /// The solution code only exchanges the lengths while this is constant.
  ZOLRKNBasicLawType lengthLawMode = ZOLRKNBasicLawType::kConstant;
  ZOLSweepSolution solution{};
  std::array<ZOLSweepTrimOption, 2> trims{};

  auto Fields() {
    return std::tie(guide, secondCurve, surface, secondSurface, direction, angle, lengths, draftLengths,
                    draftLocations);
  }
};

}  // namespace model

class ZOLIRKNSweepSegment : public ZOLInputs<model::SweepSegment> {
 public:
  ZOLSweepSegmentSubType GetSubType() const { return in_.subType; }
  bool GetBoundaryMode() const { return in_.boundaryMode; }

  // A rank is 1 or 2.
  ZOLISpecObject_var GetCurve(int rank) const { return rank == 1 ? in_.guide : in_.secondCurve; }
  ZOLISpecObject_var GetFirstCurve() const { return GetCurve(1); }
  ZOLISpecObject_var GetSurface(int rank) const { return rank == 1 ? in_.surface : in_.secondSurface; }
  ZOLISpecObject_var GetFirstSurface() const { return GetSurface(1); }

  ZOLSweepLaw GetAngleLaw() const { return in_.angle; }
  std::array<ZOLSweepLaw, 2> GetLengths() const { return {in_.lengths[0], in_.lengths[1]}; }
  ZOLRKNBasicLawType GetLengthLawMode() const { return in_.lengthLawMode; }
  ZOLSweepSolutionCode GetSolutionCode() const { return in_.solutionCode; }

  ZOLISpecObject_var GetDraftDirection() const { return in_.direction; }
  const model::DraftLength& GetFirstLengthDefinition() const { return in_.draftLengths[0]; }
  const model::DraftLength& GetSecondLengthDefinition() const { return in_.draftLengths[1]; }
  const std::vector<model::DraftLocation>& GetDraftLocations() const { return in_.draftLocations; }
  ZOLDraftComputationMode GetComputationMode() const { return in_.computationMode; }

  ZOLSweepSolution GetWireSkinSolution() const {
    return {in_.solution.firstChoice, in_.solution.secondChoice, in_.solution.number};
  }
  ZOLSweepSolution GetSkinSkinSolution() const { return in_.solution; }
  std::array<ZOLSweepTrimOption, 2> GetTrimOptions() const { return in_.trims; }
};

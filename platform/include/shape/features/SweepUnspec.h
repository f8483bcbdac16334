// The sweep of an explicit profile, and its positioning companion.
#pragma once

#include "shape/Direction.h"
#include "shape/features/Sweep.h"

class ZOLIRKNSweepUnspec;

enum class ZOLSweepUnspecSubType { kOneGuide = 1, kTwoGuides = 2 };

enum class ZOLSweepReferenceKind { kSurface = 0, kDirection = 3 };

/// How a profile is put on two guides. The last two read the point and the direction from the positioned profile.
enum class ZOLAnchoringMode { kTwoPoints = 0, kPointAndDirection = 1, kPointAndDirectionOnProfile = 2 };

/// Which of the four sectors about the guide a constant angle a stands for.
enum class ZOLAngleSector {
  kAsGiven = 1,
  kOpposite = 2,       ///< -a
  kHalfTurnOn = 3,     ///< a + 180
  kSupplementary = 4,  ///< 180 - a
};

namespace model {

/// The explicit sweep: a profile swept along a guide, or between two, held to a reference surface or direction and
/// turned by an angle in degrees. Refuses an infinite or branched profile, or one with an edge along the spine; anchor
/// points that coincide or lie off the profile's plane; two guides that touch at the profile; a guide off its reference
/// surface, or normal to it; a spine along the pulling direction; and what every sweep refuses.
struct SweepUnspec {
  using Interface = ZOLIRKNSweepUnspec;
  static constexpr std::string_view kTypeObject = "RKNSweepUnspec";

  ZOLSweepUnspecSubType subType = ZOLSweepUnspecSubType::kOneGuide;
  Feature profile{};
  Feature positionedProfile{};  ///< A PositionTransfo of the profile, which is then swept in its place.
  Feature guide{}, secondGuide{};

  ZOLSweepReferenceKind referenceKind = ZOLSweepReferenceKind::kSurface;
  Feature referenceSurface{}, referenceDirection{};
  bool keepsDirection = false;  ///< The sections hold the normal of the reference plane, and no spine is used.
  SweepLaw<Angle> angle{};      ///< Only with a reference.
  ZOLAngleSector solutionCode = ZOLAngleSector::kAsGiven;

  ZOLAnchoringMode anchoringMode = ZOLAnchoringMode::kTwoPoints;
  std::array<Feature, 2> anchorPoints{};
  bool isSolid = false;
  bool usesSketchAxis = false;  ///< For the axis that the companion proposes.

  auto Fields() {
    return std::tie(profile, positionedProfile, guide, secondGuide, referenceSurface, referenceDirection, angle,
                    anchorPoints);
  }
};

}  // namespace model

class ZOLIRKNSweepUnspec : public ZOLInputs<model::SweepUnspec> {
 public:
  ZOLSweepUnspecSubType GetSubType() const { return in_.subType; }
  ZOLISpecObject_var GetProfile() const { return in_.profile; }
  ZOLISpecObject_var GetPositionedProfile() const { return in_.positionedProfile; }
  ZOLISpecObject_var GetFirstGuide() const { return in_.guide; }
  /// 1 or 2.
  ZOLISpecObject_var GetGuide(int index) const { return index == 1 ? in_.guide : in_.secondGuide; }

  ZOLSweepReferenceKind GetReferenceKind() const { return in_.referenceKind; }
  ZOLISpecObject_var GetReferenceSurface() const { return in_.referenceSurface; }
  ZOLISpecObject_var GetReferenceDirection() const { return in_.referenceDirection; }
  bool GetDirectionMode() const { return in_.keepsDirection; }
  ZOLSweepLaw GetAngleLaw() const { return in_.angle; }
  ZOLAngleSector GetSolutionCode() const { return in_.solutionCode; }

  ZOLAnchoringMode GetAnchoringMode() const { return in_.anchoringMode; }
  const std::array<ZOLISpecObject_var, 2>& GetAnchorPoints() const { return in_.anchorPoints; }
  bool GetClosedProfileMode() const { return in_.isSolid; }
  bool GetProfileSketchAxisMode() const { return in_.usesSketchAxis; }
};

namespace ZOLRynUtilitiesOperators {

/// Through the point, and normal to the spine, or else the first guide, where that is nearest. None when it is no
/// curve.
std::optional<ZOLMathPlane> ComputeMathPlaneNormalToSpine(const ZOLIRKNSweepUnspec& sweep, const ZOLMathPoint& point);

}  // namespace ZOLRynUtilitiesOperators

/// The companion is a part of the sweep's type object and has no inputs of its own: a dialog brings the sweep's inputs
/// up to date and then builds it.
inline constexpr ZOLLateType kSweepCompanionLateType{"RKNSweepUnspecPosInputs"};

/// The two axis systems that the companion proposes for positioning the profile. Without them the answer is E_FAIL and
/// `axis` stays as it is.
class ZOLIRKNDefaultPositioner : public virtual ZOLBaseUnknown {
 public:
  /// The profile's own.
  virtual long GetFirstDefaultAxis(ZOLMathAxis& axis) = 0;
  /// The moving frame at the start of the sweep.
  virtual long GetSecondDefaultAxis(ZOLMathAxis& axis) = 0;
};

// The sweep family: surfaces made by moving a section along a spine.
//
// At each station of the spine the section lies in the plane normal to it, and is fixed by the points at which that
// plane meets the guides, by laws and by supports. Without a spine the first guide serves as one. A ratio is a fraction
// of the spine's length, and laws are read at it. The result has a face for each piece of the section and each edge of
// the spine and of the guides; its normal is (along the section) x (along the spine).
//
// It refuses a guide that the plane of a station misses, and corners of the spine, unless straight edges meet there
// whose faces can be mitred. Areas that are left out stay gaps, whatever their kind.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "modeler/Operator.h"

/// A sweep twists where points of its section move backwards; this is the id of the error that refuses it.
inline constexpr int kTwistedSweepId = 7027;
/// The id of the ZOLTopOpInError for anchor points that cannot place a profile.
inline constexpr int kUnusableAnchorsId = 3010;

/// The journal's information on the edges of a sweep. Those along the spine, other than the far ones, count from 1.
enum ZOLSweepEdgeInfo : int {
  kSweepFarEdge = -1,  ///< Traced by the end of the section: for a segment, that of its first length.
  kSweepStartEdge = -2,
  kSweepEndEdge = -3,
};

enum class ZOLSweepOption {
  kFollowGuideEdges = 19,  ///< Faces end where edges of the guides do. They always do here.
  kRefuseTwist = 21,
  kAllowTwist = 22,       ///< Overrides any refusal: the caller will cut the twisted part off.
  kCornersAreTwists = 32  ///< A corner of the spine is a twisted area without width, and is not mitred.
};

enum class ZOLTwistDetection { kNone = 0, kRefuse = 1, kLeaveOut = 2, kLeaveOutWithSetback = 4 };

/// Who asked for an area to be left out, and how they would have it filled.
enum class ZOLSweepAreaKind { kCutOut = 0, kStandard = 2, kCanonical = 3, kSimilar = 4 };

/// A stretch of a sweep, in ratios.
struct ZOLSweepArea {
  double start = 0, end = 0;
  ZOLSweepAreaKind kind = ZOLSweepAreaKind::kCutOut;
};
using ZOLSweepAreas = std::vector<ZOLSweepArea>;

/// The stretch between the stations whose planes hold two vertices. On a closed spine it runs from first to second.
struct ZOLSweepAreaLimit {
  ZOLVertex_var first, second;
  ZOLSweepAreaKind kind = ZOLSweepAreaKind::kCutOut;
};
using ZOLSweepAreaLimits = std::vector<ZOLSweepAreaLimit>;

enum class ZOLProfilePositioning {
  kInGivenAxis = 1,  ///< By default the frame at the start.
  kInOwnAxis = 3,
  kInPlace = 4,
  kScaledOnAnchors = 5,
};

/// All that a sweep has been told. Each kind reads what concerns it.
struct ZOLSweepDefinition {
  /// The section leaves a guide at an angle, in degrees, to a surface or plane on which the guide lies.
  struct GuideSupport {
    ZOLGeometry_var support;
    ZOLLaw_var angle;
  };

  ZOLListPtrZOLBody guides{}, middleCurves{}, referenceCurves{}, profiles{};
  ZOLBody_var spine{};
  std::optional<ZOLMathVector> direction{};
  ZOLGeometry_var reference{};
  std::map<int, GuideSupport> guideSupports{};
  std::optional<double> layDownTolerance{};

  ZOLLaw_var angleLaw{}, radiusLaw{}, parameterLaw{};
  std::array<ZOLLaw_var, 2> angleLaws{}, lengthLaws{};
  std::array<ZOLPlane_var, 2> limitPlanes{};
  bool hasConstantSlope = false;
  int solution = 1;

  ZOLProfilePositioning positioning = ZOLProfilePositioning::kInGivenAxis;
  std::optional<ZOLMathAxis> profileAxis{};
  std::optional<std::array<ZOLMathPoint, 2>> anchors{};
  bool scalesOnAnchors = true;

  bool isSmoothed = false;
  double smoothingAngle = ZOLTolerance::kAngularResolution;
  double deviation = 0;
  bool isCapped = false;

  std::set<ZOLSweepOption> options{};
  ZOLTwistDetection twistDetection = ZOLTwistDetection::kNone;
  double setback = 0;
  ZOLSweepAreaLimits areaLimits{};
};

class ZOLIQBLFrFTopologicalSweep : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLFrFTopologicalSweep(Setting setting, ZOLSweepDefinition definition)
      : ZOLIQBLOperatorBase(std::move(setting)), definition_(std::move(definition)) {}

  // Stations and frames.

  /// None leaves the choice to the operator.
  void SetSpine(const ZOLBody_var& spine) { Set(definition_.spine, spine); }
  /// The planes of the stations hold this direction: they are normal to the spine as it is seen along it.
  void SetDirection(const ZOLMathVector& direction) { Set(definition_.direction, direction); }
  /// A plane, or the body of a surface on which the first guide lies. With N its normal and T the tangent, the first
  /// direction of the frame is T x N; angles count from there, counter-clockwise about T. A plane that stands for a
  /// direction (ZOLPlane::IsDirection) gives N alone, wherever the guide lies.
  void SetReferenceElement(const ZOLGeometry_var& reference) { Set(definition_.reference, reference); }
  /// How far a guide may be from its support. Without it the resolution holds, and an infinite plane may be anywhere.
  void SetLayDownTolerance(double distance) { Set(definition_.layDownTolerance, distance); }
  /// Kinks of the spine up to the smoothing angle, in radians, are spread over their edges and are no corners.
  void SetSmoothingMode() { Set(definition_.isSmoothed, true); }
  void SetSmoothingAngle(double angle) { Set(definition_.smoothingAngle, angle); }
  /// How far the result may leave its guides to close a gap between two faces.
  void SetDeviation(double distance) { Set(definition_.deviation, distance); }

  // The section. Guides count from 1.

  void SetGuideCurves(const ZOLListPtrZOLBody& guides) { Set(definition_.guides, guides); }
  void SetMiddleCurves(const ZOLListPtrZOLBody& curves) { Set(definition_.middleCurves, curves); }
  void SetReferenceCurves(const ZOLListPtrZOLBody& curves) { Set(definition_.referenceCurves, curves); }
  void SetGuideSupport(int guide, const ZOLGeometry_var& support, const ZOLLaw_var& angle) {
    Set(definition_.guideSupports[guide], ZOLSweepDefinition::GuideSupport{support, angle});
  }
  /// In degrees.
  void SetAngleLaw(const ZOLLaw_var& law) { Set(definition_.angleLaw, law); }
  /// The ends of an arc, in radians.
  void SetAngleLaws(const std::array<ZOLLaw_var, 2>& laws) { Set(definition_.angleLaws, laws); }
  void SetRadiusLaw(const ZOLLaw_var& law) { Set(definition_.radiusLaw, law); }
  void SetParameterLaw(const ZOLLaw_var& law) { Set(definition_.parameterLaw, law); }
  /// No law is a length of 0.
  void SetLengthLaws(const std::array<ZOLLaw_var, 2>& laws) { Set(definition_.lengthLaws, laws); }
  /// A plane takes the place of the length on its side, and is met in either direction.
  void SetLimitPlanes(const std::array<ZOLPlane_var, 2>& planes) { Set(definition_.limitPlanes, planes); }
  /// The surface, and not only its segments, makes the angle with the reference plane, however the guide climbs.
  void SetExtrapolatedGuideMode() { Set(definition_.hasConstantSlope, true); }
  void SetSolution(int number) { Set(definition_.solution, number); }

  void SetProfilePositioning(ZOLProfilePositioning positioning) { Set(definition_.positioning, positioning); }
  void SetProfileAxis(const ZOLMathAxis& axis) { Set(definition_.profileAxis, axis); }
  void SetAnchorPoints(const ZOLMathPoint& first, const ZOLMathPoint& second) {
    Set(definition_.anchors, std::array{first, second});
  }
  /// False: the second anchor only gives a direction.
  void SetAnchorOption(bool scales) { Set(definition_.scalesOnAnchors, scales); }

  // The result.

  /// Flat faces close it into a solid. Refuses a border that is not flat.
  void SetClosedProfile() { Set(definition_.isCapped, true); }
  /// The two switches ask for planes and circles to be recognised, which this modeler does however they are made.
  void SetFirstSwitch(bool on) { Note(on); }
  void SetSecondSwitch(bool on) { Note(on); }

  // Twisted areas. Unless told otherwise, a sweep is made even where it twists.

  void SetOption(ZOLSweepOption option) {
    definition_.options.insert(option);
    Note(option);
  }
  /// The same as the option kCornersAreTwists. The closing vertex of a spine is never reported.
  void SetFirstOption() {
    definition_.options.insert(ZOLSweepOption::kCornersAreTwists);
    Note(true);
  }
  /// A gap reaches beyond its twisted area by the setback, a length.
  void SetTwistDetection(ZOLTwistDetection detection, double setback = 0) {
    definition_.setback = setback;
    Set(definition_.twistDetection, detection);
  }
  /// Areas to leave out; a twist inside them is no reason to refuse. One that lacks a vertex is ignored.
  void SetAreaLimits(const ZOLSweepAreaLimits& limits) { Set(definition_.areaLimits, limits); }
  void SetTwistedAreaManagement() { Note(true); }

  /// What the run found, in order and without setback, also when it refused.
  const ZOLSweepAreas& GetTwistedAreas() const { return twisted_; }
  /// The areas that the run left out. Those that overlap are one, of the lowest of their kinds.
  const ZOLSweepAreas& GetAreas() const { return leftOut_; }

  // These answer without a run.

  /// On the spine, with the normal of the station's plane as its third direction. None when it cannot be computed.
  virtual std::optional<ZOLMathAxis> ComputeMovingFrame(double ratio) const = 0;
  /// The ratio of the nearest station whose plane holds the point, if there is one.
  virtual std::optional<double> ComputeRatio(const ZOLMathPoint& /*point*/) const { return std::nullopt; }
  /// The normal of the spine's mean plane. Without a reference the frame starts from it, and turns as little as it can.
  virtual std::optional<ZOLMathDirection> GetDefaultReference() const { return std::nullopt; }
  /// The axis system in which an explicit profile is taken to lie.
  virtual std::optional<ZOLMathAxis> GetProfileAxis() const { return std::nullopt; }

 protected:
  const ZOLSweepDefinition& Definition() const { return definition_; }
  void SetFoundAreas(ZOLSweepAreas twisted, ZOLSweepAreas leftOut) {
    twisted_ = std::move(twisted);
    leftOut_ = std::move(leftOut);
  }

 private:
  ZOLSweepDefinition definition_;
  ZOLSweepAreas twisted_, leftOut_;
};
using ZOLIQBLFrFTopologicalSweep_var = ZOLVar<ZOLIQBLFrFTopologicalSweep>;

/// A segment, whose first length runs along a direction V and whose second runs against it:
///  - two guides: from the first to the second, and by the two lengths beyond the first and the second;
///  - a guide and a middle curve: from the guide to its mirror image in the middle curve;
///  - a guide and a reference curve: V points to that curve, turned by the angle;
///  - a guide alone: V is the first direction of the frame, turned by the angle.
ZOLIQBLFrFTopologicalSweep_var ZOLQBLCreateFrFTopologicalSegmentSweep(const ZOLGeoFactory_var& factory,
                                                                      const ZOLTopData& data,
                                                                      const ZOLListPtrZOLBody& guides);

/// A circle or an arc:
///  - three guides: from the first through the second to the third;
///  - two guides and a radius: solutions 1 and 2 are the short arcs, 3 and 4 the long ones, 5 and 6 the whole circles;
///  - two guides and a support of the first: tangent to it; solution 1 is the short arc and 2 the long one;
///  - a guide, a reference element and a radius: tangent to it, on the side of its normal (solution 1) or the other
///    (2), between two angles from the guide;
///  - a middle curve: about it, of the radius or through the reference curve, between two angles from that curve.
/// Without angles the circle is whole.
ZOLIQBLFrFTopologicalSweep_var ZOLQBLCreateFrFTopologicalCircleSweep(const ZOLGeoFactory_var& factory,
                                                                     const ZOLTopData& data,
                                                                     const ZOLListPtrZOLBody& guides);

/// A conic from the first guide through the others to the last. Five conditions fix it: guides, supports of the first
/// and the last, and with two guides the parameter, which is 0.5 for a parabola, less for an ellipse.
ZOLIQBLFrFTopologicalSweep_var ZOLQBLCreateFrFTopologicalConicSweep(const ZOLGeoFactory_var& factory,
                                                                    const ZOLTopData& data,
                                                                    const ZOLListPtrZOLBody& guides);

/// An explicit profile, which is one wire. Its axis system is put on a frame that stands on the first guide:
///  - one guide: the frame is turned by the angle;
///  - two guides: the frame points to the second, so reference and angle have no say. The profile is scaled with their
///    distance, which brings its anchors onto them. Without anchors it has its own size where it lies.
/// The axis that it has in place on the guide alone still means "in place" when a spine or a direction is added.
ZOLIQBLFrFTopologicalSweep_var ZOLQBLCreateFrFTopologicalSweep(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLListPtrZOLBody& guides,
                                                               const ZOLBody_var& profile);

namespace ZOLRynUtilitiesSweep {

/// Each area widened at both ends by a ratio, within the sweep, and then merged.
ZOLSweepAreas GetAreasWithSetback(double setback, ZOLSweepAreas areas);
/// Both lists as one, in order. Areas that overlap become one, of the lowest of their kinds.
ZOLSweepAreas GetMergedAreas(ZOLSweepAreas areas, const ZOLSweepAreas& others = {});

inline std::optional<double> ComputeSweepingRatioFromPoint(const ZOLMathPoint& point,
                                                           const ZOLIQBLFrFTopologicalSweep& sweep) {
  return sweep.ComputeRatio(point);
}

}  // namespace ZOLRynUtilitiesSweep

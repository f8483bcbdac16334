// The sweep of an explicit profile.
#include <algorithm>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/sweep/Profile.h"
#include "modeler/sweep/SpineSweep.h"

namespace kernel::sweep {
namespace {

/// Where the profile is taken from.
struct Home {
  ZOLMathAxis axis;
  double span = 0;  ///< The distance of two guides at which it has its own size.
};

// With one guide, front and back are the same entry and the span is 0. MakeRule divides by a span
// only when there are two guides.
double SpanAt(const Station& station) { return station.guides.front().point.DistanceTo(station.guides.back().point); }

Home HomeAt(const Station& station) { return {CarrierAt(station), SpanAt(station)}; }

// The three differences are added before the comparison, so one that exceeds the tolerance is
// enough to make the axes differ.
bool AreSame(const ZOLMathAxis& a, const ZOLMathAxis& b) {
  const double difference = a.GetOrigin().DistanceTo(b.GetOrigin()) +
                            (a.GetFirstDirection() - b.GetFirstDirection()).Norm() +
                            (a.GetThirdDirection() - b.GetThirdDirection()).Norm();
  return difference <= ZOLTolerance::LengthEpsilon;
}

/// In the coordinates of the axis system.
Sections SeenFrom(const ZOLMathAxis& axis, Sections pieces) {
  // Poles become plain coordinates here: one at the axis's origin becomes zero, and MakeRule can
  // lay the same numbers on the frame of another station.
  const ZOLMathTransformation toLocal(axis, ZOLMathAxis());
  for (Section& piece : pieces) {
    for (ZOLMathPoint& pole : piece.poles) pole = toLocal * pole;
    // Looks at x and y alone, so poles (2, 1, 0) and (2, 1, 5) count as one line along the third
    // direction. Each pole is tested, since a closed edge has its first and last in one place and
    // still has extent.
    const auto isOnOneLine = [&](const ZOLMathPoint& pole) {
      return std::hypot(pole.x - piece.poles.front().x, pole.y - piece.poles.front().y) <= ZOLTolerance::kResolution;
    };
    if (std::all_of(piece.poles.begin(), piece.poles.end(), isOnOneLine)) {
      throw NoSection("an edge of the profile runs along the spine");
    }
  }
  return pieces;
}

// Takes the profile once into the coordinates of its home axis, then lays those coordinates on the
// frame of each station that is asked for. A second guide fixes the frame and may scale the
// profile; with a single guide the angle law turns it instead.
class ProfileSweep final : public SpineSweep {
 public:
  using SpineSweep::SpineSweep;

  // Answers the frame on which the sections are laid, angle included. A ratio of 1.3 is taken as
  // 1; Finite comes first because std::clamp would let a NaN through.
  std::optional<ZOLMathAxis> ComputeMovingFrame(double ratio) const override {
    return AskCourse(Definition(), [&](const Course& course) {
      Asked("ComputeMovingFrame");
      return std::optional(FrameAt(course.At(std::clamp(Finite(ratio, "ratio"), 0.0, 1.0))));
    });
  }

  // Goes through FindHome, as MakeRule does, so the answer is the axis that the sweep itself uses.
  std::optional<ZOLMathAxis> GetProfileAxis() const override {
    return AskCourse(Definition(),
                     [&](const Course& course) { return std::optional(FindHome(MakeProfile(), course).axis); });
  }

 private:
  Profile MakeProfile() const { return Profile(Definition().profiles.First()); }
  bool HasTwoGuides() const { return Definition().guides.Size() > 1; }

  // Must keep the order of Profile::Pieces, because the skinner finds the edge of a piece by its
  // index.
  Shapes ProfileEdges() const override { return MakeProfile().Edges(); }

  SectionRule MakeRule(const Course& course) const override {
    const Profile profile = MakeProfile();
    const Home home = FindHome(profile, course);
    const bool scales = HasTwoGuides() && Definition().scalesOnAnchors;
    // Keeps the division by the home span, further down, from meeting zero.
    if (scales && home.span <= ZOLTolerance::kResolution) throw NoSection("its guides touch at the profile");

    // The rule owns its local poles but refers to the operator through `this`, so it must not
    // outlive it.
    return [this, home, scales, local = SeenFrom(home.axis, profile.Pieces())](const Station& station) {
      const ZOLMathAxis frame = FrameAt(station);
      // With a home span of 10 and guides 15 apart at this station the scale is 1.5, and a pole 2
      // from the origin lands 3 from it.
      const double scale = scales ? SpanAt(station) / home.span : 1;
      Sections pieces = local;
      for (Section& piece : pieces) {
        for (ZOLMathPoint& pole : piece.poles) {
          pole = frame.GetOrigin() + scale * ConvertCoordinates(frame, pole.AsVector());
        }
      }
      return pieces;
    };
  }

  // The angle law is in degrees and is read only for a single guide, since a second one already
  // settles where the first direction points.
  ZOLMathAxis FrameAt(const Station& station) const {
    const ZOLMathAxis carrier = CarrierAt(station);
    if (HasTwoGuides()) return carrier;
    const double angle = station.ValueOf(Definition().angleLaw) * ZOLDegreeToRadian;
    return {carrier.GetOrigin(), station.Turned(carrier.GetFirstDirection(), angle),
            station.Turned(carrier.GetSecondDirection(), angle)};
  }

  Home FindHome(const Profile& profile, const Course& course) const {
    using enum ZOLProfilePositioning;
    const ZOLSweepDefinition& definition = Definition();
    // Anchors come before any positioning, but count only with two guides. Their distance becomes
    // the home span: anchors 4 apart and guides 6 apart give a scale of 1.5.
    if (const auto& anchors = definition.anchors; anchors && HasTwoGuides()) {
      return {profile.AxisOn(*anchors, course), anchors->front().DistanceTo(anchors->back())};
    }
    // The home is the carrier at the station where the profile was drawn, so without an angle the
    // sweep passes through the profile as it lies.
    if (definition.positioning == kInPlace || definition.positioning == kScaledOnAnchors || IsGivenInPlace(profile)) {
      return HomeAt(profile.StationOn(course, definition));
    }
    // What remains is attached at the start of the course, so a scaled profile has its own size
    // there.
    const Home start = HomeAt(course.At(0));
    if (definition.positioning == kInOwnAxis) return {profile.OwnAxis(start.axis.GetThirdDirection()), start.span};
    return {definition.profileAxis.value_or(start.axis), start.span};
  }

  /// Whether the given axis was found in place by a sweep that knew the guide alone. Putting that on the frames of a
  /// spine or a direction would tilt the profile out of the plane in which it was drawn.
  bool IsGivenInPlace(const Profile& profile) const {
    ZOLSweepDefinition alone = Definition();
    // Without a given axis there is nothing to compare, and without a spine or direction there is
    // nothing to strip from the copy.
    if (!alone.profileAxis || (!alone.spine && !alone.direction)) return false;
    alone.spine = nullptr;
    alone.direction.reset();
    // When the guide alone makes no course this is empty, and the axis counts as not given in
    // place.
    const auto inPlace = AskCourse(
        alone, [&](const Course& course) { return std::optional(CarrierAt(profile.StationOn(course, alone))); });
    return inPlace && AreSame(*inPlace, *alone.profileAxis);
  }
};

}  // namespace
}  // namespace kernel::sweep

ZOLIQBLFrFTopologicalSweep_var ZOLQBLCreateFrFTopologicalSweep(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLListPtrZOLBody& guides,
                                                               const ZOLBody_var& profile) {
  using namespace kernel::sweep;
  // CreateSweep looks only at the guides, so a null profile has to be turned away here.
  if (!profile) return nullptr;
  return CreateSweep<ProfileSweep>({"FrFTopologicalSweep", factory, data}, {.guides = guides, .profiles = {profile}});
}

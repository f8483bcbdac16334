// The sweep of a straight segment.
#include "modeler/sweep/SpineSweep.h"

namespace kernel::sweep {
namespace {

// Points that coincide within the resolution give no direction, so they raise instead of being
// normalised.
ZOLMathDirection DirectionBetween(const ZOLMathPoint& from, const ZOLMathPoint& to) {
  if (from.DistanceTo(to) <= ZOLTolerance::kResolution) throw NoSection("two of its curves touch");
  return to - from;
}

/// The ruling of the surface of constant slope: it swings about the reference's normal until the guide is tangent.
ZOLMathDirection OfConstantSlope(const Station& station, double angle) {
  if (!station.referenceNormal) throw NoSection("a slope needs a reference plane");
  const ZOLMathDirection &up = *station.referenceNormal, &tangent = station.guides.front().tangent;
  const ZOLMathDirection across = Cross(tangent, up), ahead = Cross(up, across);
  // The surface's normal is sin(angle) times the swung horizontal plus cos(angle) times up. It
  // must be square to the tangent, which leaves most * sin(swing) + climb = 0. A guide rising 30
  // degrees under a 45 degree draft has climb 0.354 and most 0.612, so it swings by about -35
  // degrees.
  const double climb = Dot(tangent, up) * std::cos(angle), most = Dot(tangent, ahead) * std::sin(angle);
  // Settled apart because a level guide with an angle of 0 would divide zero by zero.
  const bool isLevel = std::abs(climb) < ZOLTolerance::LengthEpsilon;
  if (!isLevel && std::abs(climb) >= std::abs(most)) {
    throw ZOLNotSupportedError("sweep", "a guide that is steeper than the draft");
  }
  const double swing = isLevel ? 0 : std::asin(-climb / most);
  return std::cos(angle) * (std::cos(swing) * across + std::sin(swing) * ahead) - std::sin(angle) * up;
}

class SegmentSweep final : public SpineSweep {
 public:
  using SpineSweep::SpineSweep;

 private:
  SectionRule MakeRule(const Course& /*course*/) const override {
    return [this](const Station& station) { return Sections{SegmentAt(station)}; };
  }

  Section SegmentAt(const Station& station) const {
    const ZOLMathPoint& first = station.guides.front().point;
    // A middle curve decides alone: the far end is the first point mirrored in it, so 0 with a
    // middle at 5 gives 10.
    if (station.middle) return SegmentSection(station.middle->point + (station.middle->point - first), first);

    const ZOLMathPoint& second = station.guides.back().point;
    const bool hasLengths = station.ValueOf(Definition().lengthLaws[0]) != 0 ||
                            station.ValueOf(Definition().lengthLaws[1]) != 0 || station.guides.size() == 1;
    // Joined before any ruling is sought, since DirectionBetween raises where guides touch.
    if (!hasLengths) return SegmentSection(second, first);  // The guides may touch.

    // The ruling points from the second guide to the first, and each end moves outwards from its
    // own. Guides 10 apart with lengths 2 and 3 give a segment of 15; a single guide gives 5.
    const ZOLMathDirection ruling = station.guides.size() > 1 ? DirectionBetween(second, first) : RulingAt(station);
    return SegmentSection(End(station, 1, {second, -ruling}), End(station, 0, {first, ruling}));
  }

  ZOLMathDirection RulingAt(const Station& station) const {
    const double angle = station.ValueOf(Definition().angleLaw) * ZOLDegreeToRadian;
    if (Definition().hasConstantSlope) return OfConstantSlope(station, angle);
    if (!station.referenceCurve) return station.Turned(station.frame.GetFirstDirection(), angle);
    return station.Turned(DirectionBetween(station.guides.front().point, station.referenceCurve->point), angle);
  }

  // A limit plane takes the place of the length law on its side.
  ZOLMathPoint End(const Station& station, int side, const ZOLMathLine& ray) const {
    const ZOLPlane_var& limit = Definition().limitPlanes[side];
    if (!limit) return ray.GetOrigin() + station.ValueOf(Definition().lengthLaws[side]) * ray.GetDirection();
    const ZOLMathPlane& plane = limit->GetMathPlane();
    if (ray.GetDirection().IsOrthogonal(plane.GetNormal())) throw NoSection("it is parallel to its limit");
    // The length may be negative. From a height of 4, a direction with -0.5 along the normal goes
    // 8 forwards, and one with 0.5 goes 8 backwards.
    const double length = -plane.HeightOf(ray.GetOrigin()) / Dot(ray.GetDirection(), plane.GetNormal());
    return ray.GetOrigin() + length * ray.GetDirection();
  }
};

}  // namespace
}  // namespace kernel::sweep

ZOLIQBLFrFTopologicalSweep_var ZOLQBLCreateFrFTopologicalSegmentSweep(const ZOLGeoFactory_var& factory,
                                                                      const ZOLTopData& data,
                                                                      const ZOLListPtrZOLBody& guides) {
  using namespace kernel::sweep;
  return CreateSweep<SegmentSweep>({"FrFTopologicalSegmentSweep", factory, data}, {.guides = guides});
}

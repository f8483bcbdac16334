// The sweep of a circle or an arc.
#include <algorithm>

#include "modeler/sweep/Arcs.h"
#include "modeler/sweep/SpineSweep.h"

namespace kernel::sweep {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

/// The arc that leaves `start` along a direction and ends at `end`.
Arc Leaving(const Station& station, const ZOLMathPoint& start, const ZOLMathDirection& along, const ZOLMathPoint& end) {
  // The centre lies on the line through the start across the tangent, at the signed distance
  // chord² / (2 chord·left). From (0, 0) along (1, 0) to (1, 1) this is 2 / 2 = 1, so the centre
  // is (0, 1). The arc opens twice the angle between tangent and chord, here 90 degrees. An end to
  // the right makes both values negative.
  const ZOLMathVector left = Cross(station.Normal(), along), chord = end - start;
  // An end on the tangent line would put the centre at infinity.
  if (std::abs(Dot(chord, left)) <= kResolution) throw NoSection("its arc is straight");
  return {start + chord.SquareNorm() / (2 * Dot(chord, left)) * left, start,
          2 * along.GetAngleTo(chord, station.Normal())};
}

Arc ThroughThreeGuides(const Station& station) {
  const ZOLMathPoint &start = station.guides[0].point, &via = station.guides[1].point, &end = station.guides[2].point;
  if (std::min(via.DistanceTo(start), via.DistanceTo(end)) <= kResolution) throw NoSection("two of its guides touch");
  // Inverted about the start, the circle is a line that is parallel to its tangent there.
  const ZOLMathVector first = via - start, second = end - start;
  // For the points (0, 0), (1, 1) and (2, 0) this gives 4 * (1, 1) - 2 * (2, 0) = (0, 4), the
  // tangent at the start of the circle about (1, 0). Its sense makes the arc pass the second guide
  // before it reaches the third.
  return Leaving(station, start, second.SquareNorm() * first - first.SquareNorm() * second, end);
}

class CircleSweep final : public SpineSweep {
 public:
  using SpineSweep::SpineSweep;

 private:
  using ArcRule = std::function<Arc(const Station&)>;

  SectionRule MakeRule(const Course& course) const override {
    // The kind of construction is chosen once, halfway along the course, and then serves each
    // station, so it cannot change on the way.
    return [rule = ChooseRule(course.At(0.5))](const Station& station) { return rule(station).In(station); };
  }

  ArcRule ChooseRule(const Station& sample) const {
    const std::size_t guides = sample.guides.size();
    const bool hasRadius = static_cast<bool>(Definition().radiusLaw);
    // The order of these tests decides when more is given than needed: a middle curve with a
    // radius or a reference curve comes before the guides, and three guides come before a tangency
    // or a radius. A middle curve alone falls through to the guides.
    if (sample.middle && (hasRadius || sample.referenceCurve)) return std::bind_front(&CircleSweep::AboutMiddle, this);
    if (guides >= 3) return ThroughThreeGuides;
    if (guides == 2 && sample.tangencies.contains(1)) return TangentThroughSecondGuide(sample);
    if (guides == 2 && hasRadius) return std::bind_front(&CircleSweep::ThroughTwoGuides, this);
    if (guides == 1 && hasRadius && sample.referenceNormal) return std::bind_front(&CircleSweep::OnReference, this);
    throw NoSection("too little is given to fix a circle");
  }

  int Solution(int count) const {
    // Solutions count from 1, and a number outside the range is refused, not clamped.
    if (Definition().solution < 1 || Definition().solution > count) throw NoSection("there is no such solution");
    return Definition().solution;
  }

  double RadiusAt(const Station& station) const {
    const double radius = station.ValueOf(Definition().radiusLaw);
    if (radius < -kResolution) throw NoSection("its radius is negative");
    return radius;
  }

  /// Between the angles, which count from `radial` in the given sense.
  Arc BetweenAngles(const Station& station, const ZOLMathPoint& center, const ZOLMathVector& radial, int sense) const {
    const auto& [first, second] = Definition().angleLaws;
    // Without both laws the circle is full, and the sense only sets the direction in which it
    // runs.
    if (!first || !second) return {center, center + radial, sense * ZOL2PI};
    // Both laws count from the radial direction, so the opening is their difference, held to one
    // turn: 30 and 120 degrees give a start at 30 and an opening of 90.
    const double start = station.ValueOf(first), opening = std::clamp(station.ValueOf(second) - start, -ZOL2PI, ZOL2PI);
    return {center, center + station.Turned(radial, sense * start), sense * opening};
  }

  Arc AboutMiddle(const Station& station) const {
    const ZOLMathPoint& center = station.middle->point;
    ZOLMathVector radial = station.frame.GetFirstDirection();
    if (station.referenceCurve) radial = station.referenceCurve->point - center;
    // With a radius law only the direction towards the reference curve counts, so that curve must
    // not touch the centre. Without one, the distance to the reference curve is the radius.
    if (Definition().radiusLaw) {
      if (radial.Norm() <= kResolution) throw NoSection("the reference curve touches the middle curve");
      radial = RadiusAt(station) * ZOLMathDirection(radial);
    }
    return BetweenAngles(station, center, radial, 1);
  }

  /// The two solutions are mirror images in the reference.
  Arc OnReference(const Station& station) const {
    const int side = Solution(2) == 1 ? 1 : -1;
    // The sign moves the centre to the other side of the guide and, passed on as the sense, also
    // mirrors the angles. The guide itself stays at angle 0.
    const ZOLMathVector radial = side * RadiusAt(station) * station.frame.GetSecondDirection();
    return BetweenAngles(station, station.guides.front().point - radial, radial, side);
  }

  /// Odd solutions have their centre to the left of the chord.
  Arc ThroughTwoGuides(const Station& station) const {
    const ZOLMathPoint &start = station.guides[0].point, &end = station.guides[1].point;
    const double radius = RadiusAt(station), half = start.DistanceTo(end) / 2;
    if (half <= kResolution) throw NoSection("two of its guides touch");
    if (half > radius + kResolution) throw NoSection("the guides are farther apart than its diameter");

    // Solutions 1 and 2 are the shorter arcs, 3 and 4 the rest of the same circles, 5 and 6 the
    // circles left to the default angle of the arc.
    const int solution = Solution(6), side = solution % 2 == 1 ? 1 : -1;
    // With radius 5 and guides 6 apart, half is 3 and the height of the centre above the chord is
    // 4. Guides a diameter apart, or farther within the resolution, get height 0 and so a half
    // circle; the root could otherwise be of a negative number.
    const double height = radius - half > ZOLTolerance::LengthEpsilon ? std::sqrt(radius * radius - half * half) : 0;
    const ZOLMathDirection left = Cross(station.Normal(), end - start);
    const Arc shorter{Midpoint(start, end) + side * height * left, start, 2 * side * std::atan2(half, height)};
    if (solution <= 2) return shorter;
    return solution <= 4 ? shorter.Complement() : Arc{shorter.center, start};
  }

  /// Which way the arc leaves the support is settled at one station, so that it cannot flip at another.
  ArcRule TangentThroughSecondGuide(const Station& sample) const {
    // Solution 1 leaves towards the second guide and turns by at most half a circle at this
    // station; solution 2 leaves the opposite way. A chord square to the tangent counts as ahead.
    const bool isAhead = Dot(sample.tangencies.at(1), sample.guides[1].point - sample.guides[0].point) > -kResolution;
    const int sense = isAhead == (Solution(2) == 1) ? 1 : -1;
    return [sense](const Station& station) {
      return Leaving(station, station.guides[0].point, sense * station.tangencies.at(1), station.guides[1].point);
    };
  }
};

}  // namespace
}  // namespace kernel::sweep

ZOLIQBLFrFTopologicalSweep_var ZOLQBLCreateFrFTopologicalCircleSweep(const ZOLGeoFactory_var& factory,
                                                                     const ZOLTopData& data,
                                                                     const ZOLListPtrZOLBody& guides) {
  using namespace kernel::sweep;
  return CreateSweep<CircleSweep>({"FrFTopologicalCircleSweep", factory, data}, {.guides = guides});
}

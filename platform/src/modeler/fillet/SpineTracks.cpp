/*
 * Finds the tracks of a ball that is led along a spine. A guide solves the ball in the plane
 * across the spine at a given length, sized by a radius law or by a curve on the first support.
 * The spine is split into stretches on which the ball changes smoothly, and each stretch is
 * sampled from start to end, a held ball starting the search for the next. Unbroken runs of held
 * balls become tracks, which share the guide and keep it alive for later solving.
 */
#include <algorithm>
#include <memory>

#include "modeler/fillet/Tracks.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/numerics/WireView.h"

namespace kernel::fillet {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;
// The spacing of the stations decides how short a held piece can be and still be noticed.
constexpr int kStationsOfAStretch = 32;

bool IsAnEnd(const WireView& wire, double length) {
  return !wire.IsClosed() && (length < kResolution || length > wire.Length() - kResolution);
}

/// The length at which a curve crosses a plane, near the plane's origin.
std::optional<double> Crossing(const WireView& curve, const ZOLMathPlane& plane) {
  // Newton's method on the height above the plane: at height 2 and slope 0.5 the length goes back
  // by 4. It gives up where the curve runs almost parallel to the plane, since the step would grow
  // without bound.
  constexpr int kMostIterations = 20;
  double length = curve.Project(plane.GetOrigin()).length;
  for (int i = 0; i < kMostIterations; ++i) {
    const WireView::Station station = curve.At(length);
    const double height = plane.HeightOf(station.point), slope = Dot(station.tangent, plane.GetNormal());
    if (std::abs(height) < Precision::Confusion()) return length;
    if (std::abs(slope) < ZOLTolerance::kAngularResolution) break;
    length -= height / slope;
  }
  return std::nullopt;
}

/// The ball in each plane of the spine.
class Guide {
 public:
  Guide(Rails rails, const ZOLDynFilletRibbon::Definition& ribbon)
      : rails_(std::move(rails)), ribbon_(ribbon), spine_(*ribbon.spine) {
    if (ribbon.curve) curve_.emplace(*ribbon.curve->GetDomain(1));
  }

  /// The lengths between which the ball changes smoothly.
  std::vector<double> Breaks() const {
    if (HasInfiniteCell(*ribbon_.spine)) return AlongSmallestFace();
    // Kinks come first and span ends after them, hence the sort. A kink at a span end gives an
    // empty stretch, whose track TracksAlongSpine drops as too short.
    std::vector<double> breaks = ribbon_.law ? KinksOfLaw() : std::vector<double>();
    breaks.push_back(0);
    for (const WireView::Span& span : spine_.Spans()) breaks.push_back(span.end);
    std::sort(breaks.begin(), breaks.end());
    return breaks;
  }

  /// Without a ball nearby, the search starts at the spine.
  std::optional<Ball> At(double length, WireView::Side side, std::optional<Ball> near) const {
    // At a corner of the spine the side decides which of the two tangents sets the plane.
    const WireView::Station station = spine_.At(length, side);
    const ZOLMathPlane plane(station.point, station.tangent);
    if (!near) near = RoughBall(rails_, station.point, 0);
    if (!near) return std::nullopt;
    // Set afresh each time, because the ball nearby brings the flag of its own station along.
    near->endsGuide = IsAnEnd(spine_, length);
    if (curve_) return OnCurve(plane, *near);
    // The mapping takes the share of the spine's length, 0 to 1, to the parameter of the law.
    near->radius = PositiveLength(ribbon_.law->Evaluate(ribbon_.mapping->Evaluate(length / spine_.Length())), "radius");
    return RefineBall(rails_, *near, plane);
  }

 private:
  // The curve fixes the first touch, and the ball is then inflated from there until it fits. There
  // is no ball where the curve misses the plane or does not lie on the first face.
  std::optional<Ball> OnCurve(const ZOLMathPlane& plane, Ball ball) const {
    const std::optional<double> length = Crossing(*curve_, plane);
    if (!length) return std::nullopt;
    const ZOLMathPoint point = curve_->PointAt(*length);
    const std::optional<Touch> touch = rails_[0].Nearest(point);
    if (!touch || touch->point.DistanceTo(point) > kResolution / 4) return std::nullopt;
    ball.touches[0] = *touch;
    // Either guide may end the ribbon, so this adds to what the spine has already said.
    ball.endsGuide |= IsAnEnd(*curve_, *length);
    return Inflate(rails_, ball);
  }

  std::vector<double> KinksOfLaw() const {
    constexpr double kBeside = 1e-10, kLeastKink = 1e-5;
    const ZOLLaw& law = *ribbon_.law;
    const double start = ribbon_.mapping->Evaluate(0), end = ribbon_.mapping->Evaluate(1);
    std::vector<double> lengths;
    for (const double t : law.GetParameters()) {
      // Takes the mapping back along a straight line between its values at 0 and 1. With 0.2 and
      // 0.8 there, a break at 0.5 has the ratio 0.5 and lies halfway along the spine. Breaks at or
      // beyond the ends split nothing.
      const double ratio = (t - start) / (end - start);
      // The slope at the break against the slope just before it.
      const double kink = law.EvaluateFirstDerivative(t) - law.EvaluateFirstDerivative(t - kBeside);
      if (ratio <= 0 || ratio >= 1 || std::abs(kink) <= kLeastKink) continue;
      if (ribbon_.smoothsLaw) throw ZOLNotSupportedError("fillet", "smoothing a radius law where it has a kink");
      lengths.push_back(ratio * spine_.Length());
    }
    return lengths;
  }

  // An infinite spine cannot be sampled whole, so the search keeps to one box diagonal on either
  // side of the smaller face's middle. A diagonal of 10 around length 50 gives 40 to 60, clamped
  // to the spine.
  std::vector<double> AlongSmallestFace() const {
    const Bnd_Box &first = rails_[0].face->Box(), &second = rails_[1].face->Box();
    const Bnd_Box& box = first.SquareExtent() < second.SquareExtent() ? first : second;
    const double middle = spine_.Project(Midpoint(ToMath(box.CornerMin()), ToMath(box.CornerMax()))).length;
    const double reach = std::sqrt(box.SquareExtent());
    return {std::max(0.0, middle - reach), std::min(spine_.Length(), middle + reach)};
  }

  Rails rails_;
  ZOLDynFilletRibbon::Definition ribbon_;
  WireView spine_;
  std::optional<WireView> curve_;
};

std::vector<Track> TracksBetween(const Rails& rails, Hold hold, const std::shared_ptr<const Guide>& guide, double from,
                                 double to) {
  const IsHeld isHeld = [&](const std::optional<Ball>& ball) { return IsOnFaces(rails, ball, hold); };
  // Stored in the tracks, so it captures by value what must outlive this call. The last station
  // looks back along the spine, which keeps a corner at `to` out of this stretch.
  const auto solve = [guide, to](double length, const std::optional<Ball>& near) {
    return guide->At(length, length < to ? WireView::kLeaving : WireView::kArriving, near);
  };
  const auto station = [&](int i) { return std::lerp(from, to, 1.0 * i / kStationsOfAStretch); };
  std::vector<Track> tracks;
  std::optional<Ball> before;
  for (int i = 0; i <= kStationsOfAStretch; ++i) {
    std::optional<Ball> ball = solve(station(i), before);
    if (!isHeld(ball)) ball.reset();
    // A held ball after a gap, or at the very start, opens a new track.
    if (ball && !before) tracks.push_back({rails, {}, solve});
    if (ball) tracks.back().balls[station(i)] = *ball;
    // The border lies somewhere between this station and the one before, so the track is extended
    // to the last place where the ball is held. The first station has none before it.
    if (ball && !before && i > 0) {
      tracks.back().balls.insert(LastHeld(isHeld, solve, {station(i), *ball}, station(i - 1)));
    } else if (!ball && before) {
      tracks.back().balls.insert(LastHeld(isHeld, solve, {station(i - 1), *before}, station(i)));
    }
    before = ball;
  }
  return tracks;
}

}  // namespace

std::vector<Track> TracksAlongSpine(const Rails& rails, const ZOLDynFilletRibbon::Definition& ribbon) {
  const auto guide = std::make_shared<const Guide>(rails, ribbon);
  const std::vector<double> breaks = guide->Breaks();
  std::vector<Track> tracks;
  // Tracks do not cross a break; where the ribbon goes on, two of them meet there.
  for (std::size_t i = 1; i < breaks.size(); ++i) {
    for (Track& track : TracksBetween(rails, HoldOf(ribbon), guide, breaks[i - 1], breaks[i])) {
      // A ribbon that runs beyond a border does so from where the ball touches both faces.
      const auto touchesAll = [&](const auto& ball) { return IsOnFaces(rails, ball.second); };
      if (track.Last() - track.First() > kResolution && std::any_of(track.balls.begin(), track.balls.end(), touchesAll))
        tracks.push_back(std::move(track));
    }
  }
  return tracks;
}

}  // namespace kernel::fillet

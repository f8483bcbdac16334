/*
 * Finds the tracks of a ball that rolls freely between faces, and holds what both kinds of track
 * search share. Seeds spread over the faces are refined into balls, and each ball not yet on a
 * known trail is rolled both ways until it leaves the faces, sticks or comes round. The trail then
 * becomes a track: its balls keyed by a length, with a solver that finds the ball at lengths
 * between them. Halving towards the last held ball is used here and along a spine, so that tracks
 * end closely at the borders.
 */
#include "modeler/fillet/Tracks.h"

#include <algorithm>
#include <limits>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Skinning.h"

namespace kernel::fillet {
namespace {

constexpr int kSeedsAcross = 6;
constexpr int kStepsAcross = 24;  ///< At least, over the smallest face.
constexpr std::size_t kMostSteps = 5000;
/// A stretch of track in the working range comes down to the threshold of the last held place in some 51 halvings.
constexpr int kMostHalvings = 64;
constexpr double kMostTurn = 0.15;  ///< In one step.

using Trail = std::vector<Ball>;

double Gap(const Ball& a, const Ball& b) { return a.center.DistanceTo(b.center); }

// The largest angle by which the heading or one of the normals changes, in radians. Both balls
// must have their touches in the same order.
double Turn(const Ball& a, const Ball& b) {
  double turn = a.Heading().GetAngleTo(b.Heading());
  for (std::size_t i = 0; i < a.touches.size(); ++i) {
    turn = std::max(turn, a.touches[i].normal.GetAngleTo(b.touches[i].normal));
  }
  return turn;
}

/// Whether a point is on the curve that a chord stands for.
bool IsAlongChord(const ZOLMathPoint& point, const ZOLMathPoint& from, const ZOLMathPoint& to) {
  const ZOLMathVector chord = to - from;
  // The allowance grows from the start of the chord, as a curve may swing away from it. On a chord
  // of 10, a point halfway may be off by 0.15 * 5 = 0.75, but at the start by no more than the
  // resolution.
  const double share = std::clamp(Dot(point - from, chord) / chord.SquareNorm(), 0.0, 1.0);
  return point.DistanceTo(from + share * chord) <= kMostTurn * share * chord.Norm() + ZOLTolerance::kResolution;
}

bool Passes(const Trail& trail, const Ball& ball) {
  // The search for neighbours that match is used to test each chord of the trail against the one
  // ball.
  const auto holds = [&](const Ball& a, const Ball& b) { return IsAlongChord(ball.center, a.center, b.center); };
  return std::adjacent_find(trail.begin(), trail.end(), holds) != trail.end();
}

// The smallest face sets the step, so that it is not stepped over: box diagonals of 48 and 120
// give 2.
double LongestStep(const Rails& rails) {
  double extent = std::numeric_limits<double>::infinity();
  for (const Rail& rail : rails) extent = std::min(extent, std::sqrt(rail.face->Box().SquareExtent()));
  return extent / kStepsAcross;
}

/// Rolls one way until the ball leaves the faces, gets stuck or is back at its start.
Trail Roll(const Rails& rails, Hold hold, const Ball& start, ZOLOrientation sense) {
  const IsHeld isHeld = [&](const std::optional<Ball>& ball) { return IsOnFaces(rails, ball, hold); };
  const double longest = LongestStep(rails);
  Trail trail{start};
  for (double step = longest; step > ZOLTolerance::kResolution;) {
    if (trail.size() > kMostSteps) throw Failure("fillet", "the ribbon does not end");
    // A copy, since the trail may move its balls when it grows.
    const Ball last = trail.back();
    const ZOLMathDirection heading = sense * last.Heading();
    const Track::Solver ahead = [&](double distance, const Ball& near) {
      return RefineBall(rails, near, {last.center + distance * heading, heading});
    };
    const std::optional<Ball> next = ahead(step, last);
    // Failing to find a ball is treated like too sharp a turn: try again closer. If that never
    // helps, the step falls below the resolution and the trail ends where it is stuck.
    if (!next || Turn(last, *next) > kMostTurn) {
      step /= 2;
    } else if (!isHeld(next)) {
      // The ball is held at distance 0 and no longer at the full step, which is what the halving
      // needs. An end that has hardly moved is left out, as it would double the last ball.
      const auto [distance, end] = LastHeld(isHeld, ahead, {0, last}, step);
      if (distance > ZOLTolerance::LengthEpsilon) trail.push_back(end);
      break;
    } else if (trail.size() > 2 && IsAlongChord(start.center, last.center, next->center)) {
      // The start itself is added, not the ball near it, so that RollBothWays can tell a closed
      // trail by equal centres.
      trail.push_back(start);
      break;
    } else {
      trail.push_back(*next);
      // Steps grow again once the turn is below half the limit, by half their length and up to the
      // longest.
      if (Turn(last, *next) < kMostTurn / 2) step = std::min(longest, 1.5 * step);
    }
  }
  return trail;
}

/// A very short step at an end would make the interpolation swing.
void DropShortLastStep(Trail& trail) {
  const std::size_t n = trail.size();
  // Removes the last ball but one, so the end itself stays. With gaps of 9 and then 2, 3 * 2 < 9
  // and the two steps become one.
  if (n > 2 && 3 * Gap(trail[n - 1], trail[n - 2]) < Gap(trail[n - 2], trail[n - 3])) trail.erase(trail.end() - 2);
}

Trail RollBothWays(const Rails& rails, Hold hold, const Ball& start) {
  const Trail forwards = Roll(rails, hold, start, kPositive);
  const bool isClosed = forwards.size() > 1 && forwards.back().center == start.center;
  // A closed trail is complete after one way. Otherwise the backward trail is reversed and the
  // forward one follows it, without the start that both contain.
  Trail trail = isClosed ? Trail{start} : Roll(rails, hold, start, kNegative);
  std::reverse(trail.begin(), trail.end());
  trail.insert(trail.end(), forwards.begin() + 1, forwards.end());
  // Two rounds treat both ends, and the second reversal restores the order.
  for (int end = 0; end < 2; ++end) {
    DropShortLastStep(trail);
    std::reverse(trail.begin(), trail.end());
  }
  return trail;
}

/// The parameter is close to the length of the centre's path, and is exactly that on a line or a circle. A surface
/// through the centres and their headings gives the plane at each parameter, which must move smoothly.
Track TrackOf(const Rails& rails, const Trail& trail) {
  Track track{rails, {}, {}};
  std::vector<double> lengths{0};
  for (std::size_t i = 1; i < trail.size(); ++i) {
    // Turns the chord between two centres into the length of an arc. On a quarter circle of radius
    // 10 the chord is 14.14 and half the angle 0.785, which gives 15.71. Equal headings would
    // divide zero by zero, so the chord counts as it is.
    const double half = trail[i - 1].Heading().GetAngleTo(trail[i].Heading()) / 2;
    lengths.push_back(lengths.back() + Gap(trail[i - 1], trail[i]) * (half > 0 ? half / std::sin(half) : 1));
  }
  Sections arrows;
  for (const Ball& ball : trail) {
    // Arrows and lengths run in step, so the number of arrows so far is the index of this ball.
    track.balls[lengths[arrows.size()]] = ball;
    arrows.push_back(SegmentSection(ball.center, ball.center + ZOLMathDirection(ball.Heading())));
  }
  // The solver outlives this call and therefore owns its rails and guide. On the guide, 0 across
  // is the centre and 1 the tip of the heading.
  track.solve = [rails, guide = InterpolateSections(arrows, lengths)](double length, const Ball& near) {
    const ZOLMathPoint origin = ToMath(guide->Value(0, length));
    return RefineBall(rails, near, {origin, ZOLMathDirection(ToMath(guide->Value(1, length)) - origin)});
  };
  return track;
}

std::vector<ZOLMathPoint> Seeds(const Rails& rails, double radius) {
  std::vector<ZOLMathPoint> seeds;
  for (const Rail& rail : rails) {
    const BRepAdaptor_Surface& surface = rail.face->Surface();
    for (int i = 0; i < kSeedsAcross * kSeedsAcross; ++i) {
      const int column = i / kSeedsAcross, row = i % kSeedsAcross;
      // Middles of the cells of a grid, from 1/12 to 11/12 of each range, which avoids the
      // borders. Each is lifted by the radius to where the ball's centre would be.
      const gp_Pnt2d uv(std::lerp(surface.FirstUParameter(), surface.LastUParameter(), (column + 0.5) / kSeedsAcross),
                        std::lerp(surface.FirstVParameter(), surface.LastVParameter(), (row + 0.5) / kSeedsAcross));
      if (const std::optional<Touch> touch = rail.At(uv)) seeds.push_back(touch->point + radius * touch->normal);
    }
  }
  return seeds;
}

/// A quick way to dismiss most combinations of the faces of large supports.
bool AreOutOfReach(const Rails& rails, double radius) {
  // Two touches of one ball are at most a diameter apart, and a box is no farther away than its
  // face.
  return rails.size() == 2 && rails[0].face->Box().Distance(rails[1].face->Box()) > 2 * radius;
}

}  // namespace

Ball Track::At(double parameter) const {
  // Starts from the last stored ball at or before the parameter, so the parameter must not lie
  // before the track's first.
  const std::optional<Ball> ball = solve(parameter, std::prev(balls.upper_bound(parameter))->second);
  if (ball) return *ball;
  throw ModelerError<ZOLTopOpIntError>("TopOpIntFillet_ERR_Ribbon", ZOLIQBLDynAdvancedFillet::kRibbonFailedId);
}

Hold HoldOf(const ZOLDynFilletRibbon::Definition& ribbon) {
  // Only the minimum extent at the supports stops the ribbon as soon as one face ends; otherwise
  // it goes on while either face holds the ball.
  const bool isMinimum = ribbon.relimitation == ZOLDynFilletRibbon::Relimitation::kAtSupports &&
                         ribbon.extent == ZOLDynFilletRibbon::Extent::kMinimum;
  return isMinimum ? Hold::kAll : Hold::kEither;
}

// Halves the way between a held place and one that is not, which may lie on either side of it.
// `inside` has to be held on entry and stays so, hence the result is a held ball, and each one
// found starts the next search.
std::pair<double, Ball> LastHeld(const IsHeld& isHeld, const Track::Solver& solve, std::pair<double, Ball> inside,
                                 double outside) {
  for (IterationLimit halvings("fillet", kMostHalvings);
       std::abs(outside - inside.first) > 10 * ZOLTolerance::LengthEpsilon; halvings.Count()) {
    const double middle = (inside.first + outside) / 2;
    const std::optional<Ball> ball = solve(middle, inside.second);
    if (isHeld(ball)) {
      inside = {middle, *ball};
    } else {
      outside = middle;
    }
  }
  return inside;
}

bool RunsOn(const Ball& end, const std::vector<Track>& tracks) {
  const auto meet = [](const Touch& a, const Touch& b) {
    return a.point.DistanceTo(b.point) <= ZOLTolerance::kResolution;
  };
  const auto isSame = [&](const Ball& other) {
    return std::equal(end.touches.begin(), end.touches.end(), other.touches.begin(), meet);
  };
  // The end's own track is among the tracks and counts once, so another one takes a count of two.
  // A closed track meets itself.
  int ends = 0;
  for (const Track& track : tracks) ends += isSame(track.balls.begin()->second) + isSame(track.balls.rbegin()->second);
  return ends > 1;
}

std::vector<Track> FreeTracks(const Rails& rails, const ZOLDynFilletRibbon::Definition& ribbon) {
  // Two touches that are a chord apart are as far apart as on a ball of half that diameter, or more.
  const double reach = ribbon.hasChordalRadius ? ribbon.radius / 2 : ribbon.radius;
  if (AreOutOfReach(rails, reach)) return {};
  // A chord is seen first as that of a quarter circle.
  const double radius = ribbon.hasChordalRadius ? ribbon.radius / std::sqrt(2) : ribbon.radius;
  std::vector<Trail> trails;
  std::vector<Track> tracks;
  for (const ZOLMathPoint& seed : Seeds(rails, radius)) {
    std::optional<Ball> ball = RoughBall(rails, seed, radius);
    if (ball && ribbon.hasChordalRadius) ball->chord = ribbon.radius;
    if (ball) ball = RefineBall(rails, *ball, {seed, ZOLMathDirection(ball->Heading())});
    const auto isKnown = [&](const Trail& trail) { return Passes(trail, *ball); };
    // The missing ball has to be ruled out first, because the test against known trails reads it.
    if (!ball || std::any_of(trails.begin(), trails.end(), isKnown) || !IsOnFaces(rails, ball)) continue;
    const Trail& trail = trails.emplace_back(RollBothWays(rails, HoldOf(ribbon), *ball));
    // Drops a ball that stays in place. The middle is compared, not the last ball, because a
    // closed trail ends where it starts.
    if (Gap(trail.front(), trail[trail.size() / 2]) > ZOLTolerance::kResolution)
      tracks.push_back(TrackOf(rails, trail));
  }
  return tracks;
}

}  // namespace kernel::fillet

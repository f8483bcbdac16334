/*
 * Makes two neighbouring skins end on the same section by moving only their facing end rows of
 * poles. Poles are matched by piece and by index, so both skins need the same pieces with the same
 * number of poles across. `CloseGap` tests every pair before it moves one, so an answer of false
 * leaves both skins as they were.
 */
#include "modeler/sweep/Joints.h"

#include "modeler/Errors.h"
#include "modeler/GeoFactory.h"
#include "modeler/kernel/adapters/Convert.h"

namespace kernel::sweep {
namespace {

/// A pole at an end of a surface.
struct EndPole {
  // A reference into the skin: `MoveTo` changes the surface itself, and `Point` and `Outwards`
  // then answer with the new place.
  Geom_BSplineSurface& surface;
  int across, along, inner;

  ZOLMathPoint Point() const { return ToMath(surface.Pole(across, along)); }
  ZOLMathVector Outwards() const { return Point() - ToMath(surface.Pole(across, inner)); }
  double Weight() const { return surface.Weight(across, along); }
  void MoveTo(const ZOLMathPoint& point) const { surface.SetPole(across, along, ToPnt(point)); }
};

std::vector<std::pair<EndPole, EndPole>> FacingPoles(Skin& before, Skin& after) {
  std::vector<std::pair<EndPole, EndPole>> pairs;
  for (std::size_t piece = 0; piece < before.surfaces.size(); ++piece) {
    Geom_BSplineSurface &first = *before.surfaces[piece], &second = *after.surfaces[piece];
    for (int i = 1; i <= first.NbUPoles(); ++i) {
      pairs.emplace_back(EndPole{first, i, first.NbVPoles(), first.NbVPoles() - 1}, EndPole{second, i, 1, 2});
    }
  }
  return pairs;
}

// Moving a pole leaves its weight alone, so poles of different weight would still give two
// different curves at the joint.
bool WeighTheSame(const EndPole& a, const EndPole& b) {
  constexpr double kTolerance = 1e-5;
  return std::abs(a.Weight() - b.Weight()) < kTolerance;
}

// With two poles along the spine each path is a straight line, which an end pole can slide along
// without changing its direction.
bool IsRuled(const Skin& skin) { return skin.surfaces.front()->NbVPoles() == 2; }

/// Where the straight paths of two poles cross.
ZOLMathPoint Crossing(const EndPole& a, const EndPole& b) {
  const ZOLMathVector gap = b.Point() - a.Point(), normal = Cross(a.Outwards(), b.Outwards());
  // The parallel test must come first: it keeps a zero `normal` from being made into a direction.
  // The last test asks whether the two lines pass each other at a distance.
  if (a.Outwards().IsParallel(b.Outwards()) || !WeighTheSame(a, b) ||
      std::abs(Dot(gap, ZOLMathDirection(normal))) > ZOLTolerance::kResolution) {
    throw ZOLNotSupportedError("sweep", "a vertex at which the faces of its two edges do not meet");
  }
  // Counted in lengths of `Outwards`. With a at (0, 0) heading (1, 0) and b at (2, -3) heading (0,
  // 1), `onA` is 2 and `onB` is 3, and both reach (2, 0).
  const double onA = Dot(Cross(gap, b.Outwards()), normal) / normal.SquareNorm();
  const double onB = Dot(Cross(gap, a.Outwards()), normal) / normal.SquareNorm();
  // At -1 an end pole has come back to its inner neighbour; beyond that the face would run
  // backwards.
  if (std::min(onA, onB) < -1 - ZOLTolerance::LengthEpsilon) {
    throw ZOLNotSupportedError("sweep", "a corner whose mitre is longer than its edge");
  }
  return Midpoint(a.Point() + onA * a.Outwards(), b.Point() + onB * b.Outwards());
}

}  // namespace

bool CloseGap(Skin& before, Skin& after, double gap) {
  const auto pairs = FacingPoles(before, after);
  for (const auto& [a, b] : pairs) {
    if (a.Point().DistanceTo(b.Point()) > gap || !WeighTheSame(a, b)) return false;
  }
  for (const auto& [a, b] : pairs) {
    const ZOLMathPoint middle = Midpoint(a.Point(), b.Point());
    a.MoveTo(middle);
    b.MoveTo(middle);
  }
  return true;
}

void Mitre(Skin& before, Skin& after) {
  if (!IsRuled(before) || !IsRuled(after)) {
    throw ZOLNotSupportedError("sweep", "a corner or a step, other than between straight edges");
  }
  for (const auto& [a, b] : FacingPoles(before, after)) {
    const ZOLMathPoint crossing = Crossing(a, b);
    a.MoveTo(crossing);
    b.MoveTo(crossing);
  }
}

}  // namespace kernel::sweep

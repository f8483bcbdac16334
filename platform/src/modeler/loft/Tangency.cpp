#include "modeler/loft/Tangency.h"

#include <deque>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/loft/Departure.h"

namespace kernel::loft {
namespace {

constexpr double kAngularResolution = ZOLTolerance::kAngularResolution;

/// The first or the last section, with the stretch to its neighbour.
class End {
 public:
  End(const Panels& panels, const Matching& matching, const Steering& steering, bool isLast, const Tangency& tangency)
      : panels_(panels),
        at_(isLast ? 1 : 0),
        neighbor_(isLast ? steering.Parameters().rbegin()[1] : steering.Parameters()[1]),
        departure_(matching, isLast ? matching.Sections().size() - 1 : 0, tangency.support,
                   [&](std::size_t strip, const ZOLMathVector& side) { return Dot(side, Lead(strip, 0.5)); }) {
    if (tangency.side == ZOLTangencySide::kReversed) departure_.Reverse();
    for (const Rail& rail : steering.Rails()) {
      const std::size_t border = matching.BorderOf(rail.onSections);
      const ZOLMathVector lead = border < panels.columns.size() ? Lead(border, 0) : Lead(border - 1, 1);
      if (!departure_.Impose(border, lead)) throw NoSurface("a guide is not tangent to the support of a section");
    }
  }

  double Neighbor() const { return neighbor_; }

  /// What turns the rib at u into the support's tangent plane without changing its speed.
  ZOLMathVector Correction(std::size_t strip, double u) const {
    const ZOLMathVector lead = Lead(strip, u);
    return lead.Norm() * departure_.DirectionAt(strip, u) - lead;
  }

  /// The cubic with a slope of 1 at the section, which is flat and zero from the neighbour on.
  double Influence(double v) const {
    const double distance = std::abs(v - at_), rest = std::max(0.0, 1 - distance / std::abs(neighbor_ - at_));
    return distance * rest * rest;
  }

 private:
  /// The derivative away from the section.
  ZOLMathVector Lead(std::size_t strip, double u) const {
    return (1 - 2 * at_) * ToMath(panels_.At(strip, at_)->DN(u, at_, 0, 1));
  }

  const Panels& panels_;
  double at_, neighbor_;
  Departure departure_;
};

/// Gives the ribs the form that can express the influences.
void MakeRoom(Geom_BSplineSurface& panel, const std::deque<End>& ends) {
  panel.IncreaseDegree(panel.UDegree(), std::max(panel.VDegree(), kLoftDegree));
  for (const End& end : ends) {
    if (end.Neighbor() <= panel.VKnot(1) || end.Neighbor() >= panel.VKnot(panel.NbVKnots())) continue;
    panel.InsertVKnot(end.Neighbor(), panel.VDegree() - 1, Precision::PConfusion(), /*Add=*/false);
  }
}

}  // namespace

void MakeEndsTangent(Panels& panels, const Matching& matching, const Steering& steering,
                     const std::array<std::optional<Tangency>, 2>& atEnds) {
  std::deque<End> ends;
  for (const bool isLast : {false, true}) {
    if (atEnds[isLast]) ends.emplace_back(panels, matching, steering, isLast, *atEnds[isLast]);
  }
  Panels bent;
  for (std::size_t strip = 0; strip < panels.columns.size(); ++strip) {
    for (const Panel& panel : panels.columns[strip]) MakeRoom(*panel, ends);
    const auto ribsAt = [&](double u) {
      Sections ribs;
      for (const Panel& panel : panels.columns[strip]) ribs.push_back(SectionOfIso(panel->UIso(u)));
      for (const End& end : ends) {
        const ZOLMathVector correction = end.Correction(strip, u);
        for (Section& rib : ribs) Displace(rib, [&](double v) { return end.Influence(v) * correction; });
      }
      return ribs;
    };
    bent.Add(FitRibs(ribsAt));
  }
  bent.error += panels.error;
  panels = bent;
}

GuideTangency::GuideTangency(const Matching& matching, const Steering& steering, const Rail& rail,
                             sweep::SupportSurface support)
    : support_(std::move(support)) {
  const auto addFlank = [&](std::size_t strip, double u) {
    std::vector<ZOLMathVector> leans;
    for (const Piece& piece : matching.Strips()[strip].pieces) {
      const WireView::Station station = piece.At(u);
      const ZOLMathDirection normal = support_.NormalAt(station.point);
      leans.push_back({Dot(station.tangent, normal)});
      if (leans.back().Norm() > kAngularResolution)
        throw NoSurface("a section is not tangent to the support of a guide");
    }
    flanks_.push_back({strip, u, {leans, steering.Parameters()}});
  };
  const std::size_t border = matching.BorderOf(rail.onSections), count = matching.Strips().size();
  if (border < count) addFlank(border, 0);
  if (border > 0 || matching.IsClosed()) addFlank((border + count - 1) % count, 1);
}

void GuideTangency::Turn(Sections& pieces, double v) const {
  for (const Flank& flank : flanks_) {
    Section& piece = pieces[flank.strip];
    const std::size_t last = piece.poles.size() - 1, leg = flank.u == 0 ? 1 : last;
    const double span = piece.knots[leg + piece.degree] - piece.knots[leg];
    const ZOLMathVector derivative = piece.degree / span * (piece.poles[leg] - piece.poles[leg - 1]);
    const ZOLMathDirection normal = support_.NormalAt(piece.poles[flank.u == 0 ? 0 : last]);
    const double excess = Dot(derivative, normal) - flank.lean.At(v).x * derivative.Norm();
    Displace(piece,
             [&](double u) { return -excess * (u - flank.u) * std::pow(1 - std::abs(u - flank.u), 2) * normal; });
  }
}

void GuideTangency::Check(const Panels& panels) const {
  constexpr int kSamples = 16;
  for (const Flank& flank : flanks_) {
    for (int i = 0; i <= kSamples; ++i) {
      const double v = 1.0 * i / kSamples;
      gp_Pnt point;
      gp_Vec along, across;
      panels.At(flank.strip, v)->D1(flank.u, v, point, along, across);
      const ZOLMathDirection normal = ToMath(along.Crossed(across));
      if (Cross(normal, support_.NormalAt(ToMath(point))).Norm() > kAngularResolution) {
        throw ZOLNotSupportedError("multi-sections surface", "tangencies at a section and along a guide that conflict");
      }
    }
  }
}

}  // namespace kernel::loft

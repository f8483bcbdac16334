/*
 * Finds where a contour has its least or greatest radius or angle about a pole in a plane. Compute
 * builds a plane with its origin at the pole, and PolarCoordinate turns each wire into candidates:
 * evenly spaced samples and the turning points between them. The best candidate over the wires
 * becomes the vertex, and its coordinate goes to value_. Angles are carried on from one candidate
 * to the next, so candidates must be made in the wire's order.
 */
#include "modeler/PolarExtremum.h"

#include <algorithm>
#include <numeric>

#include <BRepBuilderAPI_MakeVertex.hxx>

#include "modeler/BodyQueries.h"
#include "modeler/SurfaceQueries.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/numerics/WireView.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

// Two turns within one step leave the same direction at both its ends and go unnoticed, so a lower
// count can miss extrema.
constexpr int kSamplesPerEdge = 64;

struct Candidate {
  ZOLMathPoint point;
  double value = 0;
};

/// The radius or the angle in a plane whose origin is the pole and whose first direction is that of angle zero.
class PolarCoordinate {
 public:
  PolarCoordinate(const ZOLMathPlane& plane, bool isAngle) : plane_(plane), isAngle_(isAngle) {}

  /// The samples of a wire and the places between them where the coordinate turns back, in the wire's order.
  std::vector<Candidate> Candidates(const WireView& wire) const {
    std::vector<Candidate> candidates;
    const auto add = [&](double length) {
      const ZOLMathPoint point = wire.PointAt(length);
      candidates.push_back({point, ValueAt(point, candidates.empty() ? 0 : candidates.back().value)});
    };
    add(0);
    for (const WireView::Span& span : wire.Spans()) {
      const double step = (span.end - span.start) / kSamplesPerEdge;
      for (int i = 0; i < kSamplesPerEdge; ++i) {
        // The last step ends on span.end itself, so rounding leaves no gap before the next span.
        const double from = span.start + i * step, to = i + 1 == kSamplesPerEdge ? span.end : from + step;
        // Arriving at the end of a span, the tangent is that of this span. A corner to the next
        // edge is thus not searched as a turn; it is a candidate anyway, through add(to).
        if (Rises(wire.At(from)) != Rises(wire.At(to, WireView::kArriving))) add(TurningPoint(wire, from, to));
        add(to);
      }
    }
    // Carried on round the pole once, the angle ends about 6.28 from where it began; on a closed
    // contour beside the pole it comes back to its start. Half a turn tells the two apart.
    const bool windsRound = wire.IsClosed() && std::abs(candidates.back().value - candidates.front().value) > ZOLPI;
    if (isAngle_ && (windsRound || wire.Project(plane_.GetOrigin()).distance < ZOLTolerance::kResolution)) {
      throw ZOLNotSupportedError("polar extremum", "the angles of a contour that encloses or meets the origin");
    }
    if (isAngle_) CenterOnFirstTurn(candidates);
    return candidates;
  }

 private:
  /// Takes off the whole turns that only come from where the wire starts. A span about the half turn is positive.
  static void CenterOnFirstTurn(std::vector<Candidate>& candidates) {
    constexpr double kNoise = 1e-6;
    const auto [least, most] = std::ranges::minmax(candidates, {}, &Candidate::value);
    // Angles from 350 to 370 degrees have their middle at 360, so one turn comes off and they
    // become -10 to 10. A middle of exactly 180 would round up to a whole turn; the small shift
    // keeps it at 180.
    const double middle = std::midpoint(least.value, most.value) - kNoise;
    const double excess = ZOL2PI * std::round(middle / ZOL2PI);
    for (Candidate& candidate : candidates) candidate.value -= excess;
  }

  /// Of the angles that differ by whole turns, the one nearest to `previous`.
  double ValueAt(const ZOLMathPoint& point, double previous) const {
    const ZOLMathVector ray = point - plane_.GetOrigin();
    if (!isAngle_) return ray.Norm();
    // After 3.1, a raw angle of -3.1 differs by -6.2, whose remainder is 0.083, so the value goes
    // on to 3.183 instead of jumping back.
    return previous + std::remainder(plane_.GetFirstDirection().GetAngleTo(ray, plane_.GetNormal()) - previous, ZOL2PI);
  }

  // The sign of the coordinate's slope along the wire. The radius grows where the tangent points
  // along the ray, the angle where it points along the normal crossed with the ray.
  bool Rises(const WireView::Station& station) const {
    const ZOLMathVector ray = station.point - plane_.GetOrigin();
    return Dot(isAngle_ ? Cross(plane_.GetNormal(), ray) : ray, station.tangent) > 0;
  }

  // Needs the direction to differ between the two ends. Each halving keeps `from` on the side of
  // the first direction; forty of them shrink the interval by a factor of about 1e12.
  double TurningPoint(const WireView& wire, double from, double to) const {
    constexpr int kHalvings = 40;
    const bool risesFirst = Rises(wire.At(from));
    for (int i = 0; i < kHalvings; ++i) {
      const double middle = (from + to) / 2;
      (Rises(wire.At(middle)) == risesFirst ? from : to) = middle;
    }
    return from;
  }

  ZOLMathPlane plane_;
  bool isAngle_;
};

}  // namespace

ZOLBody_var ZOLIQBLTopPolarExtremumOperator::Compute() {
  using Kind = ZOLPolarExtremumKind;
  const auto& [element, support, origin, reference] = operands_;
  const std::optional<ZOLMathPlane> plane = ZOLRynUtilitiesBody::IsBodyAPlanarShell(support);
  const std::optional<ZOLMathPoint> pole = ZOLRynUtilitiesBody::EstimateFirstCellCenter(origin);
  if (!plane) throw ZOLNotSupportedError("polar extremum", "a curved support");
  if (!pole || element->GetDimension() != kCurveDimension) return nullptr;

  const bool isAngle = kind_ == Kind::kMinAngle || kind_ == Kind::kMaxAngle;
  if (isAngle && reference.IsParallel(plane->GetNormal())) {
    throw ModelerError<ZOLNTXInputError>("ModelerInput_ERR_AlongAxis");
  }
  // For a normal z and a reference (1, 0, 1), the second direction is y, and y crossed with z
  // gives x: the reference laid into the plane. A radius needs no particular zero direction.
  const ZOLMathVector second =
      isAngle ? Cross(plane->GetNormal(), reference) : ZOLMathVector(plane->GetSecondDirection());
  const PolarCoordinate coordinate({plane->Project(*pole), Cross(second, plane->GetNormal()), second}, isAngle);

  const double sign = kind_ == Kind::kMaxRadius || kind_ == Kind::kMaxAngle ? 1 : -1;
  std::optional<Candidate> best;
  for (const WireView& wire : WireView::AllOf(*element)) {
    for (const Candidate& candidate : coordinate.Candidates(wire)) {
      // A candidate must win by more than the epsilon, so among equals the first stays. On a
      // circle about the pole, rounding then does not move the result away from the start of the
      // wire.
      if (!best || sign * (candidate.value - best->value) > ZOLTolerance::AngularEpsilon) best = candidate;
    }
  }
  value_ = best.value().value;
  const ZOLBody_var vertex = MakeBody(Factory(), BRepBuilderAPI_MakeVertex(ToPnt(best->point)));
  return JournalRecorder(Journal(), {.used = {element, origin}}).Finish(vertex);
}

ZOLVar<ZOLIQBLTopPolarExtremumOperator> ZOLQBLCreateTopPolarExtremumOperator(
    const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLIQBLTopPolarExtremumOperator::Operands& operands,
    ZOLPolarExtremumKind kind) {
  if (!operands.element || !operands.support || !operands.origin) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopPolarExtremumOperator>({"TopPolarExtremumOperator", factory, data}, operands,
                                                            kind);
}

// Where the operator is to end a draft on each side. High and low are meant along the draft direction.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "modeler/Distance.h"
#include "modeler/Points.h"
#include "modeler/Project.h"
#include "shape/Queries.h"
#include "sweep/Extremes.h"
#include "sweep/segment/Job.h"

namespace rkn::sweep::segment {
namespace {

using namespace ZOLRynUtilitiesBody;
using enum ZOLMinMax;

/// How far the surface is swept past the element that will cut it.
constexpr double kClearance = 5;
constexpr int kSearchIntervals = 10;

/// The surface must reach well past the parallel at which it will be cut. When both parallels are on one side of the
/// guide, the nearer one's length shrinks to a sliver on the other, so that the guide still lies inside the surface.
void LengthenForParallels(std::array<Side, 2>& sides) {
  constexpr double kWellPast = 10, kSliver = -0.01;
  if (!sides[0].law || !sides[1].law) return;
  // Both lengths are read before either law is scaled in place, since the second comparison needs
  // the unscaled first length.
  const std::array lengths{sides[0].StartLength(), sides[1].StartLength()};
  for (std::size_t i = 0; i < sides.size(); ++i) {
    if (sides[i].type != LengthType::kAlongSurface) continue;
    // A length of 20 becomes 200, or -0.2 when the other outreaches it. The factor is kept in the
    // side so that CutByParallel can undo it.
    sides[i].scale = IsOutreached(lengths[i], lengths[1 - i]) ? kSliver : kWellPast;
    sides[i].law->Scale(sides[i].scale);
  }
}

class Limiter {
 public:
  explicit Limiter(const Job& job) : job_(job), run_(job.run), up_(job.direction) {}

  void ComputeExtremumLimits(Side& side, bool isFirst) const {
    if (side.type == LengthType::kNone) side.law = nullptr;
    if (side.type == LengthType::kUpToElement) EndAtElement(side);
    if (side.type == LengthType::kFromExtremum) {
      // With firstSideIsBelow the first side is measured from the lowest point of the guide and
      // the second from the highest; without it the two are exchanged.
      const ZOLMinMax which = isFirst == job_.levels.firstSideIsBelow ? kMin : kMax;
      const ZOLMathPoint extremum = Extremum(job_.guide, which);
      side.plane = PlaneBeyond(extremum, which, Mandatory(side.law)->Evaluate(0));
    }
  }

 private:
  ZOLMathPoint Extremum(const ZOLBody_var& body, ZOLMinMax which) const {
    return ComputeDirectionalExtremum(run_.Data(), body, which, up_);
  }

  ZOLPlane_var PlaneBeyond(const ZOLMathPoint& extremum, ZOLMinMax which, double distance) const {
    // From an extremum at height 30, a distance of 5 gives height 35 for kMax and 25 for kMin. The
    // normal is the draft direction in both cases.
    return run_.Temporary(run_.Factory()->CreatePlane({extremum + (which == kMax ? distance : -distance) * up_, up_}));
  }

  void EndAtElement(Side& side) const {
    const ZOLBody_var& element = side.elementBody;
    // Anything but a surface ends the side on a plane across the draft direction, at the height of
    // its centre, and asks for no later cut.
    if (element->GetDimension() != kSurfaceDimension) {
      const double height = Dot(Mandatory(EstimateFirstCellCenter(element))->AsVector(), up_);
      side.plane = run_.Temporary(run_.Factory()->CreateDirectionGeometry(up_, -height));
      return;
    }
    if (IsInfinite(element)) side.plane = GetOrientedPlaneFromMonocellBody(element);
    if (side.plane) return;
    side.plane = PlanePast(element);
    // The plane only makes the shell long enough; CutByElements then trims it with the element
    // itself.
    side.isCutByElement = true;
  }

  ZOLPlane_var PlanePast(const ZOLBody_var& surface) const {
    const ZOLMathPoint guideBottom = Extremum(job_.guide, kMin), guideTop = Extremum(job_.guide, kMax);
    const ZOLMathPoint bottom = Extremum(surface, kMin), top = Extremum(surface, kMax);
    // Take a guide with heights 0 to 10. A surface from 10 to 30 is above and gives a plane at 35;
    // one from -20 to 0 is below and gives a plane at -25; one from 5 to 30 overlaps, so RisesTo
    // decides.
    const bool isAbove = Dot(guideTop - bottom, up_) <= 0 || (Dot(top - guideBottom, up_) > 0 && RisesTo(surface));
    return isAbove ? PlaneBeyond(top, kMax, kClearance) : PlaneBeyond(bottom, kMin, kClearance);
  }

  /// For a surface whose heights overlap those of the guide. Where no way to it is found it counts as below.
  bool RisesTo(const ZOLBody_var& surface) const {
    const auto way = job_.levels.main >= kSearchAlongSegments ? WayAlongSegments(surface) : ShortestWay(surface);
    return way && Dot(*way, up_) >= 0;
  }

  std::optional<ZOLMathVector> ShortestWay(const ZOLBody_var& surface) const {
    const auto op = ZOLQBLCreateDistanceMinBodyBody(run_.Factory(), run_.Data(), surface, job_.guide);
    op->SetComputationMode(ZOLIQBLDistanceMinBodyBody::ComputationMode::kWithPoints);
    if (!Attempt([&] { op->Run(); })) return std::nullopt;
    // The surface was passed first, so the difference points from the guide to the surface, as
    // RisesTo expects.
    return op->GetNearestPoints().first - op->GetNearestPoints().second;
  }

  std::optional<ZOLMathVector> WayAlongSegments(const ZOLBody_var& surface) const {
    for (int i = 0; i <= kSearchIntervals; ++i) {
      const std::optional<ZOLMathVector> way = WayAlongSegment(surface, 1.0 * i / kSearchIntervals);
      if (!way) continue;
      // A guide point lying on the surface gives a way of length zero, which RisesTo would read as
      // above; from kIgnoreTouchingSegments on, the search goes to the next ratio instead.
      if (job_.levels.main < kIgnoreTouchingSegments || way->Norm() > run_.Factory()->GetResolution()) return way;
    }
    return std::nullopt;
  }

  std::optional<ZOLMathVector> WayAlongSegment(const ZOLBody_var& surface, double ratio) const {
    const std::optional<ZOLWirePoint> start = GetTangent(job_.guide, ratio);
    if (!start || !job_.angle) return std::nullopt;
    const double angle = job_.angle->Evaluate(ratio) * ZOLDegreeToRadian;
    const ZOLMathDirection across = Cross(start->tangent, up_);
    // At a law value of 90, a zero draft, the segment is -up_; at 0 it runs straight across.
    const ZOLMathDirection segment = std::cos(angle) * across - std::sin(angle) * up_;

    Temporaries temporaries;
    std::optional<ZOLMathPoint> hit;
    Attempt([&] {
      const ZOLGeoFactory_var& factory = run_.Factory();
      const ZOLBody_var point =
          temporaries.Add(ResultOf(ZOLQBLCreateVertexOperator(factory, run_.Data(), start->point)));
      hit = ZOLPointOfBody(
          temporaries.Add(ResultOf(ZOLQBLCreateTopProject(factory, run_.Data(), point, surface, segment))));
    });
    return hit ? std::optional(*hit - start->point) : std::nullopt;
  }

  const Job& job_;
  BuildRun& run_;
  const ZOLMathDirection up_;
};

}  // namespace

// Needs the direction in the job beforehand and, where segments are searched, the angle law too,
// without which no ratio finds a way. Element bodies are read first because EndAtElement uses
// them, and the lengths are scaled before a side of type kNone loses its law.
void PrepareDraftLimits(Job& job) {
  for (Side& side : job.sides) {
    if (side.type == LengthType::kUpToElement) side.elementBody = RequiredBodyOf(side.element);
  }
  LengthenForParallels(job.sides);
  if (!job.guide) throw InternalError2100(job.inputs.GetFirstCurve());

  const Limiter limiter(job);
  limiter.ComputeExtremumLimits(job.sides[0], /*isFirst=*/true);
  limiter.ComputeExtremumLimits(job.sides[1], /*isFirst=*/false);
}

}  // namespace rkn::sweep::segment

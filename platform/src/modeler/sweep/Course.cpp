/*
 * Reads the inputs of a sweep once, in the constructor, and then answers for a place on the spine
 * with a station: its frame, the points where the other curves cross its plane, and the directions
 * in which the section leaves its supports. The curves are kept in one list, and `At` must walk it
 * in the order in which it was filled. A query by ratio is first turned into an edge and a length,
 * so that it takes the same path as a query by stretch. What a support refuses is reported on the
 * curve whose point was asked about.
 */
#include "modeler/sweep/Course.h"

#include <algorithm>

#include "modeler/Law.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Refusal.h"

namespace kernel::sweep {
namespace {

/// A law may jump at a vertex, so a stretch reads it this far inside its inner ends.
constexpr double kRatioInset = 1e-8;

ZOLListPtrZOLBody CurvesOf(const ZOLSweepDefinition& definition) {
  ZOLListPtrZOLBody curves = definition.guides;
  if (!definition.middleCurves.IsEmpty()) curves.Append(definition.middleCurves.First());
  if (!definition.referenceCurves.IsEmpty()) curves.Append(definition.referenceCurves.First());
  const auto isCurve = [](const ZOLBody_var& body) { return body && body->GetDimension() == kCurveDimension; };
  // `SpineOf` takes the first entry as the spine and the stations read `curves_.front()`, so an
  // empty list has to stop here.
  if (curves.IsEmpty()) throw ModelerError<ZOLTopOpInError>("TopOpInSweep_ERR_NoGuide");
  const auto other = std::find_if_not(curves.begin(), curves.end(), isCurve);
  if (other != curves.end()) throw RefusalOf(*other, "TopOpInSweep_ERR_NoGuide");
  return curves;
}

/// The spine given apart, else the first guide. Either must be a curve.
ZOLBody_var SpineOf(const ZOLSweepDefinition& definition) {
  if (!definition.spine) return CurvesOf(definition).First();
  if (definition.spine->GetDimension() != kCurveDimension)
    throw RefusalOf(definition.spine, "TopOpInSweep_ERR_NoGuide");
  return definition.spine;
}

/// In the plane with that normal, and tangent to a surface.
ZOLMathDirection TangentIn(const ZOLMathDirection& planeNormal, const ZOLMathDirection& surfaceNormal) {
  // Parallel planes have no single common line: the product below would be zero and give no
  // direction.
  if (planeNormal.IsParallel(surfaceNormal)) throw ModelerError<ZOLTopOpInError>("TopOpInSweep_ERR_SupportAcross");
  return Cross(planeNormal, surfaceNormal);
}

}  // namespace

double Station::ValueOf(const ZOLLaw_var& law) const { return law ? Finite(law->Evaluate(ratio), "law") : 0; }

// `spineBody_` is declared before `spine_`, so it is already set when the spine is built from it.
Course::Course(const ZOLSweepDefinition& definition)
    : spineBody_(SpineOf(definition)),
      spine_(*spineBody_, definition),
      guideCount_(definition.guides.Size()),
      hasMiddle_(!definition.middleCurves.IsEmpty()),
      hasReferenceCurve_(!definition.referenceCurves.IsEmpty()) {
  // Stations are addressed by their share of the spine's length, which an infinite spine does not
  // have.
  if (spineBody_->GetDomain(1)->GetCell(1)->IsInfinite()) throw ZOLNotSupportedError("sweep", "an infinite spine");
  for (const ZOLBody_var& body : CurvesOf(definition)) {
    // The curve that is itself the spine gets no guide, so `Meet` takes its point straight from
    // the length instead of searching for a crossing.
    curves_.push_back({body, body == spineBody_ ? std::nullopt : std::optional(Guide(*body))});
  }
  if (definition.reference) {
    // A direction gives the sections their normal, from anywhere.
    const ZOLPlane_var direction{definition.reference};
    const bool isDirection = direction && direction->IsDirection();
    // Without a tolerance `SupportSurface` takes points at any distance from an infinite plane.
    reference_.emplace(definition.reference, isDirection ? std::nullopt : definition.layDownTolerance);
  }
  for (const auto& [guide, given] : definition.guideSupports) {
    // The number becomes the index `guide - 1` into the station's guides, so one out of range is
    // dropped along with entries that have no support.
    if (!given.support || guide < 1 || guide > guideCount_) continue;
    tangencies_.push_back({guide, SupportSurface(given.support, definition.layDownTolerance), given.angle});
  }
}

// Each cut splits what is left of its edge. Edges 0 to 10 and 10 to 20 with cuts at 4, 10 and 15
// give 0 to 4, 4 to 10, 10 to 15 and 15 to 20: the cut at 10 falls on a vertex of the spine and
// adds nothing.
std::vector<Stretch> Course::Stretches() const {
  std::vector<double> cuts;
  for (const Curve& curve : curves_) {
    if (!curve.guide) continue;
    for (const ZOLCell_var& vertex : curve.body->GetAllCells(kPointDimension)) {
      // A vertex that bounds fewer than two cells of the curve is a free end, not a passage from
      // one edge to the next.
      if (vertex->CreateBoundedCellIterator(curve.body).Size() < 2) continue;
      if (const auto length = spine_.LengthThrough(ZOLVertex_var(vertex)->GetCellPoint())) cuts.push_back(*length);
    }
  }
  std::sort(cuts.begin(), cuts.end());

  constexpr double kShortest = 2 * ZOLTolerance::kResolution;
  std::vector<Stretch> stretches;
  // Not reset from edge to edge, which relies on sorted cuts and on edges that follow each other
  // in length.
  auto cut = cuts.begin();
  for (Stretch rest : spine_.Edges()) {
    for (; cut != cuts.end() && *cut < rest.to - kShortest; ++cut) {
      // Also drops a repeated cut, as `rest.from` has by then moved up to the first of the two.
      if (*cut < rest.from + kShortest) continue;
      stretches.push_back({rest.edge, rest.from, *cut});
      rest.from = *cut;
    }
    stretches.push_back(rest);
  }
  return stretches;
}

CurvePoint Course::Meet(const Curve& curve, const Stretch& stretch, double length, const ZOLMathPlane& plane) const {
  const std::optional<CurvePoint> met = curve.guide ? curve.guide->Meet(plane) : spine_.PointAt(stretch.edge, length);
  if (!met) throw ZOLNotSupportedError("sweep", "a guide that does not reach as far as the spine");
  return *met;
}

Station Course::Framed(const Stretch& stretch, double length) const {
  const double low = stretch.from / spine_.Length(), high = stretch.to / spine_.Length();
  // Only the ratio is inset; the plane stays at the exact length. On a spine of length 20, length
  // 10 reads the laws at 0.49999999 as the end of the stretch 0 to 10, and at 0.50000001 as the
  // start of the stretch 10 to 20. The outer ends, 0 and 1, are kept exactly.
  const double ratio = std::max(length / spine_.Length(), low > 0 ? low + kRatioInset : 0);
  const ZOLMathPlane plane = spine_.PlaneAt(stretch.edge, length);
  Station station{std::min(ratio, high < 1 ? high - kRatioInset : 1), plane.GetAxis()};
  if (reference_) {
    const ZOLMathPoint onReference = Meet(curves_.front(), stretch, length, plane).point;
    station.referenceNormal =
        LocatingRefusalsOn(curves_.front().body, [&] { return reference_->NormalAt(onReference); });
    const ZOLMathDirection across = TangentIn(plane.GetNormal(), *station.referenceNormal);
    // Only turns the frame about the plane's normal: the origin stays and the third direction is
    // again that normal.
    station.frame = {plane.GetOrigin(), across, Cross(plane.GetNormal(), across)};
  }
  return station;
}

Station Course::At(const Stretch& stretch, double length) const {
  Station station = Framed(stretch, length);
  auto curve = curves_.begin();
  // Advances the iterator at each call, so the calls below must keep the order guides, middle
  // curve, reference curve.
  const auto meetNext = [&] { return Meet(*curve++, stretch, length, station.Plane()); };
  for (int i = 0; i < guideCount_; ++i) station.guides.push_back(meetNext());
  if (hasMiddle_) station.middle = meetNext();
  if (hasReferenceCurve_) station.referenceCurve = meetNext();
  for (const auto& [guide, support, angle] : tangencies_) {
    const ZOLMathPoint onSupport = station.guides[guide - 1].point;
    const ZOLMathDirection normal =
        LocatingRefusalsOn(curves_[guide - 1].body, [&, &support = support] { return support.NormalAt(onSupport); });
    const ZOLMathDirection tangent = TangentIn(station.Normal(), normal);
    // The law is in degrees, and without one the section leaves tangent to the support. With the
    // plane's normal along z and the support's along y the tangent is -x, and an angle of 90 turns
    // it to -y.
    station.tangencies[guide] = station.Turned(tangent, station.ValueOf(angle) * ZOLDegreeToRadian);
  }
  return station;
}

// The whole edge of the spine, not a stretch cut from it, so here the ratio is only inset at the
// spine's own vertices.
Stretch Course::EdgeAt(double ratio) const { return spine_.Edges()[spine_.EdgeAt(ratio * spine_.Length())]; }

Station Course::At(double ratio) const { return At(EdgeAt(ratio), ratio * spine_.Length()); }

ZOLMathAxis Course::FrameAt(double ratio) const { return Framed(EdgeAt(ratio), ratio * spine_.Length()).frame; }

// Read at the middle of the stretch, away from the vertices where two edges of the curve would
// compete for the name.
TopoDS_Edge Course::LeadingEdge(const Stretch& stretch) const {
  return Meet(curves_.front(), stretch, stretch.At(0.5), spine_.PlaneAt(stretch.edge, stretch.At(0.5))).edge;
}

}  // namespace kernel::sweep

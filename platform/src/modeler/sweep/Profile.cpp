/*
 * Prepares the curve that is to be swept: cuts it into section pieces, gives it an axis, and finds
 * the station of the course at which it lies. `StationOn` first asks `PlaceOn` for the point of
 * the first guide that belongs to the profile, then looks for a station through that point. Where
 * the spine does not reach it, `Prolonged` carries the end station on. The axes take their normal
 * on the side to which the course runs, so that the profile's own orientation does not decide the
 * result.
 */
#include "modeler/sweep/Profile.h"

#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <Geom_TrimmedCurve.hxx>

#include "modeler/Measure.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/adapters/Refusal.h"
#include "modeler/kernel/numerics/FitCurve.h"
#include "modeler/sweep/Hinge.h"
#include "modeler/sweep/SpineSweep.h"

namespace kernel::sweep {
namespace {

// Hands the profile through, so that its dimension is checked before `view_` is built from it.
const ZOLBody& Curve(const ZOLBody_var& profile) {
  if (profile->GetDimension() != kCurveDimension) throw LocatedOn({profile}, NoSection("its profile is not a curve"));
  return *profile;
}

constexpr double kResolution = ZOLTolerance::kResolution;

Handle(Geom_BSplineCurve) SplineOf(const BRepAdaptor_Curve& curve) {
  const double first = curve.FirstParameter(), last = curve.LastParameter();
  // Edges with a curve only on a surface, and offset and other curves, are fitted instead of
  // converted. The comparison relies on those two types standing last in the enumeration.
  if (!curve.Is3DCurve() || curve.GetType() >= GeomAbs_OffsetCurve) {
    return FitCurve({.point = [&](double t) { return curve.Value(t); }, .first = first, .last = last}, "sweep");
  }
  double from = 0, to = 0;
  const Handle(Geom_Curve) whole = BRep_Tool::Curve(curve.Edge(), from, to);
  return GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(whole, first, last), Convert_QuasiAngular);
}

Section PieceOf(const TopoDS_Edge& edge) {
  const BRepAdaptor_Curve curve(edge);
  const bool isReversed = edge.Orientation() == TopAbs_REVERSED;
  double from = curve.FirstParameter(), to = curve.LastParameter();
  if (isReversed) std::swap(from, to);
  const ZOLMathPoint start = ToMath(curve.Value(from));

  if (curve.GetType() == GeomAbs_Line) return SegmentSection(start, ToMath(curve.Value(to)));
  if (curve.GetType() == GeomAbs_Circle) {
    const gp_Ax1 axis = curve.Circle().Axis();
    const ZOLMathPoint center = ToMath(axis.Location());
    // For a reversed edge the angle is negative: a range from 0 to 90 degrees starts at the 90
    // degree point and turns back by 90 about the same axis.
    return ArcSection(center, start - center, ToMath(axis.Direction()), to - from);
  }
  const Handle(Geom_BSplineCurve) spline = SplineOf(curve);
  // The spline was made in the direction of the curve, whereas the two forms above already took
  // their ends swapped.
  if (isReversed) spline->Reverse();
  return SectionOf(spline);
}

/// The station at an end of the spine, swung on like those before it until its plane holds the point.
Station Prolonged(const Course& course, bool isAtStart, const ZOLMathPoint& point) {
  constexpr double kStep = 0.01;
  const Stretch& edge = isAtStart ? course.GetSpine().Edges().front() : course.GetSpine().Edges().back();
  Station station = course.At(edge, isAtStart ? edge.from : edge.to);
  const ZOLMathPlane plane = station.Plane();

  // The case of a straight end, whose planes are parallel: the station is pushed along its normal
  // until it holds the point.
  ZOLMathTransformation motion(plane.HeightOf(point) * plane.GetNormal());
  // The second plane is taken a hundredth of the edge further in. On a circular spine with planes
  // square to it, the hinge is the axis of the circle, so the station travels on around it.
  if (const auto hinge = HingeOf(plane, course.GetSpine().PlaneAt(edge.edge, edge.At(isAtStart ? kStep : 1 - kStep)))) {
    const ZOLMathDirection& along = hinge->GetDirection();
    motion = {ArmOf(*hinge, plane.GetOrigin()).GetAngleTo(ArmOf(*hinge, point), along), *hinge};
  }
  station.frame = motion * station.frame;
  // The ratio is not changed, so laws are still read at the end of the spine. Tangents and the
  // other curves' points stay as they were too.
  for (CurvePoint& guide : station.guides) guide.point = motion * guide.point;
  return station;
}

ZOLTopOpInError UnusableAnchors() { return ModelerError<ZOLTopOpInError>("TopOpInSweep_ERR_3010", kUnusableAnchorsId); }

}  // namespace

ZOLMathAxis CarrierAt(const Station& station) {
  const ZOLMathVector span = station.guides.back().point - station.guides.front().point;
  // With one guide, or guides that meet here, the span is zero and gives no direction, so the
  // frame's first one stands in.
  const ZOLMathVector across = span.Norm() > ZOLTolerance::LengthEpsilon ? span : station.frame.GetFirstDirection();
  return {station.guides.front().point, across, Cross(station.Normal(), across)};
}

Profile::Profile(ZOLBody_var body)
    : body_(std::move(body)),
      view_(Curve(body_)),
      planarity_(ZOLRynUtilitiesBody::IsAPlanarWire(body_)),
      center_(ZOLMeasure::Center(body_)) {
  if (HasInfiniteCell(*body_)) throw ZOLNotSupportedError("sweep", "an infinite profile");
}

Shapes Profile::Edges() const {
  Shapes edges;
  for (const WireView::Span& span : view_.Spans()) edges.push_back(span.edge);
  return edges;
}

Sections Profile::Pieces() const {
  Sections pieces;
  for (const WireView::Span& span : view_.Spans()) pieces.push_back(PieceOf(span.edge));
  // A gap that a vertex hides would open when the profile is scaled up.
  for (std::size_t i = 1; i < pieces.size(); ++i) pieces[i].poles.front() = pieces[i - 1].poles.back();
  // Comes after the loop, which never changes the first pole of the first piece. A closed profile
  // of a single piece has its own first pole copied onto its last.
  if (view_.IsClosed()) pieces.back().poles.back() = pieces.front().poles.front();
  return pieces;
}

ZOLMathDirection Profile::NormalNear(const ZOLMathDirection& ahead) const {
  if (planarity_.kind != ZOLWirePlanarity::kPlanar) return ahead;
  const ZOLMathVector& normal = planarity_.plane.GetNormal();
  // Turned only when clearly opposed: if `ahead` lies in the profile's plane, rounding must not
  // decide the side.
  return Dot(normal, ahead) < -ZOLTolerance::LengthEpsilon ? -normal : normal;
}

ZOLMathAxis Profile::OwnAxis(const ZOLMathDirection& ahead) const {
  // An open profile is measured from its start towards its end, a closed one from its centre
  // towards its start, as its two ends coincide.
  const ZOLMathPoint start = view_.PointAt(0), origin = view_.IsClosed() ? center_ : start;
  const ZOLMathDirection across = (view_.IsClosed() ? start : view_.PointAt(view_.Length())) - origin;
  const ZOLMathDirection normal = NormalNear(ahead);
  // Can be parallel when the normal is `ahead` itself, for a profile without a plane of its own;
  // the product would then be zero.
  return {origin, across, across.IsParallel(normal) ? across.GetOrthogonal() : Cross(normal, across)};
}

ZOLMathAxis Profile::AxisOn(const std::array<ZOLMathPoint, 2>& anchors, const Course& course) const {
  const auto& [first, second] = anchors;
  const Spine& spine = course.GetSpine();
  // Falls back on the start of the spine when no station passes through the first anchor.
  const Station station = course.At(spine.LengthThrough(first).value_or(0) / spine.Length());
  // In place means that the first anchor is on the first guide and the second in the station's
  // plane. Then the station gives the normal, and the anchors may lie off the profile's plane.
  const bool isInPlace = station.guides.front().point.DistanceTo(first) <= kResolution &&
                         station.Plane().DistanceTo(second) <= kResolution;
  const bool isOffPlane =
      planarity_.kind == ZOLWirePlanarity::kPlanar &&
      std::max(planarity_.plane.DistanceTo(first), planarity_.plane.DistanceTo(second)) > kResolution;
  const ZOLMathVector up = Cross(isInPlace ? station.Normal() : NormalNear(station.Normal()), second - first);
  // The length of `up` vanishes both for coinciding anchors and for anchors in line with the
  // normal, neither of which fixes an axis.
  if (Finite(up.Norm(), "anchor point") <= kResolution || (isOffPlane && !isInPlace)) throw UnusableAnchors();
  return {first, second - first, up};
}

ZOLMathPoint Profile::PlaceOn(const ZOLBody& guide) const {
  const BRepExtrema_DistShapeShape nearest(ShapeOf(guide), ShapeOf(*body_));
  if (!nearest.IsDone()) return center_;
  if (nearest.Value() <= kResolution) return ToMath(nearest.PointOnShape1(1));
  if (planarity_.kind != ZOLWirePlanarity::kPlanar) return center_;

  // The plane's origin is the centre, so of several crossings the one nearest to the centre is
  // answered.
  const auto pierced = Guide(guide).Meet({center_, planarity_.plane.GetNormal()});
  // A guide that stops short of the profile may well cross its plane somewhere else.
  return pierced && pierced->point.DistanceTo(center_) <= nearest.Value() + view_.Length() ? pierced->point : center_;
}

// Needs at least one guide in the definition, and no more of them than the course has.
Station Profile::StationOn(const Course& course, const ZOLSweepDefinition& definition) const {
  const ZOLMathPoint place = PlaceOn(*definition.guides.First());
  const Spine& spine = course.GetSpine();
  const auto distanceAt = [&](double length) {
    return spine.PointAt(spine.EdgeAt(length), length).point.DistanceTo(place);
  };
  // On a closed spine both ends are equally far, and the margin makes the start win despite
  // rounding.
  const bool isStartNearer = distanceAt(0) <= distanceAt(spine.Length()) + kResolution;
  const double toEnd = distanceAt(isStartNearer ? 0 : spine.Length());
  const std::optional<double> length = spine.LengthThrough(place);
  // The plane of a remote station can hold the place by chance. If the nearer end is 3 away and
  // the station found has its spine point 40 away, it is passed over and the end is prolonged
  // instead.
  if (length && distanceAt(*length) <= toEnd + kResolution) {
    // The end of a closed spine is the same place as its start, and is always read as ratio 0.
    const bool isAtClosure = spine.IsClosed() && *length > spine.Length() - kResolution;
    return course.At(isAtClosure ? 0 : *length / spine.Length());
  }

  Station station = Prolonged(course, isStartNearer, place);
  for (int i = 1; i <= definition.guides.Size(); ++i) {
    CurvePoint& guessed = station.guides[i - 1];
    // Where only the spine was cut short the guides are still there, and better than the guess.
    const auto met = Guide(*definition.guides[i]).Meet({guessed.point, station.Normal()});
    // A crossing further from the guess than the spine's end is from the place is taken for
    // another part of the guide, and the guess stays.
    if (met && met->point.DistanceTo(guessed.point) <= toEnd) guessed = *met;
  }
  return station;
}

}  // namespace kernel::sweep

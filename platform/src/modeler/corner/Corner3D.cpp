/*
 * Builds corners between two elements that need not share a plane. The circle is found as seen
 * along a direction, and LiftedArc then bends it so that it climbs from one contact to the other.
 * ZOLIQBLTopCornerCx2 does both in one operator. ZOLRKN3DCornerOpe splits the work:
 * CreateProjected2DCornerOpe gives an operator for flat arcs, and Create3DCorner lifts the one
 * that is handed back, adding straight companions where the wires had to be prolonged.
 * RunTrimWireOperation chains these parts into one wire and may trim the inputs with it.
 */
#include "modeler/Corner3D.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepExtrema_DistShapeShape.hxx>

#include "modeler/WireQueries.h"
#include "modeler/corner/CornerPlane.h"
#include "modeler/corner/TangentCircles.h"
#include "modeler/kernel/adapters/Arcs.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/FitCurve.h"
#include "modeler/kernel/numerics/WireView.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

using Contact = ZOLTangentCircle::Contact;
using Elements = std::array<ZOLBody_var, 2>;

constexpr double kResolution = ZOLTolerance::kResolution;
/// A corner that climbs less than this is flat.
constexpr double kFlat = kResolution / 1000;
/// Beyond it a cubic would run backwards in its middle.
constexpr double kHighestTension = 3;

/// The cubic from 0 to `rise` on [0, 1] with these slopes at its ends.
double Hermite(double t, double rise, double startSlope, double endSlope) {
  // With a rise of 1 and both slopes 1 this is t itself: at t = 0.25 the terms are 0.15625 and
  // 0.09375. Tensions of 1 therefore turn at an even pace.
  return t * t * (3 - 2 * t) * rise + t * (1 - t) * ((1 - t) * startSlope - t * endSlope);
}

// Angle and height follow two cubics of the same parameter. Seen along the axis the curve stays on
// the circle, while its height leaves and meets the elements at their own slopes.
TopoDS_Edge LiftedArc(const ZOLTangentCircle& circle, int choice, const std::array<double, 2>& tensions) {
  const Contact &start = circle.contacts[0], &end = circle.contacts[1];
  // Reversing the axis for a clockwise arc lets everything below count the turn as
  // counter-clockwise. Heights are measured along the same axis, so they stay consistent.
  const ZOLMathDirection axis = choice == ZOLIQBLTopCorner::kClockwise ? -circle.normal : ZOLMathVector(circle.normal);
  const ZOLMathPlane level(start.point, axis);
  // The contacts may differ in height, so the centre and the end are brought to the level of the
  // start, and `rise` keeps what the projection takes away.
  const ZOLCircleData data{level.Project(circle.center), circle.radius, axis};
  const double turn = TurnBetween(data, start.point, level.Project(end.point)), rise = level.HeightOf(end.point);

  // What the whole arc would climb at the slope of the element. A point has none of its own.
  const auto slopeAt = [&](const Contact& contact) {
    // Taking the rise as its slope makes the curve climb evenly at that end.
    if (contact.tangent == ZOLMathVector()) return rise;
    // The cross product ignores the height of the contact, so this is the direction of the arc
    // within the level plane.
    const ZOLMathDirection ahead = Cross(axis, contact.point - data.center);
    // Climb per unit of level length, times the length of the arc. A quarter turn of radius 2 at a
    // slope of 0.5 gives about 1.57. A tangent that points backwards changes the sign of both
    // products and gives the same result.
    return turn * circle.radius * Dot(contact.tangent, axis) / Dot(contact.tangent, ahead);
  };
  const double first = slopeAt(start), last = slopeAt(end);
  // All three must vanish: ends at equal height can still belong to elements that climb. A flat
  // corner stays a true arc, and the tensions are neither used nor checked.
  if (std::max({std::abs(rise), std::abs(first), std::abs(last)}) <= kFlat) {
    return MakeArc(data, start.point, level.Project(end.point), {basic::Limitation::kTrimmed});
  }

  for (const double tension : tensions) {
    // Written as a negation so that NaN is refused as well.
    if (!(tension > 0 && tension <= kHighestTension)) throw ZOLNotSupportedError("corner", "a tension outside (0, 3]");
  }
  // Both vectors are as long as the radius and lie in the level plane, `y` a quarter turn ahead of
  // `x`, so cosine and sine of the angle trace the circle.
  const ZOLMathVector x = start.point - data.center, y = Cross(axis, x);
  const auto pointAt = [&](double t) {
    // A tension scales the turning and the climbing at its end alike. The direction there stays
    // that of the element, and only how long the curve clings to it changes.
    const double angle = turn * Hermite(t, 1, tensions[0], tensions[1]);
    const double height = Hermite(t, rise, tensions[0] * first, tensions[1] * last);
    return ToPnt(data.center + std::cos(angle) * x + std::sin(angle) * y + height * axis);
  };
  return FitEdge({.point = pointAt}, "corner");
}

ZOLBody_var ReportedCorner(const ZOLGeoFactory_var& factory, const ZOLNTXJournalList_var& journal,
                           const Elements& elements, const ZOLTangentCircle& circle, const TopoDS_Edge& edge) {
  JournalRecorder recorder(journal, {.used = {elements[0], elements[1]}});
  for (const Contact& contact : circle.contacts) recorder.Generated(ShapeOf(*contact.cell), edge);
  return recorder.Finish(MakeBody(factory, edge));
}

TopoDS_Edge SegmentBetween(const ZOLMathPoint& from, const ZOLMathPoint& to) {
  return BRepBuilderAPI_MakeEdge(ToPnt(from), ToPnt(to));
}

std::optional<ZOLMathPlane> PlaneOf(const ZOLMathPoint& origin, const ZOLMathVector& first,
                                    const ZOLMathVector& second) {
  // The cross product grows with both lengths, so the limit does too and the test is on the sine
  // of the angle alone. A zero vector gives no plane either.
  const double least = ZOLTolerance::kAngularResolution * first.Norm() * second.Norm();
  if (Cross(first, second).Norm() <= least) return std::nullopt;
  return ZOLMathPlane(origin, first, second);
}

/// Where two elements are nearest to each other.
struct Approach {
  double gap = 0;                       ///< Between curves; a point always lies in the plane.
  std::optional<ZOLMathPlane> plane{};  ///< Along both tangents, or along one and towards a point.
};

Approach ApproachOf(const ZOLBody_var& first, const ZOLBody_var& second) {
  const BRepExtrema_DistShapeShape search(ShapeOf(*first), ShapeOf(*second), Extrema_ExtFlag_MIN);
  // An empty approach has a gap of 0, so the plane, not the gap, tells whether anything was found.
  if (!search.IsDone() || search.NbSolution() == 0) return {};
  // If several pairs are equally near, the first one decides.
  const ZOLMathPoint a = ToMath(search.PointOnShape1(1)), b = ToMath(search.PointOnShape2(1));
  const auto onFirst = ZOLRynUtilitiesBody::GetTangentOnMultiDomainsWire(first, a);
  const auto onSecond = ZOLRynUtilitiesBody::GetTangentOnMultiDomainsWire(second, b);
  if (onFirst && onSecond) return {search.Value(), PlaneOf(a, onFirst->tangent, onSecond->tangent)};
  // At least one element is a point here. If it touches the other, there is no direction between
  // them to span a plane.
  if (search.Value() <= kResolution) return {};
  // The direction between the elements stands in for the missing tangent. Two points give the same
  // vector twice, which PlaneOf rejects.
  return {0, PlaneOf(a, onFirst ? ZOLMathVector(onFirst->tangent) : b - a,
                     onSecond ? ZOLMathVector(onSecond->tangent) : b - a)};
}

}  // namespace

std::optional<ZOLMathDirection> ZOLIQBLTopCornerCx2::GetReferenceVector() const {
  // A direction that was set wins. Otherwise the plane where the elements are nearest is used, and
  // the plane of the whole problem only if there is none, as for parallel tangents.
  if (direction_) return direction_;
  return Guarded(GetName(), [&]() -> std::optional<ZOLMathDirection> {
    std::optional<ZOLMathPlane> plane = ApproachOf(Problem().elements[0].body, Problem().elements[1].body).plane;
    if (!plane) plane = PlaneOfCorner(Problem());
    return plane ? std::optional(plane->GetNormal()) : std::nullopt;
  });
}

std::vector<ZOLTangentCircle> ZOLIQBLTopCornerCx2::FindCircles() const {
  const std::optional<ZOLMathDirection> direction = GetReferenceVector();
  if (!direction) return {};
  // Only the normal counts, so the plane may pass through the origin; the contacts keep their
  // heights for LiftedArc.
  return FindTangentCircles(Problem(), ZOLMathPlane(ZOLMathPoint(), *direction));
}

ZOLBody_var ZOLIQBLTopCornerCx2::MakeCurve(const Solution& solution, const ZOLNTXJournalList_var& journal) const {
  return ReportedCorner(Factory(), journal, {Problem().elements[0].body, Problem().elements[1].body}, solution.circle,
                        LiftedArc(solution.circle, solution.choice, {1, 1}));
}

ZOLVar<ZOLIQBLTopCornerCx2> ZOLQBLCreateTop3DCorner(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                    const ZOLBody_var& first, const ZOLBody_var& second,
                                                    double radius) {
  // Checked here because GetReferenceVector uses both bodies without a test.
  if (!first || !second) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopCornerCx2>({"Top3DCorner", factory, data},
                                                ZOLCornerProblem{.elements = {{first}, {second}}, .radius = radius});
}

/// Remembers which solution each of its flat arcs stands for.
class ZOLRKN3DCornerOpe::Projected final : public ZOLIQBLTopCorner {
 public:
  Projected(Setting setting, ZOLCornerProblem problem, const ZOLMathDirection& direction)
      : ZOLIQBLTopCorner(std::move(setting), std::move(problem)), direction_(direction) {}

  // Gives null for a body that this operator did not make. The pointer leads into made_ and is
  // valid only as long as the operator lives.
  const Solution* SolutionOf(const ZOLBody_var& arc) const {
    const auto found = made_.find(arc);
    return found == made_.end() ? nullptr : &found->second;
  }

 private:
  std::vector<ZOLTangentCircle> FindCircles() const override {
    // With a support the direction is ignored, and a support without a plane makes `value` throw.
    return FindTangentCircles(
        Problem(), Problem().support ? PlaneOfCorner(Problem()).value() : ZOLMathPlane(ZOLMathPoint(), direction_));
  }

  ZOLBody_var MakeCurve(const Solution& solution, const ZOLNTXJournalList_var& journal) const override {
    const ZOLMathPlane plane(solution.circle.center, solution.circle.normal);
    Solution flat = solution;
    // Only the copy is flattened. The map keeps the solution with its heights, which
    // Create3DCorner needs to lift the arc.
    for (Contact& contact : flat.circle.contacts) contact.point = plane.Project(contact.point);
    const ZOLBody_var arc = ZOLIQBLTopCorner::MakeCurve(flat, journal);
    // The key is the arc as built here, so a body trimmed with it is not found.
    made_.emplace(arc, solution);
    return arc;
  }

  ZOLMathDirection direction_;
  // Mutable because MakeCurve is const and still has to record what it made.
  mutable std::unordered_map<ZOLBody_var, Solution> made_;
};

ZOLRKN3DCornerOpe::ZOLRKN3DCornerOpe(ZOLGeoFactory_var factory, ZOLTopData data)
    : factory_(std::move(factory)), data_(std::move(data)) {}

ZOLRKN3DCornerOpe::~ZOLRKN3DCornerOpe() {
  for (const Prolongation& prolongation : prolongations_) factory_->Remove(prolongation.element);
}

// Adds a straight segment to each wire along its end tangent, up to where the two tangents cross
// as seen along direction_. Every early return leaves prolongations_ empty, and the corner is then
// sought on the wires alone.
void ZOLRKN3DCornerOpe::Prolong() {
  const WireView first(*elements_[0]), second(*elements_[1]);
  // Halves meet in the middle of their wire, and the gap is between their other ends.
  const bool areHalves = first.PointAt(first.Length()).DistanceTo(second.PointAt(0)) <= kResolution;
  // `before` ends where the gap begins and `after` starts where it ends. For two halves that makes
  // the second one `before`.
  const WireView &before = areHalves ? second : first, &after = areHalves ? first : second;
  const WireView::Station end = before.At(before.Length()), start = after.At(0);
  // Where a loop was cut out, a wire ends in a cusp. Its tangent there is noise, and the wires cross anyway.
  constexpr double kStep = 10 * kResolution, kWidestTurn = 0.1;
  // Compares the tangent with the chord over the last short step; more than 0.1 radians between
  // them means a cusp.
  if (end.tangent.GetAngleTo(end.point - before.PointAt(before.Length() - kStep)) > kWidestTurn) return;
  if (start.tangent.GetAngleTo(after.PointAt(kStep) - start.point) > kWidestTurn) return;

  const auto across = [&](const ZOLMathVector& a, const ZOLMathVector& b) { return Dot(Cross(a, b), direction_); };
  const double sine = across(end.tangent, start.tangent);
  // Nearly parallel tangents meet too far away or not at all, and the divisions below would blow
  // up.
  if (std::abs(sine) <= ZOLTolerance::kAngularResolution / 2) return;
  // Solves end + ahead * tangent = start - behind * tangent as seen along direction_. With the end
  // at (0, 0) heading along x and the start at (3, 2) heading along y, ahead is 3 and behind is 2,
  // and they meet at (3, 0).
  const double ahead = across(start.point - end.point, start.tangent) / sine;
  const double behind = across(end.tangent, start.point - end.point) / sine;
  // A crossing at or behind an end lies on the side of the wire, where a prolongation would not
  // reach it.
  if (ahead <= kResolution || behind <= kResolution) return;

  // Runs in the order of elements_, so that entry i of prolongations_ belongs to element i also
  // when the halves were swapped.
  for (const bool isBefore : {!areHalves, areHalves}) {
    const ZOLBody_var element =
        MakeBody(factory_, isBefore ? SegmentBetween(end.point, end.point + ahead * end.tangent)
                                    : SegmentBetween(start.point - behind * start.tangent, start.point));
    // The body covers the segment and the wire, so a circle may touch either. The size is still
    // the index of the current element, as its entry is added only afterwards.
    element->AddDomain(elements_[prolongations_.size()]->GetDomain(1));
    prolongations_.push_back({element, element->GetDomain(1)->GetCell(1), isBefore ? end.point : start.point});
  }
}

ZOLIQBLTopCorner_var ZOLRKN3DCornerOpe::CreateProjected2DCornerOpe(const ZOLBody_var& plane) {
  if (!elements_[0] || !elements_[1]) return nullptr;
  // Done once; a second call would otherwise append another pair of segments and break the
  // indices.
  if (mayProlong_ && prolongations_.empty()) Guarded("corner", [&] { Prolong(); });
  ZOLCornerProblem problem{.elements = {{elements_[0]}, {elements_[1]}}, .radius = radius_, .support = plane};
  for (std::size_t i = 0; i < prolongations_.size(); ++i) problem.elements[i].body = prolongations_[i].element;
  // About the reversed normal a counter-clockwise arc counts as clockwise. With a support plane
  // this direction has no effect.
  const ZOLMathDirection seenAlong = prolongations_.empty() ? ZOLMathVector(direction_) : -direction_;
  // Replaces the previous operator, so Create3DCorner no longer knows the arcs of that one.
  projected_ = ZOLCreateOperator<Projected>({"Projected2DCorner", factory_, data_}, std::move(problem), seenAlong);
  return projected_;
}

ZOLRKN3DCorner ZOLRKN3DCornerOpe::Create3DCorner(const ZOLBody_var& projected) const {
  const auto* solution = projected_ ? static_cast<const Projected&>(*projected_).SolutionOf(projected) : nullptr;
  if (!solution) return {};
  const auto companion = [&](std::size_t i) -> ZOLBody_var {
    const Contact& contact = solution->circle.contacts[i];
    // A companion is needed only where the circle touches the prolonging segment, not the wire
    // itself.
    if (prolongations_.empty() || contact.cell != prolongations_[i].segment) return nullptr;
    const ZOLMathPoint& root = prolongations_[i].root;
    if (root.DistanceTo(contact.point) <= kResolution) return nullptr;
    // The first companion runs from its wire to the corner and the second from the corner to its
    // wire, so all three follow one direction.
    const TopoDS_Edge segment = i == 0 ? SegmentBetween(root, contact.point) : SegmentBetween(contact.point, root);
    return JournalRecorder(data_.GetJournal(), {.used = {elements_[i]}}).Finish(MakeBody(factory_, segment));
  };
  return Guarded("corner", [&] {
    const TopoDS_Edge edge = LiftedArc(solution->circle, solution->choice, tensions_);
    return ZOLRKN3DCorner{ReportedCorner(factory_, data_.GetJournal(), elements_, solution->circle, edge), companion(0),
                          companion(1)};
  });
}

ZOLBody_var ZOLRKNCornerOpe::RunTrimWireOperation(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                  const ZOLRKN3DCorner& corner, const ZOLBody_var& first,
                                                  const ZOLBody_var& second, ZOLRKNCornerTrimMode mode) {
  if (!corner.corner) return nullptr;
  const ZOLBody_var bridge = Guarded("corner trim", [&] {
    const ZOLListPtrZOLBody parts{corner.firstCompanion, corner.corner, corner.secondCompanion};
    Shapes edges;
    for (const ZOLBody_var& part : parts) {
      // Companions may be null. Each part was made from a single edge, so its first span is the
      // whole part.
      if (part) edges.push_back(WireView(*part).Spans().front().edge);
    }
    JournalRecorder recorder(data.GetJournal(), {.changed = parts});
    const std::vector<WireView::Piece> pieces = ChainInOrder(edges, kResolution);
    for (const WireView::Piece& piece : pieces) recorder.Modified(piece.origin, piece.edge);
    return recorder.Finish(MakeWireBody(factory, EdgesOf(pieces)));
  });
  if (mode == ZOLRKNCornerTrimMode::kNone) return bridge;
  const ZOLBody_var trimmed = TrimCornerOnSupport(factory, data, bridge, first, second, mode);
  // Without a trim mode the bridge is the result; here it has served its purpose.
  factory->Remove(bridge);
  return trimmed;
}

std::optional<ZOLMathPlane> ZOLRynUtilitiesCorner::AreInputsLocallyCoplanar(const ZOLBody_var& first,
                                                                            const ZOLBody_var& second) {
  if (!first || !second) return std::nullopt;
  const Approach approach = Guarded("corner", [&] { return ApproachOf(first, second); });
  // Skew curves can have a plane along both tangents and still pass each other, so the gap must
  // close as well.
  return approach.gap <= kResolution ? approach.plane : std::nullopt;
}

std::optional<ZOLMathPlane> ZOLRynUtilitiesCorner::IsInputLocallyPlanar(const ZOLBody_var& wire,
                                                                        const ZOLVertex_var& vertex) {
  if (!wire || !vertex || wire->GetDimension() != kCurveDimension) return std::nullopt;
  return Guarded("corner", [&]() -> std::optional<ZOLMathPlane> {
    // Looks at the first wire only. A vertex that is at no joint, such as an open end, gives no
    // plane, and neither does a smooth joint, whose tangents are parallel.
    for (const WireView::Joint& joint : WireView::AllOf(*wire).front().Joints()) {
      if (joint.leaving.point.DistanceTo(vertex->GetCellPoint()) > kResolution) continue;
      return PlaneOf(joint.leaving.point, joint.arriving.tangent, joint.leaving.tangent);
    }
    return std::nullopt;
  });
}

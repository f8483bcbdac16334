/*
 * Finds the circles that meet the conditions of a planar corner problem and builds arcs from them.
 * Compute takes the candidates of FindCircles, gives each a running direction, sorts and ranks
 * them, and keeps in solutions_ those that IsWanted accepts. The body is built later:
 * GetSolutionBody calls MakeCurve for the solution at current_ and, if a trim mode is set, trims
 * the elements with it. FindCircles and MakeCurve are the steps that derived operators replace.
 * The create functions at the end differ in the elements, the radius and the path, which lists the
 * elements in the order the arc meets them.
 */
#include "modeler/Corner.h"

#include "modeler/CornerServices.h"
#include "modeler/corner/CornerPlane.h"
#include "modeler/corner/TangentCircles.h"
#include "modeler/kernel/adapters/Arcs.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

using Contact = ZOLTangentCircle::Contact;

bool Coincide(const Contact& a, const Contact& b) { return a.point.DistanceTo(b.point) <= ZOLTolerance::kResolution; }

// The tangent is tested too, because a curve that merely pierces the plane also has its contact
// point in it.
bool LiesIn(const Contact& contact, const ZOLMathPlane& plane) {
  return plane.DistanceTo(contact.point) <= ZOLTolerance::kResolution &&
         std::abs(Dot(contact.tangent, plane.GetNormal())) <= ZOLTolerance::kAngularResolution;
}

/// Whether the trimmed arc along `path` runs counter-clockwise about the normal.
bool RunsCounterClockwise(const ZOLTangentCircle& circle, const std::vector<int>& path) {
  // Path entries count from 1 and contacts from 0. The middle entry of {1, 3, 2} is contact 3;
  // with two entries it is the end itself, so the test for a distinct via point fails below.
  const Contact& start = circle.contacts[path.front() - 1];
  const Contact& via = circle.contacts[path[path.size() / 2] - 1];
  const Contact& end = circle.contacts[path.back() - 1];
  // A path of one element starts and ends at the same contact, which leaves no arc to compare, so
  // the direction is fixed.
  if (Coincide(start, end)) return true;

  const ZOLCircleData data{circle.center, circle.radius, circle.normal};
  const double turn = TurnBetween(data, start.point, end.point);
  // The via point lies on the counter-clockwise arc if it is reached before the end. With the end
  // at 270 degrees, a via point at 100 gives true, and one at 300 gives false.
  if (!Coincide(via, start) && !Coincide(via, end)) return TurnBetween(data, start.point, via.point) < turn;
  // Of two half circles, the one that continues the first element.
  if (std::abs(turn - ZOLPI) * circle.radius <= ZOLTolerance::kResolution) return start.side >= 0;
  // Without a via point the shorter arc wins: an end at 90 degrees is reached counter-clockwise,
  // one at 270 clockwise.
  return turn < ZOLPI;
}

/// Rounded, so that noise does not decide between solutions that share a contact.
std::vector<long long> PlacesOf(const ZOLTangentCircle& circle) {
  // The steps are 1e-9 wide. Places 0.5 and 0.5000000001 both become 500000000, so the comparison
  // moves on to the next contact.
  std::vector<long long> places;
  for (const Contact& contact : circle.contacts) places.push_back(std::llround(contact.place * 1e9));
  return places;
}

bool HaveSameSides(const ZOLTangentCircle& a, const ZOLTangentCircle& b) {
  // Reads as many contacts from `b` as `a` has, so both circles must come from the same problem.
  return std::equal(a.contacts.begin(), a.contacts.end(), b.contacts.begin(),
                    [](const Contact& first, const Contact& second) { return first.side == second.side; });
}

// Only the element bodies are checked here. The create functions let a null element pass their
// dimension tests and rely on this check to refuse it.
ZOLIQBLTopCorner_var Create(ZOLIQBLOperatorBase::Setting setting, ZOLCornerProblem problem) {
  const auto isMissing = [](const ZOLCornerProblem::Element& element) { return !element.body; };
  if (std::any_of(problem.elements.begin(), problem.elements.end(), isMissing)) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopCorner>(std::move(setting), std::move(problem));
}

}  // namespace

// MakeCurve passes the angles on only for kAngles. The limitation also matters to Compute, since
// IsWanted drops arcs without length when it is kTrimmed.
void ZOLIQBLTopCorner::SetLimitation(Limitation limitation, double startAngle, double endAngle) {
  Set(limitation_, limitation);
  startAngle_ = startAngle;
  endAngle_ = endAngle;
}

std::vector<ZOLTangentCircle> ZOLIQBLTopCorner::FindCircles() const {
  const std::optional<ZOLMathPlane> plane = PlaneOfCorner(problem_);
  if (!plane) return {};
  std::vector<ZOLTangentCircle> circles = FindTangentCircles(problem_, *plane);
  // A contact may lie off the plane, on an element that only looks tangent when seen along the
  // normal. The 3D operators replace this method and accept such contacts.
  std::erase_if(circles, [&](const ZOLTangentCircle& circle) {
    return !std::all_of(circle.contacts.begin(), circle.contacts.end(), [&](auto& at) { return LiesIn(at, *plane); });
  });
  return circles;
}

// Fills solutions_ and returns no body of its own.
ZOLBody_var ZOLIQBLTopCorner::Compute() {
  // Emptied before the checks below can throw, so that a failed run leaves no solutions of an
  // earlier one.
  solutions_.RemoveAll();
  RewindSolutions();
  if (problem_.radius) PositiveLength(*problem_.radius, "radius");
  for (const ZOLCornerProblem::Element& element : problem_.elements) {
    if (element.body->GetDimension() > kCurveDimension) {
      throw ZOLNotSupportedError("corner", "a surface as an element", element.body);
    }
  }

  std::vector<Solution> all;
  for (const ZOLTangentCircle& circle : FindCircles()) {
    all.push_back({circle, RunsCounterClockwise(circle, problem_.path) ? kCounterClockwise : kClockwise});
  }
  // The ranks below count predecessors, so the order has to be settled first. Circles with equal
  // places are ordered by choice, and full ties keep the order in which they were found.
  std::stable_sort(all.begin(), all.end(), [](const Solution& a, const Solution& b) {
    return std::pair(PlacesOf(a.circle), a.choice) < std::pair(PlacesOf(b.circle), b.choice);
  });
  for (auto solution = all.begin(); solution != all.end(); ++solution) {
    // Each earlier solution with the same choice and sides raises the rank by one, so the third of
    // its kind gains two. This counts all solutions, also those that IsWanted rejects, so a filter
    // does not renumber the rest.
    solution->rank += static_cast<int>(std::count_if(all.begin(), solution, [&](const Solution& earlier) {
      return earlier.choice == solution->choice && HaveSameSides(earlier.circle, solution->circle);
    }));
    if (IsWanted(*solution)) solutions_.Append(*solution);
  }
  return nullptr;
}

bool ZOLIQBLTopCorner::IsWanted(const Solution& solution) const {
  const std::vector<Contact>& contacts = solution.circle.contacts;
  // kFree on either part agrees with everything, so a contact without a side of its own passes
  // whatever is wanted.
  const auto agrees = [](int wanted, int found) { return wanted == kFree || found == kFree || wanted == found; };
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    if (!agrees(orientations_[i], contacts[i].side) || !agrees(sides_[i], contacts[i].side)) return false;
  }
  // A trimmed arc between coinciding contacts would be empty. A path of one element always
  // coincides with itself, hence the test of its size.
  const bool hasNoLength = limitation_ == Limitation::kTrimmed && problem_.path.size() > 1 &&
                           Coincide(contacts[problem_.path.front() - 1], contacts[problem_.path.back() - 1]);
  return !hasNoLength && agrees(choice_, solution.choice);
}

// Elements count from 1, and a number beyond the contacts makes `at` throw. There must be a
// current solution.
ZOLIQBLTopCorner::ElementSigning ZOLIQBLTopCorner::GetSolutionOrientation(int element) const {
  const ZOLTangentCircle& circle = solutions_[current_].circle;
  const Contact& contact = circle.contacts.at(element - 1);
  // The same circle may occur in several solutions that differ in where they touch this element,
  // so circle and side alone would not tell them apart.
  const bool isDuplicate = std::any_of(solutions_.begin(), solutions_.end(), [&](const Solution& other) {
    return IsSameCircle(other.circle, circle) && !Coincide(other.circle.contacts[element - 1], contact);
  });
  return {contact.side, contact.side < 0 ? kNegative : kPositive, isDuplicate};
}

ZOLBody_var ZOLIQBLTopCorner::MakeCurve(const Solution& solution, const ZOLNTXJournalList_var& journal) const {
  const ZOLTangentCircle& circle = solution.circle;
  const Contact& start = circle.contacts[problem_.path.front() - 1];
  const Contact& end = circle.contacts[problem_.path.back() - 1];
  basic::Limitation limitation;
  if (limitation_ == Limitation::kTrimmed) limitation = {basic::Limitation::kTrimmed};
  if (limitation_ == Limitation::kComplement) limitation = {basic::Limitation::kComplement};
  if (limitation_ == Limitation::kAngles) limitation = {basic::Limitation::kAngles, startAngle_, endAngle_};
  // A clockwise arc is built counter-clockwise about the reversed normal. Given angles keep the
  // circle's own normal, as they would otherwise be counted the other way round.
  const bool isTurned = solution.choice == kClockwise && limitation_ != Limitation::kAngles;
  const ZOLCircleData data{circle.center, circle.radius, isTurned ? -circle.normal : ZOLMathVector(circle.normal)};
  const TopoDS_Edge arc = MakeArc(data, start.point, end.point, limitation);

  JournalRecorder::Operands operands;
  for (const ZOLCornerProblem::Element& element : problem_.elements) operands.used.Append(element.body);
  JournalRecorder recorder(journal, operands);
  for (const Contact& contact : circle.contacts) recorder.Generated(ShapeOf(*contact.cell), arc);
  for (const TopoDS_Shape& vertex : SubShapes(arc, TopAbs_VERTEX)) {
    // An end vertex is reported for the contact it lies on. With another limitation than kTrimmed
    // a vertex may lie on neither, and then only the arc is reported.
    for (const Contact* contact : {&start, &end}) {
      if (Distance(vertex, ToPnt(contact->point)) > ZOLTolerance::kResolution) continue;
      recorder.Generated(ShapeOf(*contact->cell), vertex);
    }
  }
  return recorder.Finish(MakeBody(Factory(), arc));
}

ZOLBody_var ZOLIQBLTopCorner::GetSolutionBody(const ZOLNTXJournalList_var& journal) const {
  const ZOLBody_var curve = Guarded(GetName(), [&] { return MakeCurve(solutions_[current_], journal); });
  if (trimMode_ == ZOLRKNCornerTrimMode::kNone) return curve;
  // The supports are the first and last elements of the path, which are those where the arc starts
  // and ends.
  const ZOLBody_var trimmed = ZOLRKNCornerOpe::TrimCornerOnSupport(
      Factory(), Data().WithJournal(journal), curve, problem_.elements[problem_.path.front() - 1].body,
      problem_.elements[problem_.path.back() - 1].body, trimMode_);
  // The arc was only a tool for the trimming, and the trimmed body replaces it.
  Factory()->Remove(curve);
  return trimmed;
}

// Rank 0 accepts any rank, so this is the first stored solution, or null if there is none.
ZOLBody_var ZOLIQBLTopCorner::GetResult() { return ZOLRKNCornerOpe::FindCorrectSolution(*this, 0, Data()); }

ZOLIQBLTopCorner_var ZOLQBLCreateTopCornerBiTgt(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                const ZOLBody_var& first, const ZOLBody_var& second,
                                                const ZOLBody_var& support, double radius) {
  return Create({"TopCornerBiTgt", factory, data},
                {.elements = {{first}, {second}}, .radius = radius, .support = support});
}

ZOLIQBLTopCorner_var ZOLQBLCreateTopCornerTgtByPoint(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                     const ZOLBody_var& first, const ZOLBody_var& second,
                                                     const ZOLBody_var& point, const ZOLBody_var& support) {
  if (point && point->GetDimension() != kPointDimension) return nullptr;
  // The point is the third element but stands in the middle of the path, so the arc runs from the
  // first element through the point to the second.
  return Create({"TopCornerTgtByPoint", factory, data},
                {.elements = {{first}, {second}, {point}}, .support = support, .path = {1, 3, 2}});
}

ZOLIQBLTopCorner_var ZOLQBLCreateTopCornerTriTangent(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                     const ZOLBody_var& first, const ZOLBody_var& second,
                                                     const ZOLBody_var& third, const ZOLBody_var& support) {
  // No radius is given, since three tangencies already determine it.
  return Create({"TopCornerTriTangent", factory, data},
                {.elements = {{first}, {second}, {third}}, .support = support, .path = {1, 2, 3}});
}

ZOLIQBLTopCorner_var ZOLQBLCreateTopCornerTgtCenterOnPt(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                        const ZOLBody_var& touched, const ZOLBody_var& center,
                                                        const ZOLBody_var& support) {
  if (center && center->GetDimension() != kPointDimension) return nullptr;
  // The flag marks the element that gives the centre. It is not on the path, because the circle
  // does not pass through it.
  return Create({"TopCornerTgtCenterOnPt", factory, data},
                {.elements = {{touched}, {center, true}}, .support = support, .path = {1}});
}

ZOLIQBLTopCorner_var ZOLQBLCreateTopCornerTgtCenterOnCrvRad(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                            const ZOLBody_var& centers, const ZOLBody_var& touched,
                                                            const ZOLBody_var& support, double radius) {
  // The centres have to lie on a curve here; with a point, the centre and the radius together
  // would leave no freedom for the tangency.
  if (centers && centers->GetDimension() == kPointDimension) return nullptr;
  return Create({"TopCornerTgtCenterOnCrvRad", factory, data},
                {.elements = {{centers, true}, {touched}}, .radius = radius, .support = support, .path = {2}});
}

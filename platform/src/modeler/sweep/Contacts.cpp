/*
 * Finds sections that touch skins, follows them along a course and builds the swept bodies. A
 * slice cuts a skin with the plane of a station and searches the cut for contacts that meet a
 * condition. From the candidates at each station, branches are traced from the first station to
 * the last, and each one that holds becomes a rule that picks its section at other stations too.
 * Tracing and rules share one cache of candidates, and the rule is finally skinned and, on
 * request, joined with the trimmed skins.
 */
#include "modeler/sweep/Contacts.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <BRepAlgoAPI_Section.hxx>

#include "modeler/Assemble.h"
#include "modeler/Split.h"
#include "modeler/SurfaceQueries.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/numerics/FacePlace.h"
#include "modeler/sweep/Roots.h"
#include "modeler/sweep/SpineSweep.h"

namespace kernel::sweep {
namespace {

/// How far the kernel's cut of a skin may stray from it.
constexpr double kSliceTolerance = 100 * ZOLTolerance::kResolution;
constexpr int kIntervalsOfALine = 64;
// Gives nine stations for each stretch, since both ends are included.
constexpr int kStepsOfAStretch = 8;

/// Points of a section in the frame of its station, where they move little from one station to the next.
using Place = std::array<ZOLMathVector, 3>;

// Start, middle and end of the section stand for the whole of it when candidates are compared.
Place PlaceOf(const Section& section, const ZOLMathAxis& frame) {
  const auto local = [&](double fraction) {
    const ZOLMathVector offset = section.PointAt(fraction) - frame.GetOrigin();
    return ZOLMathVector{Dot(offset, frame.GetFirstDirection()), Dot(offset, frame.GetSecondDirection())};
  };
  return {local(0), local(0.5), local(1)};
}

/// The candidates at each station are only looked for once, whatever the number of branches.
class Candidates {
 public:
  explicit Candidates(CandidateFinder find) : find_(std::move(find)) {}

  const std::vector<Candidate>& At(const Station& station) {
    const auto known = found_.find(station.ratio);
    // The key is the exact ratio. A std::map leaves its entries in place when others are added, so
    // the pointers that Nearest gives out, and the list that FollowBranches walks through, stay
    // valid while further stations are looked up.
    return known != found_.end() ? known->second : found_[station.ratio] = find_(station);
  }

  /// None when no candidate has the signature.
  const Candidate* Nearest(const Station& station, const std::vector<int>& signature, const Place& place) {
    const Candidate* nearest = nullptr;
    double least = std::numeric_limits<double>::infinity();
    for (const Candidate& candidate : At(station)) {
      const Place other = PlaceOf(candidate.section, station.frame);
      const double distance =
          (other[0] - place[0]).Norm() + (other[1] - place[1]).Norm() + (other[2] - place[2]).Norm();
      // Only candidates with the same signature compete, and at equal distance the earlier one
      // stays.
      if (candidate.signature != signature || distance >= least) continue;
      least = distance;
      nearest = &candidate;
    }
    return nearest;
  }

 private:
  CandidateFinder find_;
  std::map<double, std::vector<Candidate>> found_;
};

struct Trail {
  std::vector<int> signature;
  std::map<double, Place> places;  ///< By ratio.
};

std::optional<Trail> Follow(const Candidate& start, const std::vector<Station>& stations, Candidates& candidates) {
  // The first place is filed under 0, so that a rule finds a place at or before any ratio from 0
  // on.
  Trail trail{start.signature, {{0, PlaceOf(start.section, stations.front().frame)}}};
  const Candidate* latest = &start;
  for (std::size_t i = 1; i < stations.size(); ++i) {
    // Compares with the place at the highest ratio so far, so the stations must come in order
    // along the course.
    const Candidate* next = candidates.Nearest(stations[i], trail.signature, trail.places.rbegin()->second);
    if (!next) return std::nullopt;
    const Place place = PlaceOf(next->section, stations[i].frame);
    // A branch that has ended would jump onto another, from which the way does not lead back to it.
    if (candidates.Nearest(stations[i - 1], trail.signature, place) != latest) return std::nullopt;
    trail.places[stations[i].ratio] = place;
    latest = next;
  }
  return trail;
}

SectionRule RuleOf(Trail trail, const std::shared_ptr<Candidates>& candidates) {
  // The rule holds a share in the candidates, which keeps the cache alive after FollowBranches has
  // returned.
  return [trail = std::move(trail), candidates](const Station& station) {
    // The last traced place at or before the station: with places at 0, 0.125 and 0.25, a station
    // at 0.2 is compared with the one at 0.125.
    const Place& before = std::prev(trail.places.upper_bound(station.ratio))->second;
    const Candidate* candidate = candidates->Nearest(station, trail.signature, before);
    if (!candidate) throw ZOLNotSupportedError("sweep", "a line of contact that leaves its surface");
    return Sections{candidate->section};
  };
}

/// The part of a skin that carries on from one end of the section.
ZOLBody_var Beyond(const ZOLBody_var& skin, const SplineShell& splineShell, bool atEnd, const ContactSweep& request) {
  Shapes edges;
  for (const SplineShell::Patch& patch : splineShell.Patches()) edges.push_back(atEnd ? patch.lastU : patch.firstU);
  // A patch may shrink to a point at this end and then has no edge there. If that holds for all
  // patches, no line is left to split the skin along.
  std::erase_if(edges, [](const TopoDS_Shape& edge) { return edge.IsNull(); });
  if (edges.empty()) throw ZOLNotSupportedError("sweep", "trimming a surface that it touches in one point");
  const ZOLBody_var contact = MakeWireBody(request.factory, edges);

  // With the sweep's normal, normal x tangent points back along the section; the skin's normal may be the opposite.
  const SplineShell::Patch& first = splineShell.Patches().front();
  const ZOLMathPoint point = ToMath(SamplePoint(edges.front()));
  const bool facesAlike = Dot(*ZOLRKNGetNormale(skin, point), NearestFacePlace(first.face, point)->normal) > 0;
  // Either turning the skin's normal or going to the other end of the section swaps the side, and
  // both together cancel out. With normals alike the end takes minus and the start plus; with
  // opposite normals it is the reverse.
  const auto side = facesAlike == atEnd ? ZOLHybSelectionMode::kMinus : ZOLHybSelectionMode::kPlus;
  const auto split =
      ZOLQBLCreateTopSplitShell(request.factory, request.data, skin, contact, side, ZOLHybExtrapolationMode::kTangent);
  split->Run();
  // The wire only serves as the tool of the split, so it must stay in the factory until that has
  // run.
  request.factory->Remove(contact);
  return split->GetResult();
}

}  // namespace

SlicedSkin::SlicedSkin(const ZOLBody_var& skin) : body(skin), support(skin, kSliceTolerance) {}

Slice::Slice(const SlicedSkin& skin, const Station& station, const Bnd_Box& reach)
    : skin_(skin.support), plane_(station.Plane()) {
  // The cut is not performed at once because the options below must be set before Build.
  BRepAlgoAPI_Section section(SizedTo(*skin.body, reach), ToPln(plane_), /*PerformNow=*/false);
  section.Approximation(true);
  // Keeps the kernel from changing the skin, which is cut again at other stations.
  section.SetNonDestructive(true);
  section.Build();
  if (!section.IsDone()) throw Failure("sweep", "a surface cannot be cut by the plane of a section");
  for (const TopoDS_Shape& edge : SubShapes(section.Shape(), TopAbs_EDGE)) {
    // This reference only holds until the next edge is added, so it is used within this pass
    // alone. Edges and samples grow together and share their index.
    const SampledEdge& sampled = edges_.emplace_back(TopoDS::Edge(edge), kIntervalsOfALine);
    samples_.emplace_back();
    for (const double parameter : sampled.parameters) samples_.back().push_back(ContactAt(sampled, parameter));
  }
}

// The edge only approximates the cut, so its point is moved onto the line in which the two planes meet.
Contact Slice::ContactAt(const SampledEdge& edge, double parameter) const {
  const ZOLMathPoint rough = plane_.Project(edge.At(parameter).point);
  const ZOLMathPlane tangent = skin_.TangentPlaneNear(rough);
  // The part of the skin's normal that lies in the plane of the section. It is not scaled to
  // length 1: its length is the sine of the angle between the two planes, which therefore must not
  // coincide.
  const ZOLMathVector normal = tangent.GetNormal() - Dot(tangent.GetNormal(), plane_.GetNormal()) * plane_.GetNormal();
  // Dividing by the square of the length removes the height exactly while the point stays in the
  // plane. For a normal of (0, 0.6, 0.8), a plane across z and a height of 0.006, the point moves
  // by 0.006 / 0.36 * 0.6 = 0.01 in y, which lowers it by 0.6 * 0.01 = 0.006.
  return {rough - tangent.HeightOf(rough) / normal.SquareNorm() * normal, normal};
}

// From the neighbours, since the second derivative of an approximated cut is not to be trusted.
Contact Slice::ContactWithBend(const SampledEdge& edge, double parameter) const {
  Contact contact = ContactAt(edge, parameter);
  const double first = edge.parameters.front(), last = edge.parameters.back(), step = edge.parameters[1] - first;
  double height = 0;
  for (const double beside : {std::max(first, parameter - step), std::min(last, parameter + step)}) {
    // Adds up how far the neighbours, one sampling interval away, rise above the tangent. On a
    // circle whose normal points outwards both lie below it, so the sum is negative and the bend
    // convex. At an end of the edge one neighbour is the point itself and adds nothing.
    height += Dot(ContactAt(edge, beside).point - contact.point, contact.normal);
  }
  // A cut that is straight within the tolerance keeps the default bend.
  if (std::abs(height) > Precision::Confusion()) {
    contact.bend = height < 0 ? Contact::Bend::kConvex : Contact::Bend::kConcave;
  }
  return contact;
}

std::vector<Contact> Slice::Find(const Condition& condition) const {
  std::vector<Contact> found;
  for (std::size_t e = 0; e < edges_.size(); ++e) {
    const SampledEdge& edge = edges_[e];
    const auto add = [&](double parameter) {
      const Contact contact = ContactWithBend(edge, parameter);
      const auto isSame = [&](const Contact& other) {
        return other.point.DistanceTo(contact.point) <= ZOLTolerance::kResolution;
      };
      // Two edges that meet share an end, which would otherwise be reported twice.
      if (std::none_of(found.begin(), found.end(), isSame)) found.push_back(contact);
    };
    const auto value = [&](double parameter) { return condition(ContactAt(edge, parameter)); };
    std::vector<Sample> values;
    for (std::size_t i = 0; i < samples_[e].size(); ++i)
      values.push_back({edge.parameters[i], condition(samples_[e][i])});
    for (std::size_t i = 1; i < values.size(); ++i) {
      if (ChangesSign(values[i - 1], values[i])) add(RootBetween(value, values[i - 1], values[i]));
    }
    for (const Sample& end : {values.front(), values.back()}) {
      // A contact at the very end of a cut may show no change of sign, so the ends are also
      // accepted when they meet the condition within the skin tolerance.
      if (std::abs(end.value) <= kSkinTolerance) add(end.at);
    }
  }
  return found;
}

std::vector<Branch> FollowBranches(const Course& course, CandidateFinder find) {
  const auto candidates = std::make_shared<Candidates>(std::move(find));
  std::vector<Station> stations;
  for (const Stretch& stretch : course.Stretches()) {
    for (int i = 0; i <= kStepsOfAStretch; ++i)
      stations.push_back(course.At(stretch, stretch.At(1.0 * i / kStepsOfAStretch)));
  }

  std::vector<Branch> branches;
  for (const Candidate& start : candidates->At(stations.front())) {
    // A candidate that cannot be followed to the last station gives no branch, without an error as
    // long as another one can.
    if (auto trail = Follow(start, stations, *candidates)) {
      branches.push_back({start.signature, RuleOf(std::move(*trail), candidates)});
    }
  }
  const auto hasAny = [&](const Station& station) { return !candidates->At(station).empty(); };
  // No candidate at any station gives an empty list. Candidates that exist but never form a whole
  // branch are an error.
  if (branches.empty() && std::any_of(stations.begin(), stations.end(), hasAny)) {
    throw ZOLNotSupportedError("sweep", "a line of contact that leaves its surface");
  }
  return branches;
}

ZOLBody_var MakeContactSweep(const Course& course, const SectionRule& rule, const ContactSweep& request) {
  JournalRecorder recorder(request.data.GetJournal(), {.used = {request.guide}});
  // Nothing is left out, so the course is a single run, closed if the spine is.
  const SplineShell splineShell =
      Skinner(course, rule, recorder).Make(RunsOutside(course, {}, /*mayClose=*/true).at(0));
  // Fitted through its sections as every sweep is, and checked as one.
  const TopoDS_Shell shell = splineShell.Shell();
  CheckValid(shell, "sweep");
  ZOLBody_var swept = recorder.Finish(MakeBody(request.factory, shell));
  if (!request.skinAtStart && !request.skinAtEnd) return swept;

  ZOLListPtrZOLBody parts;
  if (request.skinAtStart) parts.Append(Beyond(request.skinAtStart, splineShell, /*atEnd=*/false, request));
  if (request.skinAtEnd) parts.Append(Beyond(request.skinAtEnd, splineShell, /*atEnd=*/true, request));
  parts.Append(swept);
  // Empty results must go before the join, which takes all parts that remain.
  parts.RemoveIf([](const ZOLBody_var& part) { return !part; });
  const auto join = ZOLQBLCreateTopAssemble(request.factory, request.data, parts);
  join->Run();
  // The parts, the swept body among them, are only inputs of the join and leave the factory once
  // it has run.
  for (const ZOLBody_var& part : parts) request.factory->Remove(part);
  return join->GetResult();
}

ZOLBody_var WireSkinContactSweep::Compute() {
  // The course and the skin are kept in members because the solutions added below use them after
  // this method has returned.
  const Course& course = course_.emplace(ZOLSweepDefinition{.guides = {operands_.wire}, .spine = operands_.spine});
  skin_.emplace(operands_.skin);
  for (Branch& branch : FollowBranches(course, std::bind_front(&WireSkinContactSweep::CandidatesAt, this))) {
    AddSolution(branch.signature, [this, rule = std::move(branch.rule)](const ZOLTopData& data) {
      return MakeContactSweep(*course_, rule,
                              {.factory = Factory(),
                               .data = data,
                               .guide = operands_.wire,
                               .skinAtEnd = Trims() ? operands_.skin : nullptr});
    });
  }
  // There is no single result: each branch has been added as a solution, with a function that
  // builds its body.
  return nullptr;
}

}  // namespace kernel::sweep

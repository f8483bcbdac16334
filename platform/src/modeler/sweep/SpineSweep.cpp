/*
 * Makes the body of a sweep from a course and a section rule. Compute builds both first, because
 * the choice of runs and the skinner evaluate the same rule. Each run that is kept becomes one
 * shell: its stretches are fitted one by one, neighbours are closed up or mitred, and the faces
 * are then entered in the journal. The queries build a course of their own, so they need no run
 * beforehand.
 */
#include "modeler/sweep/SpineSweep.h"

#include <algorithm>
#include <array>

#include <TopExp.hxx>

#include "modeler/Close.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/sweep/Joints.h"

namespace kernel::sweep {
namespace {

using ZOLRynUtilitiesSweep::GetAreasWithSetback;
using ZOLRynUtilitiesSweep::GetMergedAreas;

/// Whether a point of it lies farther than the resolution from its start. Else its border is a pole in the skin, and
/// a sweep of such sections alone would be a needle thinner than the resolution.
bool HasExtent(const Section& section) {
  // A closed section is back at its start at 1.0, so the fractions in between have to show its
  // extent.
  constexpr std::array kFractions{0.15, 0.4, 0.5, 0.7, 1.0};
  const ZOLMathPoint start = section.PointAt(0);
  return std::any_of(kFractions.begin(), kFractions.end(), [&](double fraction) {
    return section.PointAt(fraction).DistanceTo(start) > ZOLTolerance::kResolution;
  });
}

ZOLListPtrZOLBody OperandsOf(const ZOLSweepDefinition& definition) {
  ZOLListPtrZOLBody operands = definition.guides;
  for (const auto* others : {&definition.middleCurves, &definition.referenceCurves, &definition.profiles}) {
    operands.AppendAll(*others);
  }
  return operands;
}

}  // namespace

// Only builds the error; the caller has to throw it.
ZOLTopOpInError NoSection(std::string_view reason) {
  return ModelerError<ZOLTopOpInError>("TopOpInSweep_ERR_NoSection", 0, {std::string(reason)});
}

Skin Skinner::Fit(const Stretch& stretch) const {
  // Filled in while FitSections asks for sections, so it can be judged only afterwards. One
  // station at which all pieces have extent is enough, which lets a sweep taper to a point.
  bool hasExtent = false;
  const auto sectionAt = [&](double length) {
    Sections sections = rule_(course_.At(stretch, length));
    hasExtent = hasExtent || std::all_of(sections.begin(), sections.end(), HasExtent);
    return sections;
  };
  Skin skin = FitSections(sectionAt, stretch.from, stretch.to);
  if (!hasExtent) throw NoSection("it has no length");
  return skin;
}

SplineShell Skinner::Make(const Run& run, double gap) const {
  std::vector<Skin> skins;
  for (const Stretch& stretch : run.stretches) skins.push_back(Fit(stretch));
  for (std::size_t i = 1; i < skins.size(); ++i) {
    // Small gaps are closed by moving the faces; only what CloseGap turns down is mitred.
    if (!CloseGap(skins[i - 1], skins[i], gap)) Mitre(skins[i - 1], skins[i]);
  }
  // Laws need not come back to their first values, and then a smooth closed spine gives an open surface.
  if (run.isClosed && !CloseGap(skins.back(), skins.front(), gap) &&
      course_.GetSpine().HasCornerAfter(run.stretches.back().edge)) {
    Mitre(skins.back(), skins.front());
  }

  // Faces are added once all joints are settled, because closing and mitring work on the skins of
  // both sides.
  SplineShell splineShell;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    const TopoDS_Edge guide = course_.LeadingEdge(run.stretches[i]);
    const auto& surfaces = skins[i].surfaces;
    for (std::size_t piece = 0; piece < surfaces.size(); ++piece) {
      Explain(splineShell.Add(surfaces[piece], skins[i].error), guide, piece, piece + 1 == surfaces.size());
    }
  }
  return splineShell;
}

void Skinner::Explain(const SplineShell::Patch& patch, const TopoDS_Edge& guide, std::size_t piece,
                      bool isLastPiece) const {
  // Ranks count from 1, and a border between two pieces gets the same rank from both. Of three
  // pieces the first has ranks 1 and 2, the second 2 and 3, and the last ends in the far edge.
  const int rank = static_cast<int>(piece) + 1;
  recorder_.Generated(guide, patch.face);
  recorder_.Generated(guide, patch.firstU, rank);
  recorder_.Generated(guide, patch.lastU, isLastPiece ? kSweepFarEdge : rank + 1);
  recorder_.Generated(guide, patch.firstV, kSweepStartEdge);
  recorder_.Generated(guide, patch.lastV, kSweepEndEdge);
  if (profileEdges_.empty()) return;

  // Relies on one profile edge for each piece, in the same order; at() throws if there are too
  // few.
  const TopoDS_Edge& profile = TopoDS::Edge(profileEdges_.at(piece));
  recorder_.Generated(profile, patch.face);
  recorder_.Generated(profile, patch.firstV);
  recorder_.Generated(profile, patch.lastV);
  // With the orientation taken into account, first and last follow the edge as it is used in the
  // wire, not its bare curve.
  recorder_.Generated(TopExp::FirstVertex(profile, /*CumOri=*/true), patch.firstU);
  recorder_.Generated(TopExp::LastVertex(profile, /*CumOri=*/true), patch.lastU);
}

std::optional<ZOLMathAxis> SpineSweep::ComputeMovingFrame(double ratio) const {
  return AskCourse(Definition(), [&](const Course& course) {
    Asked("ComputeMovingFrame");
    return std::optional(course.FrameAt(std::clamp(Finite(ratio, "ratio"), 0.0, 1.0)));
  });
}

// A station at length 5 on a spine of 20 answers 0.25; a point that no station's plane is found to
// hold answers nothing.
std::optional<double> SpineSweep::ComputeRatio(const ZOLMathPoint& point) const {
  return AskCourse(Definition(), [&](const Course& course) {
    const std::optional<double> length = course.GetSpine().LengthThrough(point);
    return length ? std::optional(*length / course.GetSpine().Length()) : std::nullopt;
  });
}

std::optional<ZOLMathDirection> SpineSweep::GetDefaultReference() const {
  return AskCourse(Definition(), [](const Course& course) { return std::optional(course.GetSpine().MeanNormal()); });
}

std::vector<Run> SpineSweep::ChooseRuns(const Course& course, const SectionRule& rule) {
  const ZOLSweepDefinition& definition = Definition();
  const Spine& spine = course.GetSpine();
  const bool cutsCorners = definition.options.contains(ZOLSweepOption::kCornersAreTwists);
  // When corners are cut and one lies at the seam of a closed spine, no run may pass over that
  // seam.
  const bool mayClose = !(cutsCorners && spine.HasCornerAfter(spine.Edges().size() - 1));

  const ZOLSweepAreas given = AreasBetween(spine, definition.areaLimits);
  // Twists and corners are sought only in what the given limits leave.
  const std::vector<sweep::Run> asked = RunsOutside(course, given, mayClose);
  const ZOLSweepAreas corners = cutsCorners ? FindCorners(spine, asked) : ZOLSweepAreas();
  const ZOLSweepAreas twisted = GetMergedAreas(FindTwists(course, rule, asked), corners);

  // Depends on the order of the enumerators: those after kRefuse leave the twisted areas out.
  const bool leavesOut = definition.twistDetection > ZOLTwistDetection::kRefuse;
  // Areas are in ratios of the spine, so a setback of 2 on a length of 50 becomes 0.04.
  const double setback = Finite(definition.setback, "setback") / spine.Length();
  // Corners that are cut stay out even when twisted areas are not left out.
  const ZOLSweepAreas leftOut = GetMergedAreas(given, leavesOut ? GetAreasWithSetback(setback, twisted) : corners);
  // Stored before the refusal below, so that the areas are already set when it throws.
  SetFoundAreas(twisted, leftOut);

  const bool refuses = definition.options.contains(ZOLSweepOption::kRefuseTwist) ||
                       definition.twistDetection == ZOLTwistDetection::kRefuse;
  // Leaving twists out or allowing them outranks a refusal.
  if (!twisted.empty() && refuses && !leavesOut && !definition.options.contains(ZOLSweepOption::kAllowTwist)) {
    throw ModelerError<ZOLTopOpInError>("TopOpInSweep_ERR_7027", kTwistedSweepId);
  }
  return RunsOutside(course, leftOut, mayClose);
}

ZOLBody_var SpineSweep::Compute() {
  const Course course(Definition());
  const SectionRule rule = MakeRule(course);
  JournalRecorder recorder(Journal(), {.used = OperandsOf(Definition())});
  const Skinner skinner(course, rule, recorder, ProfileEdges());
  // Two neighbours that each stray by the deviation can lie twice as far apart: 0.01 allows a gap
  // of 0.02. The resolution is the least.
  const double gap = std::max(ZOLTolerance::kResolution, 2 * Definition().deviation);

  Shapes shells;
  for (const sweep::Run& run : ChooseRuns(course, rule)) shells.push_back(skinner.Make(run, gap).Shell());
  // A section that lies along the spine, such as a profile that is also a guide, is skinned into faces of no area.
  CheckValid(MakeCompound(shells), "sweep");
  ZOLBody_var swept = recorder.Finish(MakeBody(Factory(), MakeCompound(shells)));
  // Without capping, or without a body, there is nothing to close.
  if (!swept || !Definition().isCapped) return swept;

  const auto close = ZOLQBLCreateCloseOperator(Factory(), Data(), swept);
  close->Run();
  // The open body is the input of the close operator, so it may go only after that has run.
  Factory()->Remove(swept);
  return close->GetResult();
}

}  // namespace kernel::sweep

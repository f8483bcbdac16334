// Lengthening the guide of a cone draft and its angle law, and the planes that will cut the surface back.
#include <algorithm>

#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/JournalWalk.h"
#include "modeler/BasicBodyFactory.h"
#include "modeler/LawExtrapolation.h"
#include "modeler/WireExtrapolation.h"
#include "modeler/WireLengths.h"
#include "shape/Queries.h"
#include "sweep/segment/Job.h"

namespace rkn::sweep::segment {
namespace {

using namespace ZOLRynUtilitiesBody;

// One end of the guide as it is before it is lengthened. The vertex stays the key to that end in
// every later step: the extension is set on it, the length is measured from it and the end plane
// passes through it. `GuideEnds` holds the start first, at ratio 0, then the end, at ratio 1.
struct GuideEnd {
  ZOLVertex_var vertex;
  ZOLMathDirection tangent;
  double extension = 0;
};
using GuideEnds = std::array<GuideEnd, 2>;

/// A straight guide has many planes; one of them is level if the guide is.
bool IsLevel(const ZOLBody_var& guide, const ZOLMathDirection& up) {
  // A straight guide is tested by its direction, as no single plane belongs to it. Any other guide
  // must be planar with a normal along `up`, so one that is not planar counts as climbing.
  if (const std::optional<ZOLMathLine> line = IsALinearCurve(guide)) return line->GetDirection().IsOrthogonal(up);
  const ZOLWirePlanarity planarity = IsAPlanarWire(guide);
  return planarity.kind != ZOLWirePlanarity::kNotPlanar && planarity.plane.GetNormal().IsParallel(up);
}

// The distance to the plane goes before the law. A side with neither counts as 1, so that the
// extension does not vanish for want of a length.
double ReachOf(const Side& side, const ZOLMathPoint& point, double ratio) {
  if (side.plane) return side.plane->GetMathPlane().DistanceTo(point);
  return side.law ? std::abs(side.law->Evaluate(ratio)) : 1;
}

/// A segment leans the farther along the guide, the longer and the flatter it is and the more the guide climbs.
GuideEnd EndOf(const Job& job, const ZOLVertex_var& vertex, double ratio) {
  constexpr double kLeastFactor = 0.01, kFlatnessWithoutAngle = 0.1, kSafety = 4;
  constexpr double kLeanMargin = 0.2, kWideMargin = 0.5;
  const ZOLMathDirection tangent = GetTangent(job.guide, ratio).value_or(ZOLWirePoint()).tangent;
  double climb = std::max(kLeastFactor, std::abs(Dot(tangent, job.direction)));
  if (job.levels.main >= kWideExtrapolation) climb += job.levels.main >= kLeanExtrapolation ? kLeanMargin : kWideMargin;

  // `job.angle` is 90 less the draft angle, so a draft of 5 degrees gives cos 85 = 0.087, and one
  // of 0 degrees falls back on the least factor of 0.01.
  const double flatness =
      job.angle ? std::abs(std::cos(job.angle->Evaluate(ratio) * ZOLDegreeToRadian)) : kFlatnessWithoutAngle;
  const ZOLMathPoint point = vertex->GetCellPoint();
  const double reach = std::max(ReachOf(job.sides[0], point, ratio), ReachOf(job.sides[1], point, ratio));
  // With a tangent that climbs by 0.5, an angle of 60 degrees and a reach of 10, the extension is
  // 0.5 * 4 * 0.5 * 10 = 10. The margin makes it 1.0 * 4 * 0.5 * 10 = 20 at level 8, and 0.7 * 4 *
  // 0.5 * 10 = 14 from level 9.
  return {vertex, tangent, climb * kSafety * std::max(kLeastFactor, flatness) * reach};
}

// Sets `longerGuide` and leaves `guide` alone, because the angle law and the end planes still
// measure from the original ends.
void ExtendWire(Job& job, const GuideEnds& ends) {
  const auto create = [&](const ZOLBody_var& wire) {
    return ZOLQBLCreateWireExtrapolationOp(job.run.Factory(), job.run.Data(), wire);
  };
  const auto extend = [&](const ZOLVar<ZOLIQBLWireExtrapolationOp>& op, std::initializer_list<GuideEnd> where) {
    // Without an operator `longerGuide` keeps its value, and Extrapolate takes a null one as
    // failure.
    if (!op) return;
    for (const GuideEnd& end : where) op->SetExtrapolation(end.vertex, end.extension);
    op->SetMode(ZOLIQBLWireExtrapolationOp::Mode::kAddEdges);
    job.longerGuide = job.run.Temporary(ResultOf(op));
  };
  if (job.levels.main >= kExtrapolateEndsInTurn) {
    extend(create(job.guide), {ends[0]});
    // Starts from the wire that the first call has just stored, so the two calls cannot change
    // places with their arguments as they are.
    extend(create(job.longerGuide), {ends[1]});
  } else {
    extend(create(job.guide), {ends[0], ends[1]});
  }
}

/// The parabola that osculates the law at `at`, as a piece that starts `lead` before it.
ZOLMathFunctionX ParabolaAt(const ZOLLaw& law, double at, double lead) {
  // The coefficients are the Taylor terms f, f' and f''/2, and the substitution moves the piece's
  // own zero to `lead` before `at`. For f = 80, f' = 4, f'' = 2 and a lead of 0.1, the piece
  // starts at 80 - 0.4 + 0.01 = 79.61 and is back at 80 after 0.1.
  return ZOLMathPolynomX({law.Evaluate(at), law.EvaluateFirstDerivative(at), law.EvaluateSecondDerivative(at) / 2})
      .Substituted(-lead, 1);
}

/// Prolongs a law on [0, 1] without a jump in curvature, and lays the whole onto [0, 1] again.
ZOLLaw_var ExtendLawByPolynomials(const ZOLLaw& law, double before, double after) {
  // Breaks of 0, 0.5, 1 with 0.1 before and 0.2 after become -0.1, 0, 0.5, 1, 1.2, and the two
  // pieces become four. There must be one more break than pieces, so both lists grow at both ends.
  std::vector<double> breaks = law.GetParameters();
  breaks.back() = 1;
  breaks.insert(breaks.begin(), -before);
  breaks.push_back(1 + after);
  std::vector<ZOLMathFunctionX> pieces = law.GetPieceFunctions();
  pieces.insert(pieces.begin(), ParabolaAt(law, 0, before));
  pieces.push_back(ParabolaAt(law, 1, 0));
  ZOLLaw_var longer = law.GetFactory()->CreateCompositeLaw(breaks, pieces);
  // In the same example the old start then lies at 0.1 / 1.3 = 0.077, which is also its share of
  // the longer guide.
  longer->Reparameterize(0, 1);
  return longer;
}

void ExtendAngleLaw(Job& job, const GuideEnds& ends) {
  BuildRun& run = job.run;
  const double length = ZOLQBLCreateLengthFromBodyOnWire(run.Factory(), run.Data(), ends[0].vertex, ends[1].vertex,
                                                         job.guide->GetDomain(1))
                            ->GetLength();
  // The law runs over ratios, not lengths: an extension of 14 on a guide of 100 prolongs it by
  // 0.14. Hence the length is that of the guide before it was extended.
  const double before = ends[0].extension / length, after = ends[1].extension / length;
  job.angle =
      run.Temporary(job.levels.main >= kLeanExtrapolation
                        ? ExtendLawByPolynomials(*job.angle, before, after)
                        : ZOLQBLLawUtilities::CreateC2ExtrapolationCompositeLaw(*job.angle, -before, 1 + after));
}

// Takes the creation that the factory reported for the plane's face out of the journal, and
// reports the face as coming from the guide's vertex instead, so that it has one origin only.
void NameByVertex(const ZOLBody_var& plane, const ZOLVertex_var& vertex, const ZOLNTXJournalList_var& journal) {
  const ZOLCell_var face = GetFirstCellFromBody(plane, kSurfaceDimension);
  ForEachItem(journal, ItemType::kCreation, [&](ZOLNTXJournalItem& item, ZOLNTXJournalList& list) {
    if (item.GetConstructedObject() == face) list.RemoveReport(ZOLNTXJournal_var(&item));
  });
  journal->ReportCreation({vertex}, face);
}

/// It holds the draft direction, and is square to the guide as seen along that.
ZOLBody_var PlaneAt(const Job& job, const GuideEnd& end) {
  BuildRun& run = job.run;
  const ZOLMathPoint point = end.vertex->GetCellPoint();
  // Taking away the part along the draft direction leaves a normal square to it. For a tangent
  // (0.6, 0, 0.8) and a direction (0, 0, 1) that is (0.6, 0, 0), and the plane stands upright
  // across the guide.
  const ZOLMathDirection normal = end.tangent - Dot(end.tangent, job.direction) * job.direction;
  const bool isNamed = job.levels.main >= kNamePlanesByVertices && run.Journal();
  // The child journal holds this plane's reports alone, so NameByVertex does not touch those of
  // other steps.
  const ZOLTopData data = isNamed ? run.Data().WithJournal(run.Journal()->CreateChild()) : run.Data();
  ZOLBody_var plane =
      run.Temporary(ZOLIBasicBodyFactory_var(run.Factory())->CreatePlane(data, normal, Dot(normal, point.AsVector())));
  ChangePlaneOrigin(Made(plane), point);
  if (isNamed) NameByVertex(plane, end.vertex, data.GetJournal());
  return plane;
}

/// An edge's angle carries on over the edges that prolong it.
void RemakeAngleLawOnEdges(Job& job) {
  const std::vector<model::DraftLocation>& locations = job.inputs.GetDraftLocations();
  if (locations.empty() || GetHigherDimFromSpec(locations.front().location) != kCurveDimension) return;
  // This law replaces whatever ExtendAngleLaw made, so the inversion has to be asked for again
  // here.
  const bool isInverted = job.levels.main >= kSolutionCodeOnExtrapolation && InvertsAngle(job.inputs);
  job.angle = PrepareDraftAngleLaw(job, job.longerGuide ? job.longerGuide : job.guide, isInverted);
}

void Extrapolate(Job& job, const ZOLQBLWireStatus& wire) {
  // Both ends are worked out first, as they read the angle law over the original guide, which
  // ExtendAngleLaw replaces.
  const GuideEnds ends{EndOf(job, wire.GetFirstVertex(), 0), EndOf(job, wire.GetLastVertex(), 1)};
  const bool isDone = Attempt([&] {
    ExtendWire(job, ends);
    if (job.angle && !IsConstant(job.inputs.GetAngleLaw().type)) ExtendAngleLaw(job, ends);
  });
  // Older levels go on with whatever has been extended.
  if (!job.longerGuide || (!isDone && job.levels.main >= kLeanExtrapolation)) {
    throw InputError("RKNMODELINPUT_ERR_2360");
  }
  // The planes go through the original ends, so what was swept beyond them can be cut off again.
  for (const GuideEnd& end : ends) job.endPlanes.Append(PlaneAt(job, end));
}

}  // namespace

void ExtrapolateGuide(Job& job) {
  if (job.levels.main < kExtrapolateGuide || IsAClosedWire(job.guide)) return;
  const std::optional<ZOLQBLWireStatus> wire = ZOLQBLCreateWireStatus(job.guide->GetDomain(1));
  // From level 9 a level guide is not lengthened, as its segments do not lean along it. The law on
  // edges is still remade, then over the guide itself.
  if (wire && !(job.levels.main >= kLeanExtrapolation && IsLevel(job.guide, job.direction))) Extrapolate(job, *wire);
  RemakeAngleLawOnEdges(job);
}

}  // namespace rkn::sweep::segment

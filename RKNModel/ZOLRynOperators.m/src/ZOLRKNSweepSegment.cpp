// The sweep of a straight segment, which curves, surfaces or a draft direction place in one of seven ways.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "sweep/ShellRelimitation.h"
#include "sweep/SolutionWalk.h"
#include "sweep/TwistedAreas.h"
#include "sweep/segment/Job.h"

namespace rkn::sweep::segment {
namespace {

// Their levels are named in Job.h.
const ZOLSoftwareModification ModifRKNSweepSegmentBuild("ModifRKNSweepSegmentBuild",
                                                        "CCE9E32A-4BAF-11D6-8042-0030F10D773B", 1);
const ZOLSoftwareModification ModifRKNSweepSegmentBuild2("ModifRKNSweepSegmentBuild2",
                                                         "63F4A2FA-4D13-11D6-8042-0030F10D773B", 1);
const ZOLSoftwareModification ModifRKNSweepSegmentBuild3("ModifRKNSweepSegmentBuild3",
                                                         "42AA39F6-6646-11D5-AB3A-001083FF0519", 17);
const ZOLSoftwareModification ModifRKNSweepSegmentBuild4("ModifRKNSweepSegmentBuild4",
                                                         "870F27E0-7C1D-4089-85D0-F875F01EDBAA", 1);

using enum ZOLSweepSegmentSubType;

// Only the level of ModifRKNSweepSegmentBuild3 is kept as a number, to be compared with named
// levels. The other three are reduced to on or off.
Levels RecordLevels(BuildRun& run) {
  run.RecordFlags(
      {ModifRKNSweepSegmentBuild3, ModifRKNSweepSegmentBuild, ModifRKNSweepSegmentBuild2, ModifRKNSweepSegmentBuild4});
  return {.main = run.Level(ModifRKNSweepSegmentBuild3),
          .firstSideIsBelow = run.Level(ModifRKNSweepSegmentBuild) > 0,
          .boundsEndAngles = run.Level(ModifRKNSweepSegmentBuild2) > 0,
          .hasShellTools = run.Level(ModifRKNSweepSegmentBuild4) > 0};
}

/// What a build and a preview have in common.
Job Begin(SweepRun& sweep, const ZOLIRKNSweepSegment& inputs) {
  Job job{sweep, inputs, RecordLevels(sweep.run)};
  // Fills the job that ReportInputs and PrepareGuide work from, and so comes first.
  ReadInputs(job);
  // Added to the run's data before any operator is made from that data.
  AddShellRelimitationModification(sweep.run.Data());
  sweep.OpenReport(ReportInputs(job));
  // Left until the report is open, so that a failure in preparing the guide falls within it.
  PrepareGuide(job);
  return job;
}

void PrepareLaws(Job& job) {
  // A middle curve takes neither an angle nor lengths. MakeOperator makes the same exception when
  // it sets the length laws, so the two must change together.
  if (job.subType == kMiddleCurve) return;
  if (job.IsDraft()) {
    // The draft's law is made from the guide, which is why PrepareGuide has to have run. Two
    // guides get no angle law at all, and MakeOperator then sets none.
    job.angle = PrepareDraftAngleLaw(job, job.guide, InvertsAngle(job.inputs));
  } else if (job.subType != kTwoGuides) {
    job.angle = MakeAngleLaw(job.run, job.inputs.GetAngleLaw(), InvertsAngle(job.inputs));
  }
  const std::array<ZOLSweepLaw, 2> lengths = LengthsOf(job.inputs);
  for (std::size_t i = 0; i < lengths.size(); ++i) job.sides[i].law = MakeLaw(job.run, lengths[i]);

  // Follows the loop, so the length laws of both sides are in place when the limits are prepared.
  if (job.IsDraft()) PrepareDraftLimits(job);
  if (job.IsDraft() && job.IsCone()) ExtrapolateGuide(job);
}

void SetDraft(ZOLIQBLFrFTopologicalSweep& op, const Job& job) {
  op.SetLimitPlanes({job.sides[0].plane, job.sides[1].plane});
  // A cone is swept in the extrapolated guide mode and gets no direction of its own; another draft
  // gets the direction. Both take the reference element made from that direction.
  if (job.IsCone()) {
    op.SetExtrapolatedGuideMode();
  } else {
    op.SetDirection(job.direction);
  }
  op.SetReferenceElement(job.run.Temporary(job.run.Factory()->CreateDirectionGeometry(job.direction, 0)));
}

/// `secondCurves` lasts from one run to the next, and older levels let it grow.
ZOLIQBLFrFTopologicalSweep_var MakeOperator(const Job& job, const ZOLTopData& data, ZOLListPtrZOLBody& secondCurves) {
  // A longer guide, where the job has one, takes the place of the guide and is not added to it.
  ZOLListPtrZOLBody guides{job.longerGuide ? job.longerGuide : job.guide};
  if (job.subType == kTwoGuides) guides.Append(job.secondGuide);
  auto op = Mandatory(ZOLQBLCreateFrFTopologicalSegmentSweep(job.run.Factory(), data, guides));
  job.sweep.SetOperator(op);  // The dialog gets it even if the second curve is refused.
  // A job that checks its skin after the cuts does not refuse twist here, whatever its level.
  // SweepByLaws passes the matching permission from kAllowTwistBeforeCuts on.
  SetCommonOptions(*op, *job.sweep.common,
                   {.spine = job.path.spine,
                    .refusesTwist = job.levels.main >= kRefuseTwist && !job.ChecksSkinAfterCuts(),
                    .givesLayDownTolerance = job.referencePlane && job.levels.main >= kOperatorLaysDown,
                    .givesSmoothing = !job.IsCone()});
  if (job.subType != kMiddleCurve) op->SetLengthLaws({job.sides[0].law, job.sides[1].law});
  if (job.angle) op->SetAngleLaw(job.angle);

  if (job.subType == kReferenceCurve || job.subType == kMiddleCurve) {
    // Below this level the list keeps what earlier runs put in it: the operator of the first run
    // gets the second curve once, that of the second run gets it twice.
    if (job.levels.main >= kFreshCurveLists) secondCurves.RemoveAll();
    secondCurves.Append(RequiredBodyOf(job.inputs.GetCurve(2)));
  }
  if (job.subType == kReferenceCurve) op->SetReferenceCurves(secondCurves);
  if (job.subType == kMiddleCurve) op->SetMiddleCurves(secondCurves);
  if (job.subType == kReferenceSurface) {
    // The plane is preferred where the job has one. Both branches are converted to ZOLGeometry_var
    // because the ?: needs a common type.
    op->SetReferenceElement(job.referencePlane ? ZOLGeometry_var(job.referencePlane)
                                               : ZOLGeometry_var(job.surfaces[0]));
  }
  if (job.IsDraft()) SetDraft(*op, job);
  // Where the guide surface is to close the result, the profile stays open here and
  // CloseWithGuideSurface does the closing after the cuts.
  if (job.inputs.GetBoundaryMode() && !job.ClosesWithGuideSurface()) op->SetClosedProfile();
  return op;
}

ZOLBody_var SweepByLaws(Job& job) {
  PrepareLaws(job);
  // Declared outside the lambda, so that it outlives a single call of MakeOperator.
  ZOLListPtrZOLBody secondCurves;
  ZOLBody_var result = RunWithTwistedAreas(
      job.sweep, {.make = [&](const ZOLTopData& data) { return MakeOperator(job, data, secondCurves); },
                  .allowsTwist = job.ChecksSkinAfterCuts() && job.levels.main >= kAllowTwistBeforeCuts});
  // The cuts come before the closing, which works on the body that they leave. Once a step yields
  // nothing, the later ones are skipped, but the operator is still shown.
  if (result) result = CutToLimits(job, result);
  if (result && job.ClosesWithGuideSurface()) result = CloseWithGuideSurface(job, result);
  job.sweep.ShowOperator(SweepRun::Display::kOperatorAndEndPlanes);
  return result;
}

ZOLIQBLTopSweepWireSkin_var MakeTangencyOperator(const Job& job) {
  BuildRun& run = job.run;
  // Without a spine of its own, the sweep follows the guide.
  const ZOLBody_var spine = job.path.spine ? job.path.spine : job.guide;
  const auto trims = [&](std::size_t surface) {
    // A preview ignores the trim options, so its solutions are listed untrimmed.
    return !job.sweep.IsPreview() && job.inputs.GetTrimOptions()[surface] == ZOLSweepTrimOption::kTrim;
  };
  if (job.subType == kTangencySurface) {
    auto op = Made(ZOLQBLCreateTopSweepWireSkinSegment(run.Factory(), run.Data(), {job.surfaces[0], job.guide, spine}));
    if (trims(0)) op->SetTrim(true);
    return op;
  }
  // Between two surfaces each side has its own trim, so one may be trimmed and the other not.
  const auto op = Made(ZOLQBLCreateTopSweepSkinSkinSegment(run.Factory(), run.Data(), job.surfaces, spine));
  if (trims(0)) op->SetFirstTrim(ZOLIQBLTopSweepSkinSkinSegment::Limitation::kTrimmed);
  if (trims(1)) op->SetSecondTrim(ZOLIQBLTopSweepSkinSkinSegment::Limitation::kTrimmed);
  return op;
}

class ZOLRKNSweepSegment final : public PreviewedSweepType<ZOLIRKNSweepSegment> {
  ZOLBody_var Sweep(SweepRun& sweep, const ZOLIRKNSweepSegment& inputs) override {
    // Comes before Begin, so a subtype that is refused here has had neither its levels recorded
    // nor its report opened.
    Known(inputs.GetSubType());
    Job job = Begin(sweep, inputs);
    if (!IsTangency(job.subType)) return SweepByLaws(job);
    // From one surface every solution of the number is made; between two the first ends the walk.
    if (job.subType == kTangencySurface) {
      return RunForSolution(sweep.run, *MakeTangencyOperator(job), inputs.GetWireSkinSolution(), Walk::kThroughAll);
    }
    return RunForSolution(sweep.run, *MakeTangencyOperator(job), inputs.GetSkinSkinSolution());
  }

  Candidates Preview(SweepRun& sweep, const ZOLIRKNSweepSegment& inputs) override {
    // Only the tangencies have solutions to list. The others return before Begin, so their inputs
    // are not even read.
    if (!IsTangency(inputs.GetSubType())) return {};
    const ZOLIQBLTopSweepWireSkin_var op = MakeTangencyOperator(Begin(sweep, inputs));
    // A run that fails gives an empty list of candidates.
    return Attempt([&] { op->Run(); }) ? ListSolutions(sweep.run, *op) : Candidates();
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNSweepType, ZOLRKNSweepSegment, "RKNSweepSegment");
ZOL_REGISTER_TIE(ZOLIRKNPreviewMultiple, ZOLRKNSweepSegment, "RKNSweepSegment");

}  // namespace rkn::sweep::segment

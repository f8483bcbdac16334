// The blend: a surface between two curves that may continue their supports, and be joined with them once they are cut.
#include "blend/Blend.h"
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "common/MatchedCurves.h"
#include "common/OperatorDiagnosis.h"
#include "modeler/DynTransformation.h"
#include "modeler/JournalTools.h"
#include "object/Settings.h"
#include "shape/Queries.h"

namespace rkn::blend {
namespace {

const ZOLSoftwareModification ModifRKNBlendBuild("ModifRKNBlendBuild", "E925428D-7327-4D61-8634-51D451E5876B", 5);

/// A support is reported once, and as living on if either side trims it.
void ReportSupport(ZOLReportInputs& reported, const Side& side) {
  // Supports are compared as features and not as bodies, since the report is kept by feature.
  const auto isTheSupport = [&](const ZOLReportInput& input) { return input.feature == side.given.support; };
  const auto known = std::find_if(reported.begin(), reported.end(), isTheSupport);
  if (known == reported.end()) {
    reported.Append({side.given.support, side.AsksForTrim() ? kCopy : kNoCopy});
  } else if (side.AsksForTrim()) {
    // The key only ever goes from kNoCopy to kCopy. If the first side does not trim the support
    // and the second does, the entry ends as kCopy. In the opposite order it is kCopy from the
    // start and stays so.
    known->key = kCopy;
  }
}

// Both sides share one report list, which ReportSupport may still change for the first side while
// the second is read.
Side ReadSide(const model::BlendSide& given, int level, ZOLReportInputs& reported) {
  Side side{given, BodyOf(given.curve)};
  // Below this level an infinite line is let through, so features recorded at a lower level keep
  // their behaviour.
  if (level >= kRefuseInfiniteCurve && ZOLRynUtilitiesBody::IsInfinite(side.curve) == kInfiniteLine) {
    throw InputError("RKNMODELINPUT_ERR_8100");
  }
  reported.Append({given.curve, kNoCopy});
  // A support that gives only point continuity and is not trimmed has no influence on the blend.
  // It is neither read nor reported, and the side's support body stays null, which the later steps
  // take to mean that there is none.
  if (given.support && (given.continuity != ZOLBlendContinuity::kPoint || side.AsksForTrim())) {
    side.support = BodyOf(given.support);
    ReportSupport(reported, side);
  }
  return side;
}

ZOLBody_var CopyBodyByIdentityTransformation(BuildRun& run, const ZOLBody_var& body) {
  const auto identity = Made(ZOLQBLCreateDynTransformation(run.Factory(), run.Data(), body));
  identity->SetMode(true);
  identity->SetThirdMode(true);
  return run.Temporary(Mandatory(ResultOf(identity)));
}

// The closing point is settled first for both curves, so a curve that is then laid down on its
// support is already the one that starts there.
void PrepareSides(Job& job) {
  for (Side& side : job.sides)
    side.curve = StartAtClosingPoint(job.run, {side.curve, side.given.curve}, side.given.closingPoint);

  auto& [first, second] = job.sides;
  // The test for null matters: two sides without a support would otherwise compare as equal. Here
  // the bodies are compared, not the features.
  job.trimsOneSupportTwice =
      second.support && second.support == first.support && first.AsksForTrim() && second.AsksForTrim();
  // Below this level the second side gets a copy, so the two cuts work on different bodies. From
  // it on, both sides keep the one body.
  if (job.trimsOneSupportTwice && job.level < kTrimSharedSupportInTurn) {
    second.support = CopyBodyByIdentityTransformation(job.run, second.support);
  }

  for (Side& side : job.sides) {
    // The type is asked of the given feature, so it makes no difference that the body may have
    // been replaced by a copy above.
    if (!side.support || ZOLRynUtilitiesBody::GetGeometryType(side.given.support) != ZOLGeometryType::kSurface)
      continue;
    job.hasBoundedSupport = true;
    // The flag above is set at every level, but the curve is laid down here only below
    // kOperatorLaysDown. From there on it goes to the operator as it is.
    if (job.level >= kOperatorLaysDown) continue;
    side.curve = LayDownWhole(job.run, {{side.curve, side.given.curve}, {side.support, side.given.support}},
                              LayDownToleranceOf(job.run.Feature()), {.noBody = &InternalError900});
  }
}

// Relies on PrepareSides having settled the curves and supports. Curves and supports are passed in
// the same order of sides, with null for a side that has no support.
ZOLBody_var MakeBlend(const Job& job) {
  const auto& [first, second] = job.sides;
  const auto op = Made(ZOLQBLCreateTopBlend(job.run.Factory(), job.run.Data(), {first.curve, second.curve},
                                            {first.support, second.support}));
  const Tolerances tolerances = SetOptions(*op, job);
  const ZOLBody_var surface = job.run.Temporary(ResultOf(op));
  if (job.blend.IsExtremityMode() && IsDiagnosisModeOn()) {
    const auto diagnosis = ZOLNew<ZOLRynBuildDiagnosisDataBlend>();
    diagnosis->SetVertexCurvatureMax({}, 0);
    job.run.Feature()->SetDiagnosisData(diagnosis);
  }
  // A surface that was not made is refused here, before any support is joined to it.
  return JoinTrimmedSupports(job, Made(surface), tolerances);
}

/// One cut deletes what the other keeps.
void CleanJournal(const ZOLNTXJournalList_var& journal, const ZOLBody_var& result) {
  // A blend can do without a journal, and there is then nothing to tidy.
  if (!journal) return;
  ZOLMfJournalToolsBox::RemoveDeletionIfModification(journal);
  journal->Tass();
  ZOLMfJournalToolsBox::CleanUselessOrders(journal, result);
}

void BuildBlend(BuildRun& run) {
  run.RecordFlags({ModifRKNBlendBuild});
  Job job{run, *run.As<ZOLIRKNBlend>(), run.Level(ModifRKNBlendBuild)};
  ZOLReportInputs reported;
  for (const int side : {0, 1}) job.sides[side] = ReadSide(job.blend.GetSides()[side], job.level, reported);
  // Opened only once both sides are read, because the second side may still turn the first one's
  // support into a copy.
  run.OpenReport(reported);
  PrepareSides(job);

  const ZOLBody_var result = MakeBlend(job);
  // Only two trims can contradict each other in the journal, so a single one leaves it as the
  // operators wrote it.
  if (job.level >= kCleanJournal && job.sides[0].AsksForTrim() && job.sides[1].AsksForTrim())
    CleanJournal(run.Journal(), result);
  ZOLRynBaseBuild::StoreRKNProcReport(run.Feature(), result, reported);
  run.StoreConfiguration();
}

class ZOLRKNBlend final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.inactiveTest = InactiveTest::kDestroyed, .onFailure = ShowRefusedOperands},
                    BuildBlend);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNBlend, "RKNBlend");

}  // namespace rkn::blend

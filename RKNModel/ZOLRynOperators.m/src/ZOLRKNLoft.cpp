// The multi-sections surface: a surface or a volume through sections, which may also be a step of a solid.
#include "common/Inputs.h"
#include "common/OperatorDiagnosis.h"
#include "common/OwnLevel.h"
#include "common/PartBody.h"
#include "loft/Loft.h"
#include "modeler/DynTransformation.h"
#include "object/Settings.h"

namespace rkn::loft {
namespace {

// Makes a lofted surface or volume and, when the feature is also a step of a solid, carries the
// result into that solid. BuildLoft gathers everything in one Job: it reads the inputs, opens the
// report on them, prepares the curves, runs the operator and passes the verified result to Store.
// Store writes the loft's own result before StorePartBody combines the solid or starts it. An
// inactive step takes the short way through SkipInactiveStep and runs no operator. The level of
// ModifRKNLoft decides at several points which behavior applies.
void SkipInactiveStep(BuildRun& run, ZOLIShapeFeatureBody& shape) {
  const int level = run.Level(ModifRKNLoft);
  if (!shape.GetBodyIN() && level < kStartBodyWithoutInput) {
    ZOLRynBaseBuild::BuildDestroyedInactiveResult(run.Feature());
  } else if (GetFirstBody(shape.GetBodyIN()) || level >= kStartBodyAfterEmptyInput) {
    PassOnPartBody(shape);
  }
}

// Starts the solid with a copy of the loft, made by an identity transformation. The copy is stored
// under the outgoing result with a report of its own, whose single input is the loft feature.
void StartPartBodyByTransformation(const Job& job, const ZOLBody_var& result) {
  const ZOLISpecObject_var out = job.shape->GetResultOUT();
  ZOLReportInputs inputs;
  ZOLTopData data = job.run.Data().WithoutJournal();
  if (ZOLRynBaseBuild::ZOLRynActiveReport()) {
    inputs.Append({job.run.Feature(), kCopy});
    data.SetJournal(ZOLRynBaseBuild::CreateRKNProcReport(out, inputs));
  }
  // Without the copy the solid is not started, and the surface still stands.
  const auto identity = ZOLQBLCreateDynTransformation(job.run.Factory(), data, result);
  if (!identity) return;
  identity->SetMode(false);
  identity->SetSecondMode(false);
  if (const ZOLBody_var copy = ResultOf(identity)) ZOLRynBaseBuild::StoreRKNProcReport(out, copy, inputs);
}

ZOLDynBooleanType BooleanOf(const Job& job) {
  using namespace ZOLRynUtilitiesServicesPrivate;
  // A loft that asks for neither adding nor removing keeps kNone.
  ZOLDynBooleanType type = ZOLDynBooleanType::kNone;
  if (job.loft.GetBooleanOperation() == ZOLLoftBoolean::kAdd) type = ZOLDynBooleanType::kAdd;
  if (job.loft.GetBooleanOperation() == ZOLLoftBoolean::kRemove) type = ZOLDynBooleanType::kRemove;
  if (job.level >= kHostChoosesBoolean) return GetShapeFeatureInternalBooleanType(*job.shape, type);
  // Below kHostChoosesBoolean the choice is made here: from kSwapInNegativeBody on, an operation
  // inside a negative body is turned round.
  return job.level >= kSwapInNegativeBody && IsShapeFeatureInNegativePartBody(*job.shape) ? Opposite(type) : type;
}

void StorePartBody(const Job& job, const ZOLBody_var& result) {
  const ZOLISpecObject_var input = job.shape->GetBodyIN();
  // Three cases are told apart: an input with a body, an input without one, and no input. The last
  // two start the solid from different levels.
  if (GetFirstBody(input)) {
    CombineWithPartBody(job.run, *job.shape, BooleanOf(job), ZOLRynBaseBuild::ZOLRynActiveReport());
  } else if (job.level >= kStartBodyOnSameCells) {
    StartPartBody(job.run, *job.shape);
  } else if (job.level >= (input ? kStartBodyAfterEmptyInput : kStartBodyWithoutInput)) {
    StartPartBodyByTransformation(job, result);
  } else if (input) {
    // Below the level that accepts it, an input without a body is an error, while a missing input
    // just leaves the solid unstarted.
    throw InternalError2100(input);
  }
}

void Store(Job& job, const ZOLBody_var& result) {
  // The incoming body has to join the list before the store below, which takes the list as its
  // inputs.
  if (job.shape && job.level >= kHostChoosesBoolean && GetFirstBody(job.shape->GetBodyIN())) {
    job.reported.Append({job.shape->GetBodyIN(), kNoCopy});
  }
  ZOLRynBaseBuild::StoreRKNProcReport(job.run.Feature(), result, job.reported);
  if (job.shape) StorePartBody(job, result);
  job.run.StoreConfiguration();
}

void BuildLoft(BuildRun& run) {
  if (IsDiagnosisModeOn()) run.Feature()->ClearDiagnosisData();
  const auto loft = run.As<ZOLIRKNLoft>();
  if (!loft) throw InputError("RKNMODELINPUT_ERR_100");
  const auto shape = run.As<ZOLIShapeFeatureBody>();
  if (shape && run.Feature()->IsInactive()) return SkipInactiveStep(run, *shape);

  run.RecordFlags({ModifRKNLoftTopoTg, ModifRKNLoft});
  Job job{run, *loft, shape, run.Level(ModifRKNLoft)};
  ReadInputs(job);
  run.OpenReport(job.reported);
  PrepareCurves(job);
  Store(job, VerifiedResult(job, *RunOperator(job)));
}

class ZOLRKNLoft final : public BuildWithOwnLevel {
 public:
  long Build() override {
    const ZOLIShapeFeatureBody_var shape(Feature());
    const auto onFailure = [&](const Failure& failure) {
      ShowRefusedOperands(failure);
      // The outgoing result goes too, so a failed step leaves no solid from an earlier build.
      if (shape) DeleteRKNProcReport(shape->GetResultOUT());
    };
    // BuildLoft handles inactivity only for a step, so a loft that is no step has to use the other
    // test.
    const InactiveTest inactiveTest = shape ? InactiveTest::kInSteps : InactiveTest::kDestroyed;
    return RunBuild(Feature(), {.inactiveTest = inactiveTest, .onFailure = onFailure}, BuildLoft);
  }

 private:
  const ZOLSoftwareModification& OwnFlag() const override { return ModifRKNLoft; }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNLoft, "RKNLoft");
ZOL_REGISTER_TIE(ZOLIRKNApplicativeConfiguration, ZOLRKNLoft, "RKNLoft");

}  // namespace rkn::loft

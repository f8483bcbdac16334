// The curve smoothing: a curve without its gaps, kinks and jumps of curvature, on a support or free in space.
#include "common/BuildRoad.h"
#include "common/InputBodies.h"
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "object/Settings.h"
#include "shape/Extensions.h"
#include "smoothing/Steps.h"

namespace rkn {
namespace {

using namespace smoothing;

const ZOLSoftwareModification ModifRKNCurveSmoothBuild("ModifRKNCurveSmoothBuild",
                                                       "00167D66-A37C-11D5-AB41-001083FF0519", 13);

bool IsBridgeOn() {
  // Read once per process, so that all later results carry the same answer.
  static const bool isOn = ZOLGetEnvValue("RKNBridge").has_value();
  return isOn;
}

ZOLReportInputs ReportInputsOf(const ZOLIRKNCurveSmooth& inputs, int level) {
  ZOLReportInputs reported{{inputs.GetCurve()}};
  if (level >= kReportSupport && inputs.GetSupport()) reported.Append({inputs.GetSupport()});
  return reported;
}

// Without a support the curve keeps its own body and the other two fields are null. With one, the
// curve is laid down within the feature's tolerance, and both the original and the laid body are
// returned.
Curve PlaceOnSupport(BuildRun& run, const ZOLIRKNCurveSmooth& inputs, const ZOLBody_var& body) {
  if (!inputs.GetSupport()) return {body, nullptr, nullptr};
  const ZOLBody_var support = RequiredBodyOf(inputs.GetSupport());
  const auto layDown = Mandatory(ZOLQBLCreateLayDownOperator(run.Factory(), run.Data(), body, support));
  layDown->SetTolerance(LayDownToleranceOf(run.Feature()));
  const ZOLBody_var laid = run.Temporary(ResultOf(layDown));
  // A curve that is laid down in part still gives a body, so the status must be tested as well as
  // the result.
  if (!laid || layDown->GetStatus() == ZOLLayDownDiagnostic::kPartlyLaidDown) {
    throw OffSupportError(inputs.GetCurve(), inputs.GetSupport());
  }
  return {body, support, laid};
}

void StoreResult(BuildRun& run, const ZOLIRKNCurveSmooth& inputs, const ZOLBody_var& result, int level) {
  // The report is covered from kCoverReport on, except that from kNoCoverOnSupport on a curve with
  // a support is left out. A free curve is still covered at those later levels.
  if (level >= kCoverReport && !(level >= kNoCoverOnSupport && inputs.GetSupport())) {
    ZOLRynBaseBuild::SetRKNProcReportCover(run.Feature());
  }
  if (level < kAlwaysStoreReport) return run.StoreResult(result);
  // The inputs are listed by the same function and level as when the report was opened, so the two
  // lists agree. The bridge mark goes on the stored report and so must come after this call.
  ZOLRynBaseBuild::StoreRKNProcReport(run.Feature(), result, ReportInputsOf(inputs, level));
  run.Feature()->GetStoredReport()->isBridge = IsBridgeOn();
}

/// What the build and the preview share. It stores its result unchecked: a preview shows one that would fail the
/// check, while a build that fails it keeps its last result.
Smoothed Compute(BuildRun& run) {
  const auto inputs = Mandatory(run.As<ZOLIRKNCurveSmooth>());
  const ZOLBody_var body = RequiredBodyOf(inputs->GetCurve());
  run.RecordFlags({ModifRKNCurveSmoothBuild});
  const int level = run.Level(ModifRKNCurveSmoothBuild);
  run.OpenReport(ReportInputsOf(*inputs, level));
  const Curve curve = PlaceOnSupport(run, *inputs, body);

  const auto cleaner = Mandatory(ZOLQBLCreateTopCleanCrvOperator(run.Factory(), run.Data(), curve.ToSmooth()));
  SetOptions(*cleaner, *inputs, curve, level);
  // The kept cells are read from the placed curve, so this follows PlaceOnSupport, and they must
  // be set before the cleaner is asked for its result.
  const ZOLListPtrZOLCell keptCells = ReadKeptCells(*inputs, curve, run.Journal());
  cleaner->SetKeptCells(keptCells);
  if (!run.Temporary(ResultOf(cleaner))) throw InternalError("RKNMODELINTERNAL_ERR_5202");

  StoreResult(run, *inputs, cleaner->GetResult(), level);
  if (IsDiagnosisModeOn()) ShowVertices(run, *cleaner, curve);
  // The cleaner and the kept cells are handed back because the build still needs them for its
  // smoothness check.
  return {cleaner, keptCells};
}

class ZOLRKNCurveSmooth final : public ZOLRynBaseBuild, public ZOLIBuild, public ZOLIRKNPreview {
 public:
  long Build() override {
    return RunBuild(Feature(), {}, [](BuildRun& run) {
      const Smoothed smoothed = Compute(run);
      // The check runs after the result is stored. If it throws, the configuration is not stored.
      CheckSmoothness(run, smoothed, run.Level(ModifRKNCurveSmoothBuild));
      run.StoreConfiguration();
    });
  }

  void ComputePreview(ZOLBody_var& body) override {
    BuildRun run(Feature());
    // The body is assigned once Compute has succeeded, so a failure leaves the caller's body as it
    // was. The report that Compute may have opened is then discarded.
    if (!Attempt([&] { body = Compute(run).cleaner->GetResult(); })) run.DiscardReport();
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNCurveSmooth, "RKNCurveSmooth");
ZOL_REGISTER_TIE(ZOLIRKNPreview, ZOLRKNCurveSmooth, "RKNCurveSmooth");

}  // namespace rkn

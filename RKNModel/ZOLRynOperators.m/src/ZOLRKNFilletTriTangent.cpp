// The fillet that touches three surfaces, and takes the place of the third.
#include "common/ForcedReport.h"
#include "common/Inputs.h"
#include "common/OperatorDiagnosis.h"
#include "fillet/FilletType.h"
#include "modeler/BodyQueries.h"

namespace rkn {
namespace {

// Computes a fillet that touches three supports and removes the third. ReadRibbon checks the
// supports, opens the report and describes the fillet as a ribbon, and Compute runs the modeler's
// operator on it, refuses an infinite result and stores the body. The report has to be open before
// the operator runs, so ReadRibbon must come first, and it can be dropped only once the result is
// there.
const ZOLSoftwareModification ModifRKNFilletTriTangentBuild("ModifRKNFilletTriTangentBuild",
                                                            "EA170E1C-66A2-4761-B3FE-3BDAFDF89A71", 2);
enum TriTangentLevel { kRefuseInfiniteResult = 1, kNewerAlgorithm = 2 };

/// Opens the report too, which is written even if the host does not want it stored.
ZOLDynRemoveFaceFilletRibbon ReadRibbon(BuildRun& run, const ZOLIRKNFilletTriTangent& inputs) {
  const ZOLISpecObject_var first = Mandatory(inputs.GetFirstSupport()), second = Mandatory(inputs.GetSecondSupport());
  const ZOLISpecObject_var removed = Mandatory(inputs.GetFaceToRemove());
  // All three pairs are compared, so the same element cannot serve as two of the supports.
  if (first == second || first == removed || second == removed) throw InternalError("RKNMODELINPUT_ERR_10000");
  const std::vector<ZOLFilletSupport> supports = fillet::ReadSupports({{first, inputs.GetFirstOrientation()},
                                                                       {second, inputs.GetSecondOrientation()},
                                                                       {removed, inputs.GetThirdOrientation()}});
  ZOLReportInputs reported = fillet::ReportSupports(first, second, inputs.GetTrimMode());
  // The removed support is reported in every case, whereas the trimming mode has a say in how the
  // other two are.
  reported.Append({removed, kNoCopy});
  run.ForceReport(reported);

  // The order is the one in which ReadSupports was given them. The face to remove has to be the
  // third, and swapping the entries would remove another support.
  ZOLDynRemoveFaceFilletRibbon ribbon(supports[0], supports[1], supports[2]);
  fillet::SetTrimming(ribbon, inputs.GetTrimMode());
  fillet::SetEnds(ribbon, inputs.GetRibbonRelimitation());
  return ribbon;
}

class ZOLRKNFilletTriTangent final : public fillet::FilletType {
  void Compute(BuildRun& run, ZOLBody_var& body) override {
    run.RecordFlags({ModifRKNFilletTriTangentBuild});
    const int level = run.Level(ModifRKNFilletTriTangentBuild);
    const ZOLDynRemoveFaceFilletRibbon ribbon = ReadRibbon(run, *run.As<ZOLIRKNFilletTriTangent>());

    // If no operator is created, the body stays as the caller passed it in.
    if (const auto op = ZOLQBLCreateDynAdvancedFillet(run.Factory(), run.Data())) {
      if (level >= kNewerAlgorithm) op->SetModeOption(true);
      op->AppendRemoveFaceRibbon(ribbon);
      body = ResultOf(op);
    }
    // The check stands before the report is dropped and the body stored, so a refused result does
    // not reach the feature. At level 0 an infinite result is let through.
    if (level >= kRefuseInfiniteResult && ZOLRynUtilitiesBody::IsInfiniteBody(body)) {
      throw InternalError("RKNMODELINTERNAL_ERR_1250");
    }
    DiscardUnwantedReport(run);
    run.Store(body);
  }

  /// Only the place of the first diagnosis is shown.
  void ShowRefusal(BuildRun& run, const ZOLTopOpInError& error) override {
    // An error may carry no diagnosis, and taking the front of an empty list would be undefined.
    if (error.GetDiagnosisList().empty()) return;
    ShowLocation(run, error.GetDiagnosisList().front(), ZOLNew<ZOLRynBuildDiagnosisData>());
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNFilletType, ZOLRKNFilletTriTangent, "RKNFilletTriTangent");

}  // namespace rkn

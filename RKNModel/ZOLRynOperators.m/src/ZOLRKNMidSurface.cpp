// The mid-surface of a thin volume: from pairs of faces, from faces to offset, or found automatically.
#include <cmath>
#include <optional>

#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/OperatorDiagnosis.h"
#include "modeler/MidSurface.h"
#include "shape/features/MidSurface.h"

namespace rkn {
namespace {

using ZOLRynUtilitiesMidSurface::GetMidSurfaceFacePairs;
using ZOLRynUtilitiesMidSurface::GetMidSurfaceFacesToOffset;

/// What the advanced operator is given. It is all read before the operator is made, so that an input at fault is
/// named even when there is no operator.
struct ChosenFaces {
  ZOLMidSurfaceMode mode;
  // Zero is only the default: BuildMidSurface requires a stored value in both modes that end up
  // here.
  double value = 0;
  /// Of pairs, the i-th of each list; otherwise the first list holds the faces to offset.
  ZOLListPtrZOLCell faces{}, opposite{};
  // Read only for faces to offset; for pairs it keeps its default and is not looked at.
  ZOLMidSurfaceFaceMode faceMode{};
  // Filled only for kByOffset, where it is passed on in place of option and thickness.
  double offset = 0;
  /// The operator counts its options from 1. An unknown face mode is the first of them, without a thickness.
  int option = ZOLIQBLMidSurfaceAdvancedOperator::kHalfOfThickness;
  double thickness = 0;
};

// Turns the feature's inputs into plain values for FromChosenFaces. Each mode requires only its
// own inputs, so a thickness missing in kByOffset mode is no error.
ChosenFaces ReadChosenFaces(const ZOLIRKNMidSurface& inputs, double value) {
  ChosenFaces chosen{.mode = inputs.GetMode(), .value = value};
  if (chosen.mode == ZOLMidSurfaceMode::kFacePairs) {
    auto [offset, opposite] = *Mandatory(GetMidSurfaceFacePairs(inputs));
    // The swap exchanges the two whole lists, so the i-th faces still form a pair and only their
    // roles change.
    if (inputs.GetOffsetSelectedFaceMode()) std::swap(offset, opposite);
    chosen.faces = std::move(offset);
    chosen.opposite = std::move(opposite);
  } else if (chosen.mode == ZOLMidSurfaceMode::kFacesToOffset) {
    chosen.faces = *Mandatory(GetMidSurfaceFacesToOffset(inputs));
    chosen.faceMode = inputs.GetFaceMode();
    if (chosen.faceMode == ZOLMidSurfaceFaceMode::kByOffset) {
      chosen.offset = Mandatory(inputs.GetOffsetValue())->GetStoredValue();
    } else if (chosen.faceMode == ZOLMidSurfaceFaceMode::kByThickness) {
      // The feature counts its options from 0: its option 0 is passed as 1, its option 2 as 3.
      chosen.option = inputs.GetFaceOption() + 1;
      chosen.thickness = Mandatory(inputs.GetThickness())->GetStoredValue();
    }
  } else {
    // The automatic mode would end here as well; BuildMidSurface does not call this function for
    // it.
    throw InternalError1100();
  }
  return chosen;
}

ZOLBody_var FromChosenFaces(BuildRun& run, const ChosenFaces& chosen, const ZOLBody_var& body,
                            const ZOLBody_var& reference) {
  const auto op = Made(ZOLQBLCreateMidSurfaceAdvancedOperator(run.Factory(), run.Data(), body));
  if (chosen.mode == ZOLMidSurfaceMode::kFacePairs) {
    // The lists count from 1. The loop runs to the size of the first list, so the second must be
    // as long.
    for (int i = 1; i <= chosen.faces.Size(); ++i) op->AddFacePair(chosen.faces[i], chosen.opposite[i]);
  } else if (chosen.faceMode == ZOLMidSurfaceFaceMode::kByOffset) {
    op->SetFacesToOffset(chosen.faces, chosen.offset);
  } else {
    op->SetFacesToOffsetWithOption(chosen.faces, chosen.option, chosen.thickness);
  }
  op->SetValue(chosen.value);
  // The reference is optional, and the operator hears of it only when there is one.
  if (reference) op->SetReferenceBody(reference);
  return ResultOf(op);
}

/// 0 leaves it to the operator.
double ReadThickness(BuildRun& run, const ZOLIRKNMidSurface& inputs, const ZOLBody_var& body) {
  // A given thickness must be present and is used as stored. An analysed one is measured on the
  // body. In other modes, or without an analyser, the answer is 0.
  const ZOLMidSurfaceThicknessMode mode = inputs.GetThicknessMode();
  if (mode == ZOLMidSurfaceThicknessMode::kGiven) return Mandatory(inputs.GetThickness())->GetStoredValue();
  if (mode != ZOLMidSurfaceThicknessMode::kAnalysed) return 0;
  const auto analyser = ZOLQBLCreateGlobalThicknessAnalyserOpe(run.Data(), body);
  if (!analyser) return 0;
  analyser->Run();
  // Rounded up to a whole number: a measured 2.1 gives 3, while 2.0 stays 2.
  return std::ceil(analyser->GetThickness());
}

ZOLBody_var Automatically(BuildRun& run, const ZOLIRKNMidSurface& inputs, const ZOLBody_var& body) {
  // Read before the operator is made, so a missing thickness is reported first.
  const double thickness = ReadThickness(run, inputs, body);
  const auto op = Made(ZOLQBLCreateAutoMidSurfaceOperator(run.Factory(), run.Data(), body));
  op->SetThickness(thickness);
  ZOLBody_var result = ResultOf(op);
  // The status is asked only after the result has been fetched. Without the defect bit the result
  // is returned as it is.
  if (!(op->GetStatus() & ZOLIQBLAutoMidSurfaceOpe::kCouplingDefect)) return result;
  // The coupling mode decides what a defect means: with it off the build fails, with it on the
  // surface is kept and a warning given.
  if (!inputs.GetCouplingWarningMode()) {
    const auto data = ZOLNew<ZOLRynBuildDiagnosisDataCoupling>();
    // The result travels with the diagnosis data, because the throw below keeps it from being
    // stored on the feature.
    data->result = result;
    run.Feature()->SetDiagnosisData(data);
    throw InternalError("RKNMODELINTERNAL_ERR_6005");
  }
  run.Warn(Warning("RKNMODELINTERNAL_WARNING_006"));
  return result;
}

// Resolves the inputs, then takes one of two roads: the chosen faces go to the advanced operator,
// the automatic mode to its own. The report is opened between reading the chosen faces and making
// either operator, so faults in those inputs come up before there is a report.
void BuildMidSurface(BuildRun& run) {
  const auto inputs = run.As<ZOLIRKNMidSurface>();
  const bool isAutomatic = inputs->GetMode() == ZOLMidSurfaceMode::kAutomatic;
  const ZOLISpecObject_var element = Mandatory(inputs->GetElement());
  // The automatic mode has no use for this value, so only the other modes insist on it.
  const double value = isAutomatic ? 0 : Mandatory(inputs->GetValue())->GetStoredValue();
  const ZOLISpecObject_var reference = inputs->GetReferenceElement();
  const auto [body, reported] = GetBodyFromSpec(element);
  if (!body) throw Naming(InternalError1100(), element);
  const std::optional<ChosenFaces> chosen = isAutomatic ? std::nullopt : std::optional(ReadChosenFaces(*inputs, value));
  const ZOLBody_var referenceBody = GetFirstBody(reference);
  // No reference at all is fine, but one that is given and has no body is an error that names it.
  if (reference && !referenceBody) throw Naming(InternalError1100(), reference);

  ZOLReportInputs reportInputs{{reported, kNoCopy}};
  if (reference) reportInputs.Append({reference, kNoCopy});
  run.OpenReport(reportInputs);
  run.Store(Made(chosen ? FromChosenFaces(run, *chosen, body, referenceBody) : Automatically(run, *inputs, body)));
}

class ZOLRKNMidSurface final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    const BuildPolicy policy{
        .resetCache = ResetCache::kUnlessReportError, .checkAttributeMapping = false, .onFailure = ShowRefusedOperands};
    return RunBuild(Feature(), policy, BuildMidSurface);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNMidSurface, "RKNMidSurface");

}  // namespace rkn

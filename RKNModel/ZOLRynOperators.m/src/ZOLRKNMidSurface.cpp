// The mid-surface of a thin volume: from pairs of faces, from faces to offset, or found automatically.
#include <cmath>

#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/OperatorDiagnosis.h"
#include "modeler/MidSurface.h"
#include "shape/features/MidSurface.h"

namespace rkn {
namespace {

using ZOLRynUtilitiesMidSurface::GetMidSurfaceFacePairs;
using ZOLRynUtilitiesMidSurface::GetMidSurfaceFacesToOffset;

void AddFacePairs(ZOLIQBLMidSurfaceAdvancedOperator& op, const ZOLIRKNMidSurface& inputs) {
  auto [offset, opposite] = *Mandatory(GetMidSurfaceFacePairs(inputs));
  if (inputs.GetOffsetSelectedFaceMode()) std::swap(offset, opposite);
  for (int i = 1; i <= offset.Size(); ++i) op.AddFacePair(offset[i], opposite[i]);
}

/// The operator counts its options from 1. An unknown face mode is the first of them, without a thickness.
void SetFacesToOffset(ZOLIQBLMidSurfaceAdvancedOperator& op, const ZOLIRKNMidSurface& inputs) {
  const ZOLListPtrZOLCell faces = *Mandatory(GetMidSurfaceFacesToOffset(inputs));
  if (inputs.GetFaceMode() == ZOLMidSurfaceFaceMode::kByOffset) {
    op.SetFacesToOffset(faces, Mandatory(inputs.GetOffsetValue())->GetStoredValue());
  } else if (inputs.GetFaceMode() == ZOLMidSurfaceFaceMode::kByThickness) {
    op.SetFacesToOffsetWithOption(faces, inputs.GetFaceOption() + 1,
                                  Mandatory(inputs.GetThickness())->GetStoredValue());
  } else {
    constexpr double kThicknessOfEachWall = 0;
    op.SetFacesToOffsetWithOption(faces, ZOLIQBLMidSurfaceAdvancedOperator::kHalfOfThickness, kThicknessOfEachWall);
  }
}

ZOLBody_var FromChosenFaces(BuildRun& run, const ZOLIRKNMidSurface& inputs, const ZOLBody_var& body) {
  const double value = Mandatory(inputs.GetValue())->GetStoredValue();
  const auto op = Made(ZOLQBLCreateMidSurfaceAdvancedOperator(run.Factory(), run.Data(), body));
  if (inputs.GetMode() == ZOLMidSurfaceMode::kFacePairs) {
    AddFacePairs(*op, inputs);
  } else if (inputs.GetMode() == ZOLMidSurfaceMode::kFacesToOffset) {
    SetFacesToOffset(*op, inputs);
  } else {
    throw InternalError1100();
  }
  op->SetValue(value);
  if (const ZOLBody_var reference = GetFirstBody(inputs.GetReferenceElement())) op->SetReferenceBody(reference);
  return ResultOf(op);
}

/// 0 leaves it to the operator.
double ReadThickness(BuildRun& run, const ZOLIRKNMidSurface& inputs, const ZOLBody_var& body) {
  const ZOLMidSurfaceThicknessMode mode = inputs.GetThicknessMode();
  if (mode == ZOLMidSurfaceThicknessMode::kGiven) return Mandatory(inputs.GetThickness())->GetStoredValue();
  if (mode != ZOLMidSurfaceThicknessMode::kAnalysed) return 0;
  const auto analyser = ZOLQBLCreateGlobalThicknessAnalyserOpe(run.Data(), body);
  if (!analyser) return 0;
  analyser->Run();
  return std::ceil(analyser->GetThickness());
}

ZOLBody_var Automatically(BuildRun& run, const ZOLIRKNMidSurface& inputs, const ZOLBody_var& body) {
  const double thickness = ReadThickness(run, inputs, body);
  const auto op = Made(ZOLQBLCreateAutoMidSurfaceOperator(run.Factory(), run.Data(), body));
  op->SetThickness(thickness);
  ZOLBody_var result = ResultOf(op);
  if (!(op->GetStatus() & ZOLIQBLAutoMidSurfaceOpe::kCouplingDefect)) return result;
  if (!inputs.GetCouplingWarningMode()) {
    const auto data = ZOLNew<ZOLRynBuildDiagnosisDataCoupling>();
    data->result = result;
    run.Feature()->SetDiagnosisData(data);
    throw InternalError("RKNMODELINTERNAL_ERR_6005");
  }
  run.Warn(Warning("RKNMODELINTERNAL_WARNING_006"));
  return result;
}

void BuildMidSurface(BuildRun& run) {
  const auto inputs = run.As<ZOLIRKNMidSurface>();
  const auto [body, reported] = GetBodyFromSpec(Mandatory(inputs->GetElement()));
  const ZOLISpecObject_var reference = inputs->GetReferenceElement();
  if (!body || (reference && !GetFirstBody(reference))) throw InternalError1100();

  ZOLReportInputs reportInputs{{reported, kNoCopy}};
  if (reference) reportInputs.Append({reference, kNoCopy});
  run.OpenReport(reportInputs);
  const bool isAutomatic = inputs->GetMode() == ZOLMidSurfaceMode::kAutomatic;
  run.Store(Made(isAutomatic ? Automatically(run, *inputs, body) : FromChosenFaces(run, *inputs, body)));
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

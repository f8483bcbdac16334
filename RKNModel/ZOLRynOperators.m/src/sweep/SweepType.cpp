/*
 * Wraps one sweep computation so that its operator and temporaries end up with the right holder.
 * Perform runs the steps; a ShowOperator among them, or the failure branch, stores the diagnosis
 * data as keeper, and the hand-over that follows moves the run's temporaries there. Without a
 * keeper they stay with the run, so ShowOperator has to come before the steps end.
 */
#include "sweep/SweepType.h"

#include "object/Settings.h"
#include "sweep/WireRelimitation.h"

namespace rkn::sweep {
namespace {

std::vector<ZOLMathPlane> EndPlanesOf(const ZOLIQBLFrFTopologicalSweep& sweep) {
  std::vector<ZOLMathPlane> planes;
  for (const double ratio : {0.0, 1.0}) {
    // A ratio without a frame falls back on the default axis, so the list holds two planes, the
    // start's before the end's.
    const ZOLMathAxis frame = sweep.ComputeMovingFrame(ratio).value_or(ZOLMathAxis());
    planes.emplace_back(frame.GetOrigin(), frame.GetFirstDirection(), frame.GetSecondDirection());
  }
  return planes;
}

}  // namespace

SweepRun::SweepRun(const ZOLISpecObject_var& typeObject, Purpose purpose)
    : run(BuildRun::OfTypeObject(typeObject)), common(run.As<ZOLIRKNSweep>()), purpose_(purpose) {}

void SweepRun::Perform(const std::function<void()>& steps) {
  try {
    steps();
  } catch (const ZOLError&) {
    if (IsDiagnosisModeOn() && operator_) GiveOperatorTo(HeldData());
    HandOverTemporaries();
    throw;
  }
  HandOverTemporaries();
}

void SweepRun::OpenReport(ZOLReportInputs inputs) {
  for (const auto* points : {&common->GetPointPairs(), &common->GetCuttingPoints()}) {
    for (const ZOLISpecObject_var& point : *points) inputs.Append({point, kNoCopy});
  }
  inputs.RemoveIf([](const ZOLReportInput& input) { return !input.feature; });
  if (!IsPreview()) run.OpenReport(inputs);
  AddWireRelimitationModification(run.Data());
}

void SweepRun::ShowOperator(Display display) {
  if (!IsDiagnosisModeOn() || !operator_) return;
  if (display == Display::kOperatorAndEndPlanes) {
    run.Feature()->ClearDiagnosisData();
    HeldData()->SetListOfAxes(EndPlanesOf(*operator_));
  }
  if (!IsPreview()) GiveOperatorTo(HeldData());
}

ZOLRynBuildDiagnosisDataSweep_var SweepRun::HeldData() const {
  const ZOLISpecObject_var& feature = run.Feature();
  // The conversion gives null for data of another kind as well as for none, and either is replaced
  // by the feature's default data.
  if (!ZOLRynBuildDiagnosisDataSweep_var(feature->GetDiagnosisData())) {
    feature->SetDiagnosisData(feature->GetDefaultDiagnosisData());
  }
  return ZOLRynBuildDiagnosisDataSweep_var(feature->GetDiagnosisData());
}

void SweepRun::GiveOperatorTo(const ZOLRynBuildDiagnosisDataSweep_var& data) {
  data->SetSweepOperator(operator_);
  keeper_ = data;
}

void SweepRun::HandOverTemporaries() {
  if (!keeper_) return;
  for (const ZOLGeometry_var& object : run.GetTemporaries().TakeAll()) keeper_->AddGarbageGeometricObject(object);
}

}  // namespace rkn::sweep

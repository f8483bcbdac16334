/*
 * Builds the multi-sections sweep from a prepared job, sets its options and asks for its result.
 * Guides and sections are handed over in the job's order, since orientations and tangencies are
 * later set by the same positions, counted from 1. Several options depend on the level, so that
 * older features keep their shape. The sweep itself is returned, not just its body, because the
 * verification still asks it for deviations, areas and faulty vertices.
 */
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "common/MatchedCurves.h"
#include "loft/Loft.h"
#include "object/Settings.h"
#include "shape/Queries.h"

namespace rkn::loft {
namespace {

using Sweep = ZOLIQBLMultiSectionsSweep;

ZOLVar<Sweep> CreateOperator(const Job& job) {
  ZOLListPtrZOLBody guides, sections;
  for (const Guide& guide : job.guides) guides.Append(guide.curve.body);
  for (const SpecBody& section : job.sections) sections.Append(section.body);
  return Made(ZOLQBLCreateFrFTopologicalSweep(job.run.Factory(), job.run.Data(), guides, sections));
}

ZOLSectionCoupling CouplingOf(ZOLLoftCouplingMode mode) {
  switch (mode) {
    case ZOLLoftCouplingMode::kTangency:
      return ZOLSectionCoupling::kTangency;
    case ZOLLoftCouplingMode::kCurvature:
      return ZOLSectionCoupling::kCurvature;
    case ZOLLoftCouplingMode::kVertices:
      return ZOLSectionCoupling::kVertices;
    default:
      return ZOLSectionCoupling::kRatio;
  }
}

/// The feature counts the modes from 1, the operator from 0.
int ComputationModeOf(int mode) {
  // Mode 3 becomes 2, for instance, while a value outside 1 to 4, such as 0 or 7, falls back to 0.
  constexpr int kModes = 4;
  return mode >= 1 && mode <= kModes ? mode - 1 : 0;
}

void SetOrientationsAndTangencies(Sweep& sweep, const Job& job) {
  for (int i = 1; i <= job.sections.Size(); ++i) {
    if (job.loft.GetSections()[i].orientation == kNegative) sweep.SetSectionOrientation(i, kNegative);
  }
  // The side is remembered from one support to the next. A support whose side is neither natural
  // nor reversed takes the last one that was: after an end with kReversed, such a guide is
  // reversed too. The order of ends before guides therefore matters.
  ZOLTangencySide side = ZOLTangencySide::kNatural;
  const auto tangencyTo = [&](const Support& support) {
    if (support.side == ZOLTangencySide::kNatural || support.side == ZOLTangencySide::kReversed) side = support.side;
    return Sweep::Tangency{support.geometry, side};
  };
  for (const End& end : job.ends) {
    if (end.support.geometry) sweep.SetSectionTangency(end.section, tangencyTo(end.support));
  }
  for (int i = 1; i <= job.guides.Size(); ++i) {
    if (job.guides[i].support.geometry) sweep.SetGuideTangency(i, tangencyTo(job.guides[i].support));
  }
}

void SetResultOptions(Sweep& sweep, const Job& job) {
  const ZOLLoftSwitchMode switches = job.loft.GetSwitchMode();
  if (switches == ZOLLoftSwitchMode::kPlanes || switches == ZOLLoftSwitchMode::kAll) sweep.SetFirstSwitch(true);
  // Before level 6, kAll has the same effect here as kPlanes.
  if (switches == ZOLLoftSwitchMode::kAll && job.level >= kSecondSwitch) sweep.SetSecondSwitch(true);
  // With end faces the profile stays open, as the volume is closed on those faces during
  // verification.
  if (job.MakesVolume() && !job.HasEndFace()) sweep.SetClosedProfile();
  // An empty optional compares less than any number, so an inactive angle or deviation fails these
  // tests and is not dereferenced.
  if (job.smoothingAngle > 0) {
    sweep.SetSmoothingMode();
    sweep.SetSmoothingAngle(*job.smoothingAngle * ZOLDegreeToRadian);
  }
  if (job.deviation > 0) {
    // Each of the two deviations gets half of the allowed total: 0.02 becomes 0.01 and 0.01.
    sweep.SetDeviation(*job.deviation / 2);
    sweep.SetSecondDeviation(*job.deviation / 2);
  }
}

// An area law needs sections not found to be non-planar, at most two guides, guides without
// supports, and coupling by ratio. The first condition that fails gives the error.
void CheckLawApplies(const Job& job) {
  constexpr int kMostGuides = 2;
  for (const SpecBody& section : job.sections) {
    if (ZOLRynUtilitiesBody::IsAPlanarWire(section.feature).kind == ZOLWirePlanarity::kNotPlanar) {
      throw InputError("RKNMODELINPUT_ERR_1222");
    }
  }
  if (job.guides.Size() > kMostGuides) throw InputError("RKNMODELINPUT_ERR_1223");
  for (const Guide& guide : job.guides) {
    if (guide.support.feature) throw InputError("RKNMODELINPUT_ERR_1224");
  }
  if (job.loft.GetCouplingMode() != ZOLLoftCouplingMode::kRatio) throw InputError("RKNMODELINPUT_ERR_1225");
}

/// The feature's law gives a radius.
ZOLLaw_var MakeAreaLaw(const Job& job) {
  CheckLawApplies(job);
  const ZOLIWobLaw_var input(job.loft.GetLaw());
  const ZOLLaw_var radius = input ? job.run.Temporary(input->GetGeometricLaw()) : nullptr;
  // A missing law is passed on as null, and the error is raised if no area law comes back.
  ZOLLaw_var area = job.run.Temporary(ZOLQBLLawUtilities::ConvertLaw(radius));
  if (!area) throw InputError("RKNMODELINPUT_ERR_1226");
  // BreaksLaw divides areas by pi before taking the root, so this factor must stay in step with
  // it.
  area->Scale(ZOLPI);
  return area;
}

}  // namespace

ZOLVar<ZOLRynBuildDiagnosisDataLoft> DiagnosisOf(const Job& job) {
  if (!IsDiagnosisModeOn()) return nullptr;
  const ZOLISpecObject_var& feature = job.run.Feature();
  // The data is made just once, so that later steps add to what earlier ones have recorded.
  if (!feature->GetDiagnosisData()) feature->SetDiagnosisData(feature->GetDefaultDiagnosisData());
  return ZOLVar<ZOLRynBuildDiagnosisDataLoft>(feature->GetDiagnosisData());
}

ZOLVar<Sweep> RunOperator(const Job& job) {
  ZOLVar<Sweep> sweep = CreateOperator(job);
  if (job.level >= kOperatorLaysDown) sweep->SetLayDownTolerance(LayDownToleranceOf(job.run.Feature()));
  if (job.level >= kRefuseTwist) sweep->SetOption(ZOLSweepOption::kRefuseTwist);
  sweep->SetSpine(OptionalBodyOf(job.loft.GetSpine()));
  sweep->SetCouplingMode(CouplingOf(job.loft.GetCouplingMode()));
  SetOrientationsAndTangencies(*sweep, job);
  sweep->SetComputationMode(ComputationModeOf(job.loft.GetComputationMode()));
  // Couplings are set only if there are any to set.
  if (const auto couplings = MakeCouplingCurves(job.run, job.sections.Size())) sweep->SetCouplings(*couplings);
  SetResultOptions(*sweep, job);
  if (job.loft.GetLaw()) sweep->SetAreaLaw(MakeAreaLaw(job));

  // Options must be set before the result is asked for, and the computed spine is read after it.
  job.run.Temporary(ResultOf(sweep));
  if (const auto diagnosis = DiagnosisOf(job)) diagnosis->SetSpineBody(sweep->GetComputedSpine());
  return sweep;
}

}  // namespace rkn::loft

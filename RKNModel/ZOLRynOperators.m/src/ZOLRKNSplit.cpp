// The split: cuts a wire, a surface or a volume by one cutting element after another, and keeps a side of each.
#include "common/OperatorDiagnosis.h"
#include "modeler/Copies.h"
#include "relimit/Splitter.h"
#include "shape/Approximation.h"
#include "shape/Queries.h"

namespace rkn {
namespace {

using namespace relimit;
using ZOLRynUtilitiesServices::Update;

// Cuts the element through one Splitter, cutting element by cutting element, and stores the last
// result, approximated if the feature asks for it. ComputeSplit does this inside RunBuild, while
// Build wraps it and looks after the companions, the features for the other side and the
// intersections. Those receive the split's error message when the build reports one. After a
// successful cut ComputeSplit updates the intersections, and Build then updates the other side.
const ZOLSoftwareModification ModifRKNSplitBuild("ModifRKNSplitBuild", "9BF8F16B-CABC-0000-0280-020A3A000000", 1);
enum SplitBuildLevel { kOpenClosedWires = 1 };

/// The feature for the other side, then those for the intersections. Any of them may be absent.
ZOLListValZOLISpecObject_var CompanionsOf(const ZOLIRKNSplit& split) {
  ZOLListValZOLISpecObject_var companions{split.GetOtherSideFeature()};
  for (int i = 1; i <= split.GetNbCuttingElements(); ++i) companions.Append(split.GetIntersectionFeature(i));
  return companions;
}

void SetUpdateErrorOnCompanions(const ZOLIRKNSplit& split, const ZOLMfErrUpdate& error) {
  // A fresh error carries the message alone, so nothing else that the split's own error holds
  // reaches the companions.
  ZOLMfErrUpdate plain;
  plain.SetDiagnostic(error.GetNLSMessage());
  for (const ZOLISpecObject_var& companion : CompanionsOf(split)) ShowError(companion, plain);
}

/// The element that an older split stands for when it is inactive, if any.
ZOLISpecObject_var InactiveCandidate(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& element, int level) {
  const bool isCompanion = static_cast<bool>(ZOLVar<ZOLIRKNSplit>(feature->GetFather()));
  return level < kSplitInactiveIsEmpty && !isCompanion && !IsVolumeFeature(feature) && CanStandFor(element) ? element
                                                                                                            : nullptr;
}

/// A point cannot cut a surface or a volume, and only a closed wire can bound a piece of an unbounded plane.
void CheckCuttingElement(const SpecBody& cutter, const ZOLBody_var& element) {
  const bool isTooSmall = element->GetDimension() >= kSurfaceDimension && cutter.body->GetDimension() < kCurveDimension;
  // The first cell is looked up only once the geometry has proved to be a plane; for other
  // elements the && stops before it.
  const bool isUnboundedPlane = ZOLPlane_var(ZOLRKNGetGeoFromBody(element, kSurfaceDimension)) &&
                                ZOLRynUtilitiesBody::GetFirstCellFromBody(element, kSurfaceDimension)->IsInfinite();
  if (isTooSmall || (isUnboundedPlane && !ZOLRynUtilitiesBody::IsAClosedWire(cutter.body))) {
    throw Naming(InputError("RKNMODELINPUT_ERR_6301"), cutter.feature);
  }
}

ZOLBaseUnknown_var ApproximationOf(const BuildRun& run) {
  const auto manager = run.As<ZOLIRKNApproxManager>();
  return manager ? manager->GetApprox() : nullptr;
}

// An absent approximation reads as kNone, and so does not count, nor does a type other than the
// two named here.
bool IsApproximated(const BuildRun& run) {
  const ZOLVar<ZOLIRKNApprox> approximation(ApproximationOf(run));
  const ZOLApproxType type = approximation ? approximation->GetApproxType() : ZOLApproxType::kNone;
  return type == ZOLApproxType::kByDeviation || type == ZOLApproxType::kByParameters;
}

void CheckInputsAndOpenReport(BuildRun& run, const ZOLIRKNSplit& split, int level) {
  const SpecBody element = MandatoryBody(split.GetElementToCut());
  // The || binds tighter than the ?:, so either an approximation or a support is enough to report
  // the element as kNoCopy. It is kCopy only when both are absent.
  ZOLReportInputs inputs{{element.feature, IsApproximated(run) || split.GetSupport() ? kNoCopy : kCopy}};
  for (int i = 1; i <= split.GetNbCuttingElements(); ++i) {
    const SpecBody cutter = MandatoryBody(split.GetCuttingElement(i));
    // A split recorded below this level skips the test, so cutters that it would refuse still go
    // on to the Splitter.
    if (level >= kSplitChecksCutters) CheckCuttingElement(cutter, element.body);
    inputs.Append({cutter.feature, kNoCopy});
  }
  if (split.GetSupport()) inputs.Append({MandatoryBody(split.GetSupport()).feature, kNoCopy});
  run.OpenReport(inputs);
}

/// Lets the host show, on the split, the shape before and after its approximation.
void CopyApproximationDiagnosis(const ZOLBaseUnknown_var& approximation, ZOLISpecObject& feature) {
  using Data = ZOLVar<ZOLRynBuildDiagnosisDataRKNApprox>;
  const ZOLVar<ZOLIRKNBuildDiagnosis> diagnosis(approximation);
  const Data shown(diagnosis ? diagnosis->GetDiagnosisData() : nullptr);
  // Unless both bodies are there, the split keeps the diagnosis data that it already has.
  if (!shown || !shown->inputBody || !shown->outputBody) return;
  // Data of the right type that the split already holds is filled again; new data is made only
  // when there is none.
  Data own(feature.GetDiagnosisData());
  if (!own) own = ZOLNew<ZOLRynBuildDiagnosisDataSplitTrim>();
  // The bodies are duplicated, so the split's diagnosis does not share them with the
  // approximation's.
  own->inputBody = ZOLRynUtilitiesBody::DuplicateBody(shown->inputBody);
  own->outputBody = ZOLRynUtilitiesBody::DuplicateBody(shown->outputBody);
  feature.SetDiagnosisData(own);
}

// Falls back on the exact body when there is no approximation or when it yields nothing, so a
// split that was cut still gets a result.
ZOLBody_var Approximate(BuildRun& run, const ZOLBody_var& exact) {
  const ZOLVar<ZOLIRKNApproxBuild> approximation(ApproximationOf(run));
  const ZOLBody_var approximate =
      approximation ? run.Temporary(approximation->ComputeApprox(run.Data(), run.Factory(), exact)) : nullptr;
  if (!approximate) return exact;
  CopyApproximationDiagnosis(approximation, *run.Feature());
  return approximate;
}

void ComputeSplit(BuildRun& run) {
  const auto split = run.As<ZOLIRKNSplit>();
  const ZOLISpecObject_var element = Mandatory(split->GetElementToCut());
  run.RecordFlags({ModifRKNSplit, ModifRKNSplitBuild});
  const int level = run.Level(ModifRKNSplit), cutters = split->GetNbCuttingElements();
  // When this returns true, the build ends without a report or a cut. It comes before the test of
  // the count, so such a split may have no cutting elements at all.
  if (ZOLRynBaseBuild::BuildGeneralizedInactiveResult(run.Feature(),
                                                      InactiveCandidate(run.Feature(), element, level))) {
    return;
  }
  if (cutters == 0) throw InternalError1100();
  CheckInputsAndOpenReport(run, *split, level);

  // Apply gets no more than a rank, and the loop keeps only the latest result. Each cut therefore
  // has to carry on from the one before, and the same Splitter must serve the whole loop.
  Splitter splitter(run, *split, {level, run.Level(ModifRKNSplitBuild) >= kOpenClosedWires});
  ZOLBody_var result;
  for (int i = 1; i <= cutters; ++i) {
    result = splitter.Apply(i);
    // Stored before the result is tested, so the configuration of a cut that yields nothing is
    // stored too.
    run.StoreConfiguration();
    if (!result) throw NoResultError();
  }
  run.StoreResult(Approximate(run, result));

  for (int i = 1; i <= cutters; ++i) {
    // The intersections wait until the split's result is stored. A cutting element of point
    // dimension or less has its intersection feature left alone.
    const bool isPoint = ZOLRynUtilitiesBody::GetHigherDimFromSpec(split->GetCuttingElement(i)) <= kPointDimension;
    if (!isPoint) Update(split->GetIntersectionFeature(i));
  }
}

void OnFailure(Failure& failure) {
  ShowLastDiagnosis(failure);
  EndQuietlyWithoutSolution(failure);
}

class ZOLRKNSplit final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    const ZOLVar<ZOLIRKNSplit> split(Feature());
    // Lasts until Build returns, and so spans the updates of the companions as well as the build
    // itself.
    const Transaction transaction(Feature());
    const long code = BuildAndTell(
        Feature(), [&] { return RunBuild(Feature(), {.onFailure = OnFailure}, ComputeSplit); },
        [&](const ZOLMfErrUpdate& error) { SetUpdateErrorOnCompanions(*split, error); });

    // A companion that fails from here on is no failure of this feature's own, and leaves no update error on it.
    if (Feature()->IsInactive()) {
      // An inactive split may leave ComputeSplit before its loop over the intersections, so they
      // are updated here with the other side. An active one has been through that loop, and only
      // its other side is left.
      for (const ZOLISpecObject_var& companion : CompanionsOf(*split)) Update(companion);
    } else if (ZOLUILevelManager::FWB_SPLIT_BOTHSIDES()) {
      Update(split->GetOtherSideFeature());
    }
    return code;
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNSplit, "RKNSplit");

}  // namespace rkn

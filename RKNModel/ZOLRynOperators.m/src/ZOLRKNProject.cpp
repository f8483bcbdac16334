// The projection of a point or a curve on a support, along its normals or along a direction.
#include "common/AsShell.h"
#include "common/BuildRoad.h"
#include "common/CurveSmoothing.h"
#include "common/InputBodies.h"
#include "common/OutdatedKeeps.h"
#include "common/ValidDirection.h"
#include "modeler/WireQueries.h"
#include "object/Settings.h"
#include "project/Projection.h"
#include "shape/features/Project.h"

namespace rkn {
namespace {

using namespace project;
using namespace ZOLRynUtilitiesBody;

// Projects a point or curve on a support and stores the result. BuildProjection reads the inputs,
// opens the report, and from kAdvancedSmoothing on smooths the element first. It then projects,
// and either smooths the projection or moves it to its most continuous geometry, before an open
// wire is extended to the boundary. The level read for ModifRKNProjectBuild is handed down to the
// helpers, which compare it with thresholds to choose the operator and the extra steps. The
// deviation allowed by the user is shared between the two smoothings.
const ZOLSoftwareModification ModifRKNProjectBuild("ModifRKNProjectBuild", "8BC5321C-AE85-11D5-AB48-001083FFC223", 9);

// The feature stays beside the shell made from its body, because the report refers to the feature
// while the operators work on the body.
SpecBody ReadSupport(BuildRun& run, const ZOLISpecObject_var& feature) {
  SpecBody support = MandatoryBody(feature);
  support.body = AsShell(run, support.body);
  return support;
}

/// None for a normal projection.
std::optional<ZOLMathVector> ReadDirection(const ZOLIRKNProject& feature) {
  if (feature.IsNormalProjection()) return std::nullopt;
  // One that cannot be evaluated is null, which makes the direction along x.
  return ZOLMathDirection(VectorOfValid(feature.GetDirection()));
}

/// Kinks are best removed before the projection magnifies them. A little of the deviation is saved for afterwards.
ZOLSmoothed SmoothElement(BuildRun& run, const ZOLBody_var& element, const CurveSmoothing& smoothing) {
  // A point, or a curve in several domains, goes to the projection as it is.
  const bool isOneWire = element->GetDimension() == kCurveDimension && element->GetNbDomains() == 1;
  if (!smoothing.CanMoveCurve() || !isOneWire) return {element};
  // Twice the resolution is held back: with a deviation of 0.01 and a resolution of 0.001, this
  // smoothing may use 0.008, so at least 0.002 is left for the one after the projection.
  const double budget = smoothing.deviation - 2 * run.Factory()->GetResolution();
  const ZOLSmoothed smoothed = AdvancedSmoothBody(run.Data(), smoothing.Request(element, nullptr, budget));
  return {run.Temporary(smoothed.body), smoothed.deviation};
}

// An empty direction means a projection along the normals, and is passed on as such to whichever
// operator is created.
struct Operands {
  ZOLBody_var element, support;
  std::optional<ZOLMathVector> direction;
};

// The smart operator takes precedence. Otherwise the nearest mode selects the variant that traps
// errors, and the plain one serves when all solutions are wanted.
ZOLVar<ZOLIQBLHybProject> CreateOperator(BuildRun& run, const Operands& in, bool wantsNearest, bool isSmart) {
  if (isSmart) {
    const auto op = Made(ZOLQBLCreateTopSmartProject(run.Factory(), run.Data(), in.element, in.support, in.direction));
    op->SetSmartOption(true);
    return op;
  }
  const auto create = wantsNearest ? ZOLQBLCreateTopProjectTrapError : ZOLQBLCreateTopProject;
  return Made(create(run.Factory(), run.Data(), in.element, in.support, in.direction));
}

/// None when nothing of the element falls on the support.
ZOLBody_var Projected(BuildRun& run, const Operands& operands, int level) {
  const bool wantsNearest = run.As<ZOLIRKNProject>()->GetSolutionMode() == ZOLProjectSolutionMode::kNearest;
  // Smart projection needs the nearest mode, a recent enough level and an element that is not a
  // point; failing one of these, the nearest solution is picked afterwards.
  const bool isSmart = wantsNearest && level >= kSmartProjection && operands.element->GetDimension() != kPointDimension;
  const auto op = CreateOperator(run, operands, wantsNearest, isSmart);
  op->SetProjectionOption(ZOLIQBLHybProject::ProjectionOption::kWithinSupport);
  const ZOLBody_var result = run.Temporary(ResultOf(op));
  // One domain leaves nothing to choose from. With several, KeepNearestSolution works from the
  // operator itself, which must therefore still be alive here.
  const bool isToChoose = wantsNearest && !isSmart && result && result->GetNbDomains() > 1;
  return isToChoose ? KeepNearestSolution(run, *op, level) : result;
}

ZOLBody_var Smoothed(BuildRun& run, const ZOLSmoothingRequest& request, int level) {
  const ZOLBody_var smoothed =
      level >= kAdvancedSmoothing ? AdvancedSmoothBody(run.Data(), request).body : SmoothBody(run.Data(), request);
  // The outdated items are dropped after each smoothing from this level on, whereas MostContinuous
  // drops them only when it gets a different body back.
  if (level >= kDropKeepsAfterSmoothing) DeactivateOutdatedKeepItems(run.Journal());
  return run.Temporary(smoothed);
}

ZOLBody_var MostContinuous(BuildRun& run, const ZOLBody_var& wire, const ZOLBody_var& support, int level) {
  const ZOLBody_var continuous = OnMostContinuousGeometry(run, wire, support);
  if (continuous != wire && level >= kDropKeepsAfterMostContinuous) DeactivateOutdatedKeepItems(run.Journal());
  return continuous;
}

void WarnIfNotSmooth(const BuildRun& run, const ZOLBody_var& result, ZOLContinuityOrder order) {
  Attempt([&] {
    // No diagnosis means the result is smooth enough. Otherwise it is downgraded to a warning, so
    // that the result can still be stored.
    std::optional<ZOLNTXDiagnosis> warning = IsBodyCorrectlySmoothed(result, order);
    if (!warning) return;
    warning->SetInformationOnErrorType(ZOLErrorType::kWarning);
    run.Warn(*warning);
  });
}

void BuildProjection(BuildRun& run) {
  run.RecordFlags({ModifRKNProjectBuild});
  const int level = run.Level(ModifRKNProjectBuild);
  const auto feature = run.As<ZOLIRKNProject>();
  const ZOLBody_var element = MandatoryFirstBody(feature->GetElement());
  const SpecBody support = ReadSupport(run, feature->GetSupport());
  const std::optional<ZOLMathVector> direction = ReadDirection(*feature);
  const CurveSmoothing smoothing(*feature);
  if (feature->GetSmoothingType() != ZOLSmoothingType::kUnset) smoothing.WarnIfItMayLeaveSupport(run);
  run.OpenReport({{feature->GetElement()}, {support.feature}});

  const ZOLSmoothed source =
      level >= kAdvancedSmoothing ? SmoothElement(run, element, smoothing) : ZOLSmoothed{element};
  ZOLBody_var result = Projected(run, {source.body, support.body, direction}, level);
  // Taken from the raw projection and used again for the extrapolation, so the smoothing in
  // between has no say in it.
  const bool isWire = GetHigherDimFromBody(result) == kCurveDimension;
  if (smoothing.IsAsked()) {
    // Only what the first smoothing left is spent here: of 0.01, if it moved the curve by 0.006,
    // then 0.004 remains. A smoothing that is asked for also rules out the most continuous
    // geometry below.
    result = Smoothed(run, smoothing.Request(result, support.body, smoothing.deviation - source.deviation), level);
  } else if (isWire && level >= kMostContinuous) {
    result = MostContinuous(run, result, support.body, level);
  }

  const ZOLProjectExtrapolation extrapolation = feature->GetExtrapolationMode();
  // A closed wire has no ends to extend. The extrapolation mode is cast directly to a continuity,
  // so the values of the two enumerations must stay matched.
  if (extrapolation != ZOLProjectExtrapolation::kNone && isWire && !IsAClosedWire(result)) {
    result = ExtendToBoundary(run, result, support, static_cast<ZOLWireContinuity>(extrapolation), smoothing.deviation);
  }
  // Checked last, so that the extension is judged together with the smoothed curve.
  if (smoothing.IsAsked() && IsDiagnosisModeOn()) WarnIfNotSmooth(run, result, smoothing.order);
  run.Store(result);
}

class ZOLRKNProject final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override { return RunBuild(Feature(), {}, BuildProjection); }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNProject, "RKNProject");

}  // namespace rkn

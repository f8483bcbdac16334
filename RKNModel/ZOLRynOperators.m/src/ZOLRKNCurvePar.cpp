// The parallel of a curve, on a support or in its own plane: at an offset, after a law, or through a point.
#include <iostream>

#include "common/BuildRoad.h"
#include "common/Cells.h"
#include "common/Distances.h"
#include "common/LayDown.h"
#include "common/OperatorDiagnosis.h"
#include "common/SupportPlane.h"
#include "modeler/SurfaceQueries.h"
#include "modeler/WireQueries.h"
#include "parallel/ComputeParallel.h"
#include "shape/features/CurvePar.h"

namespace rkn {
namespace {

using namespace parallel;

const ZOLSoftwareModification ModifRKNCurveParBuild("ModifRKNCurveParBuild", "15112000-1961-0001-9EF8-00508B1307D3",
                                                    18);

// The debug setting overrides the level for this build, but the flag is recorded before that, as
// in a normal build.
int ReadLevel(BuildRun& run) {
  run.RecordFlags({ModifRKNCurveParBuild});
  if (!ZOLJebEnvValueManager::DEBUG_FWB_CRVPAR_GEO_SMOOTH()) return run.Level(ModifRKNCurveParBuild);
  std::cout << "<OK> DEBUG_FWB_CRVPAR_GEO_SMOOTH = 1" << std::endl;
  return kMostContinuousAlways;
}

/// Without a deviation nothing else about smoothing counts.
CurveSmoothing ReadSmoothing(const ZOLIRKNCurvePar& feature) {
  CurveSmoothing smoothing(feature);
  if (!feature.GetMaxDeviation()) smoothing.order = ZOLContinuityOrder::kPosition;
  return smoothing;
}

// No point is a valid answer and means a parallel at an offset or after a law. Below
// kRefuseSeveralPoints a body of several points is let through, and ChooseSide then goes by its
// first vertex.
ZOLBody_var ReadPassingPoint(const ZOLIRKNCurvePar& feature, int level) {
  const ZOLBody_var point = OptionalBodyOf(feature.GetPassingPoint());
  if (point && level >= kRefuseSeveralPoints && point->GetNbDomains() != 1) {
    throw InputError("RKNMODELINPUT_ERR_9504", {feature.GetPassingPoint()});
  }
  return point;
}

/// The feature keeps the plane's normal, so that its side stays the same when the curve changes.
ZOLBody_var PlaneOfCurve(BuildRun& run, ZOLIRKNCurvePar& feature, const Inputs& in) {
  const ZOLWirePlanarity::Kind kind = ZOLRynUtilitiesBody::IsAPlanarWire(in.curve).kind;
  const bool isStraight = kind == ZOLWirePlanarity::kStraight;
  // A straight curve lies in infinitely many planes, so it needs the passing point to fix one. A
  // curve that bends within a plane needs no point.
  if (kind == ZOLWirePlanarity::kNotPlanar || (isStraight && !in.point))
    throw Naming(InternalError1100(), feature.GetCurve());
  if (in.level >= kRefuseSeveralWiresWithoutSupport && in.curve->GetNbDomains() > 1) {
    throw Naming(InternalError1100(), feature.GetCurve());
  }

  // The stored normal is read before it is overwritten: it guides the making of the new plane,
  // whose normal then replaces it for the next build.
  const ZOLMathVector kept = feature.GetPlaneNormal();
  const SupportPlane plane = isStraight
                                 ? MakeSupportPlane(run, basic::PlaneThroughPointAndLine{in.point, in.curve}, kept)
                                 : MakeSupportPlane(run, basic::PlaneOfWire{in.curve}, kept);
  feature.SetPlaneNormal(plane.normal);
  return plane.body;
}

// Needs the curve, the point and the level already set in the inputs, since without a support the
// plane is worked out from them.
ZOLBody_var ReadSupport(BuildRun& run, ZOLIRKNCurvePar& feature, const Inputs& in) {
  const ZOLISpecObject_var support = feature.GetSupport();
  if (!support) return Mandatory(PlaneOfCurve(run, feature, in));
  if (in.level >= kCheckCurveOnSupport) {
    ZOLRynUtilitiesOperators::CanBeFullyLaidDown(feature.GetCurve(), support, LayDownToleranceOf(run.Feature()));
  }
  return MandatoryFirstBody(support);
}

// Without a point the stored side decides. With one, the side is where the point lies: for a curve
// along x with positive normal (0, 1) and a point at (0, -2), the direction to the curve is (0,
// 1), the product is 1 and the side is kNegative. If no normal is found, kPositive is taken.
ZOLOrientation ChooseSide(const ZOLIRKNCurvePar& feature, const Inputs& in) {
  if (!in.point) return feature.GetSide() ? kNegative : kPositive;
  const ZOLVertex_var vertex = Mandatory(FirstVertexOf(in.point));
  const std::optional<ZOLMathDirection> positive = ZOLRKNGetNormale(in.support, in.curve, vertex->GetCellPoint());
  const ZOLMathDirection towardsCurve = ZOLRynUtilitiesGetDirectionPointCurve(in.curve, vertex->GetCellPoint());
  return positive && Dot(*positive, towardsCurve) > 0 ? kNegative : kPositive;
}

/// The parallel on that side or, at later levels, on the other, whichever goes through the passing point.
ZOLBody_var ParallelThroughPoint(BuildRun& run, const Inputs& in, ZOLOrientation side) {
  // Smoothing may move the parallel by as much as its deviation, so the point may be missed by
  // that much. With a deviation of 0.01 a distance of 0.008 passes; without such smoothing the
  // resolution is the limit.
  const double tolerance = in.smoothing.CanMoveCurve() ? in.smoothing.deviation : run.Factory()->GetResolution();
  const auto passes = [&](const ZOLBody_var& curve) {
    // A distance that cannot be measured counts as 0, so the parallel is accepted.
    return DistanceBetween(run, curve, in.point).value_or(0) <= tolerance;
  };
  if (const ZOLBody_var first = ComputeParallel(run, in, side); passes(first)) return first;
  // The other side costs a second full computation, so it is tried after the first has missed the
  // point. Below this level a miss on the first side is an error at once.
  if (in.level >= kRetryOtherSide) {
    if (const ZOLBody_var second = ComputeParallel(run, in, Reversed(side)); passes(second)) return second;
  }
  throw InputError("RKNMODELINPUT_ERR_9900");
}

void BuildParallel(BuildRun& run) {
  ZOLIRKNCurvePar& feature = *run.As<ZOLIRKNCurvePar>();
  // An inactive feature ends here, with its dependent feature updated, before any input is read or
  // any report opened.
  if (ZOLRynBaseBuild::BuildGeneralizedInactiveResult(run.Feature())) {
    return ZOLRynUtilitiesServices::Update(feature.GetDependentFeature());
  }
  const int level = ReadLevel(run);
  Inputs inputs{.level = level,
                .curve = BodyOf(feature.GetCurve()),
                .support = nullptr,
                .point = ReadPassingPoint(feature, level),
                .smoothing = ReadSmoothing(feature)};
  // The support is filled in last because ReadSupport reads the other fields of the same inputs.
  inputs.support = ReadSupport(run, feature, inputs);

  ZOLReportInputs reported{{feature.GetCurve()}, {feature.GetSupport()}};
  if (inputs.point) reported.Append({feature.GetPassingPoint()});
  // The report is opened once the inputs are read and before the side and the parallel are
  // computed.
  run.OpenReport(reported);

  const ZOLOrientation side = ChooseSide(feature, inputs);
  if (inputs.smoothing.IsAsked()) inputs.smoothing.WarnIfItMayLeaveSupport(run);
  run.Store(inputs.point ? ParallelThroughPoint(run, inputs, side) : ComputeParallel(run, inputs, side));
}

/// When the operator says where the trouble is, its first diagnosis is shown and gives the message.
void ShowDiagnosis(Failure& failure) {
  if (const ZOLNTXDiagnosis* diagnosis = FirstDiagnosisOf(failure)) {
    ShowLocation(failure.run, *diagnosis, ZOLNew<ZOLRynBuildDiagnosisData>());
    failure.message = diagnosis->GetNLSMessage();
  } else if (failure.As<ZOLTopOpInError>()) {
    // The policy in Build sets the cache reset to kNever; this asks for it after all, for an
    // operator's input error that comes without a diagnosis.
    failure.resetCache = true;
  }
}

class ZOLRKNCurvePar final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    const BuildPolicy policy{.inactiveTest = InactiveTest::kInSteps,
                             .resetCache = ResetCache::kNever,
                             .discardReport = false,
                             .onFailure = ShowDiagnosis};
    return RunBuild(Feature(), policy, BuildParallel);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNCurvePar, "RKNCurvePar");

}  // namespace rkn

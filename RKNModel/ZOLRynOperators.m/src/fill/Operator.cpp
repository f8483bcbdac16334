// Running the fill operator, and judging how far its surface strays.
#include "common/LayDown.h"
#include "fill/Fill.h"
#include "shape/ValueText.h"

namespace rkn::fill {
namespace {

using Fill = ZOLIQBLTopologicalAutomaticFill;
using ZOLRynUtilitiesBody::GetFirstCellFromBody;

/// A border without a continuity of its own takes that of the last supported one.
void SetContinuities(const Job& job, Fill& op, const Boundary& boundary) {
  using enum ZOLContinuityOrder;
  ZOLContinuityOrder running = job.fill.GetContinuity();
  // Any value other than tangency or curvature counts as position.
  if (running != kTangency && running != kCurvature) running = kPosition;
  for (std::size_t i = 0; i < boundary.size(); ++i) {
    if (!boundary[i].input.support) continue;
    running = boundary[i].input.continuity.value_or(running);
    // The operator counts borders from 1. Borders without a support are skipped but keep their
    // number: with tangency on the first, no support on the second and no continuity on a
    // supported third, tangency is set on 1 and 3.
    op.SetContinuity(i + 1, running);
  }
}

/// What is neither a point nor a curve is ignored. The single constraint only ever gives a vertex.
void SetConstraints(const ZOLIRKNFill& fill, Fill& op) {
  // The single constraint is read only when the list is empty; otherwise it has no effect.
  if (fill.GetConstraints().IsEmpty()) {
    if (const auto body = GetFirstBody(fill.GetSingleConstraint()))
      op.SetConstraintCell(GetFirstCellFromBody(body, kPointDimension));
    return;
  }
  ZOLListPtrZOLBody points, curves;
  for (const ZOLISpecObject_var& constraint : fill.GetConstraints()) {
    const ZOLBody_var body = GetFirstBody(constraint);
    if (!body) continue;
    // This comes before the dimension is looked at, so a constraint in several pieces is refused
    // even if its dimension would have been ignored.
    if (body->GetNbDomains() > 1) throw InternalError("RKNMODELINTERNAL_ERR_1101", {constraint});
    if (body->GetDimension() == kPointDimension) points.Append(body);
    if (body->GetDimension() == kCurveDimension) curves.Append(body);
  }
  if (!points.IsEmpty()) op.SetConstraintPoints(points);
  if (!curves.IsEmpty()) op.SetConstraintCurves(curves);
}

// These statuses only warn, and the caller goes on to take the result. Both curvature statuses
// share one warning.
void WarnOfLostContinuity(const BuildRun& run, long status) {
  if (status == Fill::kTangencyNotKept) run.Warn(Warning("RKNMODELINTERNAL_ERR_4710"));
  if (status == Fill::kCurvatureNotKept || status == Fill::kCurvatureIncompatible) {
    ZOLNTXDiagnosis warning("RKNFill.G2Incompability", kInputCatalog);
    warning.SetInformationOnErrorType(ZOLErrorType::kWarning);
    run.Warn(warning);
  }
}

}  // namespace

Operator CreateOperator(const Job& job, const Boundary& boundary) {
  ZOLFillLoop loop;
  // The order of the boundary is kept, because SetContinuities addresses the borders by their
  // position in it.
  for (const Element& element : boundary) loop.push_back({element.wire, element.support});
  return ZOLQBLCreateTopologicalAutomaticFill(job.run.Factory(), job.run.Data(), loop, job.type);
}

// Every option, constraint and additional boundary must be on the operator before Run. FillLoops
// comes through here once for each loop it fills, so the additional boundaries are prepared anew
// each time.
ZOLBody_var ConfigureAndRunFill(const Job& job, const Operator& op, const Boundary& boundary, bool isSingleLoop) {
  SetContinuities(job, *op, boundary);
  if (job.level >= kLevel1Option) op->EnableLevel1Option();
  SetConstraints(job.fill, *op);
  if (job.level >= kOperatorLaysDown) op->SetTolerance(LayDownToleranceOf(job.run.Feature()));
  if (job.deviation) op->SetMaxDeviation(*job.deviation);
  // Levels 5 and 6 turn this on for any fill, later levels only for a single loop: an element of
  // three wires gets it at level 6 but not at level 7.
  if (job.level >= kLevel5Option && (job.level < kLevel5OptionForOneLoop || isSingleLoop)) op->EnableLevel5Option();
  for (ZOLFillLoop& loop : PrepareAdditionalBoundaries(job)) op->AddBoundary(std::move(loop));
  if (job.fill.GetFillMode() == ZOLFillMode::kPower) op->EnableMode2();
  WarnOfLostContinuity(job.run, op->Run());
  return job.run.Temporary(op->GetResult());
}

double DeviationThreshold(const Job& job) {
  constexpr double kWideFactor = 100;
  const bool isWide = job.fill.GetDeviationMode() == ZOLFillDeviationMode::kHundredResolutions;
  return job.deviation.value_or((isWide ? kWideFactor : 1) * job.run.Factory()->GetResolution());
}

void RecordFillDeviation(const Job& job, const Operator& op, const Boundary& boundary) {
  const auto data = ZOLNew<ZOLRynBuildDiagnosisDataFill>();
  for (const Element& element : boundary) {
    const ZOLFillDeviation deviation = op->GetMaxDeviationOnEdge(GetFirstCellFromBody(element.wire, kCurveDimension));
    // Anything below the resolution is left out. Points and deviations are appended together, so
    // the same index in both lists means the same place.
    if (deviation.distance < job.run.Factory()->GetResolution()) continue;
    data->points.push_back(deviation.point);
    data->deviations.push_back(deviation.distance);
  }
  // The data must be set before the test below, which may throw; otherwise the feature would have
  // nothing to show for error 1900. The test uses the maximum over the whole surface, not the
  // values recorded per element.
  job.run.Feature()->SetDiagnosisData(data);
  if (op->GetMaxDeviation() > DeviationThreshold(job)) {
    throw InternalError("RKNMODELINTERNAL_ERR_1900",
                        {ZOLExtremeScaleServices::ShowModelValueAsString(op->GetMaxDeviation())});
  }
}

}  // namespace rkn::fill

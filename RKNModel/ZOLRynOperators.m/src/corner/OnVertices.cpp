// The corner at one vertex of a wire, and the corners at all its sharp ones.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "corner/Job.h"
#include "modeler/Journal.h"
#include "object/Settings.h"
#include "shape/NamingAmbiguity.h"
#include "shape/Queries.h"

namespace rkn::corner {
namespace {

using namespace ZOLRynUtilitiesBody;
using TrimMode = ZOLRKNCornerTrimMode;

/// Still to be given its wire and its vertex.
ZOLIRKNCornerOnVertexOperator_var CreateOperator(const Job& job, const ZOLTopData& data, const ZOLBody_var& support,
                                                 TrimMode trim) {
  const auto op = ZOLRKNCreateCornerOnVertexOperator(job.run.Factory(), data);
  if (!op) return nullptr;
  op->SetTrimMode(trim);
  op->SetCornerType(job.is3D ? ZOLRKNCornerType::k3D : ZOLRKNCornerType::kPlanar);
  op->SetSupport(support);
  if (job.is3D) op->SetDirection(job.direction);
  if (job.is3D && !job.IsProjected()) op->SetNTX3DCorner();
  return op;
}

/// None when an earlier corner has swallowed the vertex that was there.
ZOLVertex_var VertexAt(const ZOLBody& wire, const ZOLMathPoint& point) {
  ZOLVertex_var found;
  for (const ZOLCell_var& cell : wire.GetAllCells(kPointDimension)) {
    if (ZOLVertex_var(cell)->GetCellPoint() == point) found = ZOLVertex_var(cell);
  }
  return found;
}

/// Answers the wire with the vertex rounded. One that takes no corner stays sharp, and leaves nothing in the journal.
ZOLBody_var TryToRound(const Job& job, const ZOLBody_var& wire, const ZOLMathPoint& vertex,
                       const ZOLBody_var& support) {
  const auto journal = ZOLNew<ZOLNTXJournalList>();
  ZOLBody_var rounded = wire;
  const bool isRounded = Attempt([&] {
    const auto op = Made(CreateOperator(job, job.run.Data().WithJournal(journal), support, TrimMode::kBoth));
    op->SetInputs(ZOLWire_var(wire->GetDomain(1)), VertexAt(*wire, vertex), job.radius);
    // A run that answers a failure leaves the vertex sharp, whatever it left behind.
    if (op->Run() < 0) throw InternalError900();
    rounded = job.run.Temporary(Made(op->GetResult()));
  });
  if (isRounded && job.run.Journal()) job.run.Journal()->InsertJournal(journal);
  return rounded;
}

void RecordRemainingVertices(const Job& job, int count) {
  const int before = job.feature->GetSharpVertexCount();
  if (count != before && !IsDiagnosisModeOn()) {
    ZOLIMfSynchroFailureReportMng::AddFailureReport(job.run.Feature(),
                                                    Warning("RKNMODELINTERNAL_WARNING_2861", {before, count}));
  }
  job.feature->SetSharpVertexCount(count);
}

}  // namespace

ZOLBody_var ComputeCornerOnVertex(const Job& job) {
  if (!job.hasRadius) throw InternalError1100();
  BuildRun& run = job.run;
  const VertexOnWire at = CheckVertexOnWire(job.first);
  ZOLReportInputs reported{{at.wireFeature, kNoCopy}};
  if (job.support) reported.Append({job.support, kNoCopy});
  run.OpenReport(reported);

  const ZOLBody_var support = job.IsPlanarWithoutSupport() ? job.MakePlaneAt(at) : job.PrescribedSupport();
  ZOLBody_var result;
  if (const auto op =
          CreateOperator(job, run.Data(), support, job.is3D ? TrimMode::kNone : job.feature->GetTrimMode())) {
    op->SetInputs(at.wire, at.vertex, job.radius);
    op->Run();
    result = run.Temporary(op->GetResult());
    if (job.level >= kUseModeler3DCorner) {
      job.feature->SetReferenceNormal(result ? op->GetCorner()->direction : ZOLMathDirection());
    }
  }
  if (!result) throw InternalError("RKNMODELINTERNAL_ERR_2800");
  run.Store(result);
  return result;
}

ZOLBody_var ComputeCornersOnSharpVertices(const Job& job) {
  if (!job.hasRadius) throw InternalError1100();
  BuildRun& run = job.run;
  const bool needsPlane = job.IsPlanarWithoutSupport();
  if (needsPlane && IsAPlanarWire(job.first).kind == ZOLWirePlanarity::kNotPlanar) throw InternalError1100();
  run.OpenReport({{job.first, kNoCopy}, {job.support, kNoCopy}});
  const ZOLBody_var support =
      needsPlane ? job.MakePlane(basic::PlaneOfWire{GetFirstBody(job.first)}) : job.PrescribedSupport();
  if (GetGeometryType(job.first) != ZOLGeometryType::kWire) throw InternalError1100();
  const ZOLBody_var wire = ConnectedBodyOf(job.first);

  // A corner may make room for one that failed before it, so the passes go on for as long as they gain.
  ZOLBody_var current = wire;
  ZOLListPtrZOLVertex sharp = GetSharpVertices(wire);
  int before = 0;
  do {
    before = sharp.Size();
    for (const ZOLVertex_var& vertex : sharp) current = TryToRound(job, current, vertex->GetCellPoint(), support);
    if (current == wire) throw InternalError900();
    sharp = GetSharpVertices(current);
  } while (!sharp.IsEmpty() && sharp.Size() < before);

  RecordRemainingVertices(job, sharp.Size());
  run.Store(current);
  return current;
}

}  // namespace rkn::corner

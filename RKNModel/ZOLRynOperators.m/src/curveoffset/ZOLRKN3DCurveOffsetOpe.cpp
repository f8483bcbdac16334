/*
 * Offsets a curve by sweeping a segment along it and taking the far border of each swept shell as
 * a piece. Run copies the curve for a zero offset and otherwise calls Offset, which sweeps,
 * gathers the pieces and has corners made where gaps remain. The steps share a private journal,
 * the temporaries and the recorded twists. The caller's journal is filled last, once the result is
 * known.
 */
#include "curveoffset/ZOLRKN3DCurveOffsetOpe.h"

#include "common/Inputs.h"
#include "modeler/Copies.h"
#include "modeler/WireQueries.h"

namespace rkn::curveoffset {
namespace {

const ZOLSoftwareModification ModifRKN3DCurveOffsetBuild("ModifRKN3DCurveOffsetBuild",
                                                         "6E05C708-DA43-4EB8-9FA8-A90262DB35AA", 5);

}  // namespace

ZOLRKN3DCurveOffsetOpe::ZOLRKN3DCurveOffsetOpe(ZOLGeoFactory_var factory, const ZOLTopData& data, Request request)
    : factory_(std::move(factory)),
      callersJournal_(data.GetJournal()),
      data_(data.WithJournal(ZOLNew<ZOLNTXJournalList>())),
      request_(std::move(request)) {
  data.GetSoftwareConfiguration()->AddModification(ModifRKN3DCurveOffsetBuild);
  // Read after the flag has been added to the same configuration. The level picks between the
  // older and newer ways of sweeping and of accepting corners.
  level_ = data.GetSoftwareConfiguration()->GetModificationLevel(ModifRKN3DCurveOffsetBuild);
  const ZOLWire_var wire(request_.curve->GetDomain(1));
  isClosed_ = wire && wire->IsClosed();
}

ZOLBody_var ZOLRKN3DCurveOffsetOpe::Run() {
  const bool isCopy = request_.offset == 0;
  const ZOLBody_var result = isCopy ? ZOLIQBLTopologicalOperator::CopyBody(data_, request_.curve) : Offset();
  // A swept surface has no wire ends or border edges to match, so the journal is passed on whole.
  if (callersJournal_ && request_.answersSweep && !isCopy) {
    callersJournal_->InsertJournal(data_.GetJournal());
  } else if (callersJournal_) {
    CompleteJournal(result);
  }
  return temporaries_.Keep(result);
}

ZOLBody_var ZOLRKN3DCurveOffsetOpe::Offset() {
  const ZOLBody_var swept =
      temporaries_.Add(Made(level_ >= kSweepWithSetbacks ? SweepWithSetbacks() : SweepAndResweep()));
  if (request_.answersSweep) return swept;

  ZOLListPtrZOLBody pieces;
  for (int i = 1; i <= swept->GetNbDomains(); ++i) {
    const ZOLBody_var piece = ComputeSweepBoundary(*swept->GetDomain(i));
    if (!piece) continue;
    AddDebugBody(piece, "SweepBoundary_" + BuildFromNum(i));
    pieces.Append(piece);
  }
  if (pieces.IsEmpty()) throw InternalError900();
  // One piece of an open curve is complete, but one piece of a closed curve with a twist still has
  // a gap between its end and its start.
  const bool hasGaps = pieces.Size() > 1 || (isClosed_ && twistCount_ > 0);
  return hasGaps ? MakeCornersAndTrim(pieces) : pieces.First();
}

void ZOLRKN3DCurveOffsetOpe::CompleteJournal(const ZOLBody_var& result) const {
  const ZOLExtremities from = ZOLRynUtilitiesBody::GetWireExtremities(request_.curve);
  const ZOLExtremities to = ZOLRynUtilitiesBody::GetWireExtremities(result);
  if (!isClosed_ && from.first && to.first) {
    callersJournal_->ReportCreation({from.first}, to.first);
    callersJournal_->ReportCreation({from.last}, to.last);
  }
  for (const ZOLCell_var& edge : request_.curve->GetAllCells(kCurveDimension)) {
    for (const ZOLCell_var& image : data_.GetJournal()->FindLasts(edge)) {
      // Images that were trimmed away or dropped with a piece are not in the result, and so are
      // not reported.
      if (ZOLEdge_var(image) && image->BelongsTo(result)) callersJournal_->ReportCreation({edge}, image);
    }
  }
}

void ZOLRKN3DCurveOffsetOpe::AddDebugBody(const ZOLBody_var& body, std::string name) {
  if (!request_.keepsDebugBodies || !body) return;
  debugBodies_.Append(ZOLRynUtilitiesBody::DuplicateBody(body));
  debugNames_.Append(std::move(name));
}

void ZOLRKN3DCurveOffsetOpe::AddErrorBody(const ZOLBody_var& body) {
  // Copied, because the originals may be temporaries that are removed when the run is over.
  if (!request_.keepsDebugBodies) errorBodies_.Append(ZOLRynUtilitiesBody::DuplicateBody(body));
}

void ZOLRKN3DCurveOffsetOpe::ClearErrorBodies() {
  for (const ZOLBody_var& body : std::exchange(errorBodies_, {})) factory_->Remove(body);
}

}  // namespace rkn::curveoffset

#include "common/Inputs.h"
#include "common/JournalWalk.h"
#include "extrapol/ExtrapolateWire.h"
#include "modeler/Boundary.h"
#include "modeler/WireQueries.h"
#include "project/Projection.h"
#include "project/WireEnd.h"

namespace rkn::project {
namespace {

using ZOLRynUtilitiesBody::GetWireExtremities;

/// An end that the extension only marks is reported as made from itself, which the host would take for a new cell.
void ConvertSelfCreationsToKeeps(const ZOLNTXJournalList_var& journal) {
  ForEachItem(journal, ItemType::kCreation, [](ZOLNTXJournalItem& item, const ZOLNTXJournalList&) {
    const ZOLNTXJournalCells sources = item.GetFirstObjs();
    if (sources.Size() == 1 && sources.First() == item.GetConstructedObject()) item.ChangeType(ItemType::kKeep);
  });
}

/// Every cell of a projection is new, so in its finished report nothing can count as kept.
void ForgetKeptObjects(const ZOLNTXJournalList_var& journal) {
  ForEachItem(journal, ItemType::kKeep,
              [](ZOLNTXJournalItem& item, const ZOLNTXJournalList&) { item.ForgetObjects({item.GetKeptObject()}); });
}

/// The extension writes a journal of its own, which is put right before it joins the report.
ZOLBody_var Extended(BuildRun& run, const extrapol::WireExtrapolation& request) {
  const auto journal = ZOLNew<ZOLNTXJournalList>();
  const ZOLBody_var extended = extrapol::ExtrapolateWireOnSupport(run, run.Data().WithJournal(journal), request);
  ConvertSelfCreationsToKeeps(journal);
  if (run.Journal()) run.Journal()->InsertJournal(journal);
  return Made(extended);
}

}  // namespace

ZOLBody_var ExtendToBoundary(BuildRun& run, const ZOLBody_var& wire, const ZOLRynUtilitiesBody::SpecBody& support,
                             ZOLWireContinuity continuity, double tolerance) {
  if (support.body->GetNbDomains() > 1 || wire->GetNbDomains() > 1) throw InternalError("RKNMODELINTERNAL_ERR_1601");
  const ZOLBody_var boundary = run.Temporary(ResultOf(
      ZOLQBLCreateTopBoundary(run.Factory(), run.Data(), support.body, {.domain = support.body->GetDomain(1)})));

  const ZOLExtremities ends = GetWireExtremities(wire);
  extrapol::WireExtrapolation request{.wire = {wire, nullptr},
                                      .support = support,
                                      .layDownTolerance = tolerance,
                                      .continuity = continuity,
                                      .end = ends.first,
                                      .limit = extrapol::WireLimit::kUpTo,
                                      .defaultUpTo = boundary,
                                      .extendsStraightLimit = true,
                                      .numbersEndEdges = true};
  request.wire.body = Extended(run, request);
  request.end = ChooseWireEndNearVertex(request.wire.body, ends.last, tolerance);
  const ZOLBody_var result = Extended(run, request);
  ForgetKeptObjects(run.Journal());
  return result;
}

}  // namespace rkn::project

/*
 * Extends a wire at one end by driving the modeler's extrapolation operator, on a support or in
 * space. The support is checked first, then the limit is turned into a body, and then continuity
 * and limit are set before the operator runs. Errors of the operator become internal errors that
 * name the features involved. If the data carries a journal, it is finally completed in one of two
 * ways, depending on whether there is a support.
 */
#include "extrapol/ExtrapolateWire.h"

#include "common/Inputs.h"
#include "common/JournalWalk.h"
#include "modeler/JournalTools.h"
#include "modeler/Points.h"
#include "shape/Queries.h"

namespace rkn::extrapol {
namespace {

using namespace ZOLRynUtilitiesBody;

constexpr int kExtremityInfo = 1;

bool HasSupport(const WireExtrapolation& request) { return static_cast<bool>(request.support.feature); }

/// Only a check: it is the wire as given that is extended.
void CheckLiesOnSupport(BuildRun& run, const ZOLTopData& data, const WireExtrapolation& request) {
  const ZOLLaidDown laid = ZOLRynUtilitiesOperators::LayDown(run.Factory(), data, request.wire.body,
                                                             request.support.body, request.layDownTolerance);
  if (!laid.body) RaiseLayDownFailed(run, {request.wire, request.support});
  // Laying down may hand back the wire itself. Only a new body is registered as a temporary, since
  // the given wire belongs to the caller.
  if (laid.body != request.wire.body) run.Temporary(laid.body);
}

/// Whether straight limits are taken as whole lines: in space, and on a support that has a face.
bool TakesWholeLines(const WireExtrapolation& request) {
  if (request.limit != WireLimit::kUpTo || !request.extendsStraightLimit) return false;
  return !HasSupport(request) || IsAnInfiniteFace(request.support.feature).has_value();
}

// Gives the body to extend up to. The default stands in only on a support and when no limiting
// element is given; otherwise the element must have a body.
ZOLBody_var LimitingBody(BuildRun& run, const ZOLTopData& data, const WireExtrapolation& request) {
  if (HasSupport(request) && !request.upTo && request.defaultUpTo) return request.defaultUpTo;
  const ZOLBody_var body = MandatoryFirstBody(request.upTo);
  const std::optional<ZOLMathLine> line = TakesWholeLines(request) ? IsALinearCurve(body) : std::nullopt;
  // A limit that is not straight, or already has no end, is used as it is.
  if (!line || IsInfinite(body) != kNotInfinite) return body;

  const ZOLBody_var origin = run.Temporary(GetBodyFromMathPoint(run.Factory(), line->GetOrigin()));
  if (!origin) return body;
  const ZOLBody_var whole =
      run.Temporary(ZOLNTXCreateTopInfiniteLineFromDirection(run.Factory(), data, origin, line->GetDirection()));
  // In space the line stands for the curve even when it could not be made.
  return whole || !HasSupport(request) ? whole : body;
}

// Setting a limit can fail before the operator is run. Unlike in Translated, no error passes
// unchanged: all but the end lying on the limit become the one general error.
void SetExtrapolationLimit(ZOLIQBLTopExtrapolWireOpe& op, const WireExtrapolation& request, const ZOLBody_var& upTo) {
  try {
    if (request.limit == WireLimit::kLength) op.SetLength(request.end, request.length);
    if (request.limit == WireLimit::kUpTo) op.SetUpToBody(request.end, upTo);
  } catch (const ZOLError& error) {
    const bool endsOnLimit = error.GetId() == kExtrapolEndOnLimitId;
    throw InternalError(endsOnLimit ? "RKNMODELINTERNAL_ERR_3445" : "RKNMODELINTERNAL_ERR_3450",
                        {request.wire.feature, request.upTo});
  }
}

/// Our error for one of the operator's; none for an error that is to pass as it is.
std::optional<ZOLRynInternalError> Translated(const ZOLError& error, const WireExtrapolation& request) {
  const ZOLISpecObject_var &element = request.wire.feature, &support = request.support.feature, &limit = request.upTo;
  switch (error.GetId()) {
    case kExtrapolLimitNotReachedId:
      return InternalError("RKNMODELINTERNAL_ERR_3420", {element, limit});
    case kExtrapolEndOnLimitId:
      return InternalError("RKNMODELINTERNAL_ERR_3445", {element, limit});
    // The message depends on the support. With one, support and limit are named under 3446; in
    // space, 3442 names the limit alone.
    case kExtrapolLimitOffSupportId:
      return support ? InternalError("RKNMODELINTERNAL_ERR_3446", {support, limit})
                     : InternalError("RKNMODELINTERNAL_ERR_3442", {limit});
    case kExtrapolWireOffSupportId:
      return support ? InternalError("RKNMODELINTERNAL_ERR_3447", {element, support})
                     : InternalError("RKNMODELINTERNAL_ERR_3443", {element});
    case kExtrapolLimitAmbiguousId:
      return InternalError("RKNMODELINTERNAL_ERR_3448", {element, limit});
    case kExtrapolLimitTangentId:
      return InternalError("RKNMODELINTERNAL_ERR_3449", {element, limit});
    case kExtrapolNotAnEndId:
      return InternalError("RKNMODELINTERNAL_ERR_3425", {element});
    // An absent limiting element, as with a plain length, gets a message without any feature.
    case kExtrapolBadLimitId:
      return limit ? InternalError("RKNMODELINTERNAL_ERR_3440", {limit}) : InternalError("RKNMODELINTERNAL_ERR_3441");
    case kExtrapolClosesOnItselfId:
      return InternalError("RKNMODELINTERNAL_ERR_3421", {element});
    case kExtrapolLeavesSupportId:
      return support ? InternalError("RKNMODELINTERNAL_ERR_3430", {support})
                     : InternalError("RKNMODELINTERNAL_ERR_3431");
    default:
      return std::nullopt;
  }
}

// There are three ways out: a result when done, a translated or unchanged error when the operator
// throws, and error 3410 when it ends in another state without throwing.
ZOLBody_var RunTranslating(ZOLIQBLTopExtrapolWireOpe& op, const WireExtrapolation& request) {
  try {
    if (op.Run() == ZOLIQBLTopExtrapolWireOpe::kDone) return op.GetResult();
  } catch (const ZOLError& error) {
    if (const auto translated = Translated(error, request)) throw *translated;
    // Rethrows the caught error itself, so callers still see its own type and identifier.
    throw;
  }
  throw InternalError("RKNMODELINTERNAL_ERR_3410", {request.wire.feature, request.upTo});
}

void MarkExtremities(const ZOLBody_var& wire, const ZOLNTXJournalList_var& journal) {
  const ZOLExtremities ends = GetWireExtremities(wire);
  // Without extremities there is nothing to mark, and the journal stays untouched.
  if (!ends.first) return;
  journal->Tass();
  ZOLMfJournalToolsBox::AddSpecificInfoOnSpecificCells(journal, kExtremityInfo, {ends.first, ends.last});
}

// Gives the pieces of the end edge stable numbers in the journal. If edge E was subdivided into P1
// and P2, their entries are replaced by modifications of E numbered 1 and 2, in the order in which
// the journal returns them.
void ReportExtremityEdges(const ZOLVertex_var& end, const ZOLBody_var& wire, ZOLNTXJournalList& journal) {
  // The edge must be unambiguous: an absent vertex, or one bounding two edges of the wire, leaves
  // the journal as it is.
  if (!end || end->GetNbBoundedCells(wire) != 1) return;
  const ZOLCell_var edge = end->CreateBoundedCellIterator(wire).First();
  // The pieces are gathered first because the loop below rewrites the journal that this one is
  // searching.
  ZOLListPtrZOLCell pieces;
  for (const ZOLCell_var& image : journal.FindLasts(edge)) {
    for (const ZOLNTXJournalItem_var& item : journal.SearchReportsAbout(image)) {
      if (item->GetType() == ItemType::kSubdivision) pieces.Append(image);
    }
  }
  for (int number = 1; number <= pieces.Size(); ++number) {
    // The old entry must go before the new one is written, or the piece would be reported both as
    // a subdivision and as a modification.
    journal.ForgetObjects({pieces[number]});
    journal.Report(ItemType::kModification, {edge}, {pieces[number]}, number);
  }
}

}  // namespace

ZOLBody_var ExtrapolateWireOnSupport(BuildRun& run, const ZOLTopData& data, const WireExtrapolation& request) {
  if (HasSupport(request)) CheckLiesOnSupport(run, data, request);
  const auto op = ZOLQBLCreateTopExtrapolWireOpe(run.Factory(), data, request.wire.body, request.support.body);
  // The limit is prepared before the operator is tested, so an unusable limiting element is raised
  // even when there is no operator.
  const ZOLBody_var upTo = request.limit == WireLimit::kUpTo ? LimitingBody(run, data, request) : nullptr;
  if (!op) return nullptr;
  op->SetContinuity(request.continuity);
  SetExtrapolationLimit(*op, request, upTo);
  const ZOLBody_var extended = run.Temporary(RunTranslating(*op, request));

  if (const ZOLNTXJournalList_var& journal = data.GetJournal()) {
    // The two additions exclude each other: ends are marked only on a support, edges numbered only
    // in space. Both need the journal that the run has just filled.
    if (HasSupport(request) && TakesWholeLines(request)) MarkExtremities(extended, journal);
    if (!HasSupport(request) && request.numbersEndEdges) ReportExtremityEdges(request.end, request.wire.body, *journal);
  }
  return extended;
}

}  // namespace rkn::extrapol

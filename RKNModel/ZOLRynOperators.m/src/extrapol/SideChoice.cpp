// Cutting the extension off an extended surface: the side is guessed from the centres, and then checked.
#include "common/Inputs.h"
#include "extrapol/Steps.h"
#include "modeler/BodyQueries.h"
#include "modeler/Distance.h"
#include "modeler/Points.h"
#include "modeler/Split.h"
#include "modeler/WireQueries.h"

namespace rkn::extrapol {
namespace {

using ZOLTolerance::kResolution;

ZOLMathPoint CenterOf(const ZOLBody_var& body) {
  return ZOLRynUtilitiesBody::EstimateFirstCellCenter(body).value_or(ZOLMathPoint());
}

// Takes the shift from the element's centre to that of the whole surface as pointing to the
// extension, and compares it with the sideways direction of the boundary. With a shift of (1,0,0),
// a boundary along (0,1,0) and a surface direction of (0,0,1), the cross product is (1,0,0) and
// the dot product 1, so the side is negative. Zero counts as negative too.
ZOLOrientation GuessSide(const ExtendedSurface& surface) {
  const auto directionOf = [](const ZOLBody_var& body) {
    return ZOLRKNGetMathDirectionFromBody(body).value_or(ZOLMathDirection());
  };
  const ZOLMathDirection outwards = CenterOf(surface.whole) - CenterOf(surface.element);
  return Dot(outwards, Cross(directionOf(surface.boundary), directionOf(surface.whole))) >= 0 ? kNegative : kPositive;
}

/// Whether the piece is the element, told by the distances of both from the element's centre; none when they do not
/// tell.
std::optional<bool> IsElementByDistance(BuildRun& run, const ZOLBody_var& element, const ZOLBody_var& piece,
                                        const Levels& levels) {
  const ZOLBody_var center = run.Temporary(ZOLRynUtilitiesBody::GetBodyFromMathPoint(run.Factory(), CenterOf(element)));
  const ZOLTopData data = run.Data().WithoutJournal();
  const auto toElement = ZOLQBLCreateDistanceMinTopo(run.Factory(), data, center, element);
  const auto toPiece = ZOLQBLCreateDistanceMinTopo(run.Factory(), data, center, piece);
  if (!toPiece) return std::nullopt;
  const double own = toElement ? toElement->GetDistance() : 0;
  // Here equal distances mean the element and unequal ones decide nothing, so the answer is never
  // false. With distances 3 and 3 it is true, with 0 and 5 there is none.
  if (levels.refinement >= kCompareDistances) {
    return std::abs(toPiece->GetDistance() - own) <= kResolution ? std::optional(true) : std::nullopt;
  }
  // The older rule judges only when the centre lies on the element. Distances 0 and 5 then give
  // false, while 3 and 3 give no answer.
  return own <= kResolution ? std::optional(toPiece->GetDistance() <= kResolution) : std::nullopt;
}

// Whether each vertex of the piece coincides with one of the element. The element may have more,
// and a piece without vertices never qualifies, since an empty list would otherwise pass.
bool HasOnlyVerticesOf(const ZOLBody_var& piece, const ZOLBody_var& element) {
  const ZOLListPtrZOLCell vertices = piece->GetAllCells(kPointDimension), known = element->GetAllCells(kPointDimension);
  const auto isKnown = [&](const ZOLCell_var& vertex) {
    return std::any_of(known.begin(), known.end(), [&](const ZOLCell_var& other) {
      return ZOLVertex_var(vertex)->GetCellPoint().DistanceTo(ZOLVertex_var(other)->GetCellPoint()) < kResolution;
    });
  };
  return !vertices.IsEmpty() && std::all_of(vertices.begin(), vertices.end(), isKnown);
}

}  // namespace

// Splits the whole surface on the guessed side and, where the level asks for it, splits again on
// the other side if the piece turns out to be the element. The second piece is taken without a
// further check.
ZOLBody_var SplitOffExtension(BuildRun& run, const ExtendedSurface& surface, ZOLExtrapolPropagation propagation,
                              const Levels& levels) {
  const ZOLOrientation side = GuessSide(surface);
  ZOLBody_var cutter = surface.boundary;
  const bool isAllRound = propagation == ZOLExtrapolPropagation::kPoint;
  // The boundary is carried on over the element by point continuity so that it cuts all the way.
  // With point propagation this step is skipped.
  if (levels.checksSide && !isAllRound) {
    cutter = run.Temporary(ZOLIRKNExtrapol::PropagateBoundary(cutter, surface.element, ZOLExtrapolPropagation::kPoint));
  }

  // With a journal of its own, a split that kept the wrong side leaves no trace.
  const bool hasOwnJournal = levels.version >= kSeparateJournals && run.Journal();
  ZOLTopData data = run.Data();
  const auto split = [&](ZOLOrientation kept) {
    // Each attempt starts with an empty journal, so `data` ends up holding the entries of the last
    // split alone.
    if (hasOwnJournal) data.SetJournal(ZOLNew<ZOLNTXJournalList>());
    const auto op = ZOLQBLCreateTopSplitShell(run.Factory(), data, surface.whole, cutter,
                                              ZOLSelectionModeOf(kept, kept), ZOLHybExtrapolationMode::kTangent);
    return run.Temporary(ResultOf(op));
  };
  const auto isElement = [&](const ZOLBody_var& piece) {
    if (!piece) return false;  // What is not there is no place to compare with the element's.
    if (const auto decided = IsElementByDistance(run, surface.element, piece, levels)) return *decided;
    // The centres are not compared for an extension all round or a closed boundary, as a ring
    // around the element can share its centre. The vertices tell them apart.
    if (isAllRound || ZOLRynUtilitiesBody::IsAClosedWire(surface.boundary)) {
      return HasOnlyVerticesOf(piece, surface.element);
    }
    return CenterOf(piece).DistanceTo(CenterOf(surface.element)) <= kResolution;
  };

  ZOLBody_var extension = split(side);
  if (levels.checksSide && isElement(extension)) extension = split(Reversed(side));
  // Merged only after the side is settled, so the run's journal receives the kept split and no
  // other.
  if (hasOwnJournal) run.Journal()->InsertJournal(data.GetJournal());
  return Made(extension);
}

}  // namespace rkn::extrapol

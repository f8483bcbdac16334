// The fill of a single element, whose wires are filled one by one.
#include "common/Cells.h"
#include "common/Distances.h"
#include "fill/Fill.h"
#include "modeler/LayDown.h"
#include "modeler/WireQueries.h"

namespace rkn::fill {
namespace {

// One wire of the element and the surface that fills it. Both bodies are temporaries of the run.
// They stay paired because the overlap check lays the wire of one loop on the surface of another.
struct FilledLoop {
  ZOLBody_var loop, surface;
};

/// Error 2000 for a wire whose ends are too far apart; false when that cannot be measured.
bool Closes(const Job& job, const ZOLWire& wire) {
  if (wire.IsClosed()) return true;
  const ZOLExtremities ends = wire.GetExtremities();
  const std::optional<double> gap = DistanceBetween(job.run, ends.first, ends.last);
  // The tolerance is 101 resolutions and the bound itself is refused: at a resolution of 0.001, a
  // gap of 0.1 passes and one of 0.101 raises.
  if (gap && *gap >= job.GapTolerance()) throw InternalError("RKNMODELINTERNAL_ERR_2000");
  return gap.has_value();
}

// The operator is built from `loop`, but the deviation is read along `measured`, the boundary that
// the caller passed in. A loop that could not be measured arrives here empty and still goes to the
// operator.
ZOLBody_var FillAny(const Job& job, const Boundary& loop, bool isSingleLoop, const Boundary& measured) {
  const Operator op = Mandatory(CreateOperator(job, loop));
  const ZOLBody_var surface = ConfigureAndRunFill(job, op, loop, isSingleLoop);
  // The record comes before the surface is required, so the feature has its deviations even when
  // the operator gives no result.
  RecordFillDeviation(job, op, measured);
  return Mandatory(surface);
}

/// None, and no error, for a loop that is not flat or whose fill strays.
ZOLBody_var FillIfFlat(const Job& job, const Boundary& loop, bool isSingleLoop) {
  // The test for an empty loop must stay first, since front() may not be called on an empty
  // vector.
  if (loop.empty() || ZOLRynUtilitiesBody::IsAPlanarWire(loop.front().wire).kind != ZOLWirePlanarity::kPlanar)
    return nullptr;
  const Operator op = CreateOperator(job, loop);
  const ZOLBody_var surface = op ? ConfigureAndRunFill(job, op, loop, isSingleLoop) : nullptr;
  // A deviation equal to the threshold drops the loop here, whereas RecordFillDeviation raises
  // only above it.
  return surface && op->GetMaxDeviation() < DeviationThreshold(job) ? surface : nullptr;
}

void CheckLoopOverlaps(BuildRun& run, const std::vector<FilledLoop>& filled) {
  for (const FilledLoop& inner : filled) {
    // An open wire cannot be the inner loop, but its surface is still tried as the outer one. Each
    // pair is tried in both orders, because either loop may lie inside the other.
    if (!ZOLRynUtilitiesBody::IsAClosedWire(inner.loop)) continue;
    for (const FilledLoop& outer : filled) {
      if (&inner == &outer) continue;
      const ZOLLaidDown laid = ZOLRynUtilitiesOperators::LayDown(run.Factory(), ZOLTopData(run.Configuration()),
                                                                 inner.loop, outer.surface, /*tolerance=*/0);
      run.Temporary(laid.body);
      if (laid.diagnostic == ZOLLayDownDiagnostic::kLaidDown && laid.detail == ZOLLayDownDetail::kLoopInside) {
        throw InputError("RKNMODELINPUT_ERR_11001");
      }
    }
  }
}

}  // namespace

ZOLBody_var FillLoops(const Job& job, const Element& element, const Boundary& measured) {
  const bool isSingleLoop = element.wire->GetNbDomains() == 1;
  std::vector<FilledLoop> filled;
  for (const ZOLDomain_var& domain : element.wire->GetDomains()) {
    const ZOLWire_var wire(domain);
    const ZOLBody_var body = job.run.Temporary(BodyOfDomain(wire));
    // The element keeps its input and support, but its wire is replaced by the body of this domain
    // alone, so the operator sees one wire at a time.
    const Boundary loop = Closes(job, *wire) ? Boundary{{element.input, body, element.support}} : Boundary();
    const ZOLBody_var surface = job.fill.GetPlanarLoopsOnly() ? FillIfFlat(job, loop, isSingleLoop)
                                                              : FillAny(job, loop, isSingleLoop, measured);
    if (surface) filled.push_back({body, surface});
  }
  if (filled.empty()) return nullptr;
  if (job.level >= kCheckOverlaps) CheckLoopOverlaps(job.run, filled);

  // The shells of all kept loops are gathered in one new body. Unlike the surfaces, it is not
  // registered as a temporary here.
  ZOLBody_var result = job.run.Factory()->CreateBody();
  for (const FilledLoop& loop : filled) {
    for (const ZOLDomain_var& shell : loop.surface->GetDomains()) result->AddDomain(shell);
  }
  return result;
}

}  // namespace rkn::fill

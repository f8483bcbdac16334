// From the features of a boundary to wires that follow each other.
#include <map>
#include <tuple>

#include "common/BuildRoad.h"
#include "common/Cells.h"
#include "common/LayDown.h"
#include "fill/Fill.h"
#include "modeler/Copies.h"
#include "object/Settings.h"

namespace rkn::fill {
namespace {

// Pieces or an opened loop cannot be followed as a boundary and raise an error. A shortened curve
// is kept with a warning, and a slightly shortened one warns in diagnosis mode alone, otherwise
// passing in silence.
void ReactToPartialLayDown(BuildRun& run, const model::FillBorder& input, const ZOLLaidDown& laid) {
  using enum ZOLLayDownDetail;
  if (laid.detail == kInPieces || laid.detail == kOpened) {
    ZOLRynInternalError error = InternalError("RKNMODELINTERNAL_ERR_1030");
    error.SetNLSRequestParams(ToParameters({input.curve}));
    throw error;
  }
  if (laid.detail == kShortened || (laid.detail == kSlightlyShortened && IsDiagnosisModeOn())) {
    ZOLNTXDiagnosis warning = Warning("RKNMODELINTERNAL_ERR_1001", {input.curve, input.support});
    // The warning gets a copy of its own, as the laid down body is a temporary of the run.
    warning.SetLocation({.bodies = {}, .context = {ZOLRynUtilitiesBody::DuplicateBody(laid.body)}});
    run.Warn(warning);
  }
}

ZOLFillLoop LoopOf(const Boundary& boundary) {
  ZOLFillLoop loop;
  for (const Element& element : boundary) {
    loop.push_back({element.wire, element.support, element.input.continuity.value_or(ZOLContinuityOrder::kPosition)});
  }
  return loop;
}

}  // namespace

// A single closed loop passes, and so do several open wires; with `refusesSeveralLoops`, one
// closed wire among several is enough to refuse the curve. A body without domains slips through
// the loop here and is caught by ReadBodies.
void CheckCurves(const model::FillBoundary& boundary, bool refusesSeveralLoops) {
  for (const model::FillBorder& border : boundary) {
    const ZOLBody_var body = BodyOf(border.curve);
    for (const ZOLDomain_var& domain : body->GetDomains()) {
      const ZOLWire_var wire(domain);
      if (!wire || body->GetDimension() != kCurveDimension) throw Naming(InternalError1100(), border.curve);
      if (refusesSeveralLoops && body->GetNbDomains() > 1 && wire->IsClosed())
        throw InputError("RKNMODELINPUT_ERR_11001");
    }
  }
}

Boundary ReadBodies(const model::FillBoundary& boundary) {
  Boundary elements;
  for (const model::FillBorder& border : boundary) {
    elements.push_back({border, BodyOf(border.curve), GetFirstBody(border.support)});
    if (elements.back().wire->GetNbDomains() == 0) throw InternalError1100();
  }
  return elements;
}

void LayOnSupports(BuildRun& run, Boundary& boundary) {
  for (Element& element : boundary) {
    const auto op = ZOLQBLCreateLayDownOperator(run.Factory(), run.Data(), element.wire, element.support);
    // Without an operator the element keeps the wire that it was read with.
    if (!op) continue;
    op->SetTolerance(LayDownToleranceOf(run.Feature()));
    op->Run();
    const ZOLLaidDown laid{run.Temporary(op->GetResult()), op->GetStatus(), op->GetStatusDetail()};
    if (laid.diagnostic == ZOLLayDownDiagnostic::kOffSupport) {
      throw OffSupportError(element.input.curve, element.input.support);
    }
    if (laid.IsPartial()) ReactToPartialLayDown(run, element.input, laid);
    element.wire = laid.body;
  }
}

// Cuts neighbouring wires back to each other and replaces them in place. A lone element has no
// neighbour and is left as it is.
void Relimit(BuildRun& run, Boundary& boundary) {
  if (boundary.size() < 2) return;
  ZOLListPtrZOLBody wires;
  for (const Element& element : boundary) wires.Append(element.wire);
  const auto op = ZOLQBLCreateRelimitWires(run.Factory(), run.Data(), wires);
  long answer = E_FAIL;
  // A run that throws, and one that answers a negative status, end in the same error; positive
  // statuses pass.
  if (!op || !Attempt([&] { answer = op->Run(); }) || answer < 0) throw InternalError("RKNMODELINTERNAL_ERR_2000");
  const ZOLListPtrZOLBody& relimited = op->GetRelimitedWires();
  // The wires are put back by position, so a different number would pair them with the wrong
  // supports. The list counts from 1 and the vector from 0.
  if (relimited.Size() != wires.Size()) throw InternalError900();
  for (int i = 1; i <= wires.Size(); ++i) boundary[i - 1].wire = run.Temporary(relimited[i]);
}

std::vector<ZOLFillLoop> PrepareAdditionalBoundaries(const Job& job) {
  std::vector<ZOLFillLoop> loops;
  const auto add = [&](const Boundary& boundary) {
    CheckAdditionalGaps(boundary);
    loops.push_back(LoopOf(boundary));
  };
  // A hole given again, the same curves on the same supports, would be cut back and checked as it was the first time:
  // its loops are handed over again as they were then, for the operator to take once.
  using Key = std::vector<std::tuple<const void*, const void*, int>>;
  // The value is the range of loops that a hole produced, its end excluded. If the first hole gave
  // three loops and the second one, they hold [0, 3) and [3, 4); the first given again appends
  // copies of loops 0 to 2 as 4 to 6.
  std::map<Key, std::pair<std::size_t, std::size_t>> prepared;
  for (const model::FillBoundary& inputs : job.fill.GetAdditionalBoundaries()) {
    Key key;
    for (const model::FillBorder& border : inputs) {
      // Features are compared by identity and in their order, so the same curves listed from
      // another start count as a new hole. An absent continuity is kept apart from an explicit
      // one.
      key.emplace_back(border.curve.get(), border.support.get(), border.continuity ? int(*border.continuity) : -1);
    }
    const auto [known, isNew] = prepared.try_emplace(std::move(key));
    if (!isNew) {
      // Walked by index because push_back may move the loops. The end is the one recorded the
      // first time, so the copies do not prolong the walk.
      for (std::size_t i = known->second.first; i < known->second.second; ++i) {
        ZOLFillLoop again = loops[i];
        loops.push_back(std::move(again));
      }
      continue;
    }
    known->second.first = loops.size();
    Boundary boundary = ReadBodies(inputs);
    Relimit(job.run, boundary);
    // Several elements together make one loop.
    if (boundary.size() != 1) {
      add(boundary);
    } else {
      // Each loop of a lone element is a boundary of its own, held to nothing but its position without a support.
      Element only = boundary.front();
      if (!only.support) only.input.continuity = ZOLContinuityOrder::kPosition;
      for (const ZOLDomain_var& wire : only.wire->GetDomains()) {
        add({{only.input, job.run.Temporary(BodyOfDomain(wire)), only.support}});
      }
    }
    // Recorded last, since a lone element may have added several loops.
    known->second.second = loops.size();
  }
  return loops;
}

}  // namespace rkn::fill

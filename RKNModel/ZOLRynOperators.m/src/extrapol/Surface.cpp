// The extrapolation of a surface beyond curves that lie on it.
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "extrapol/Steps.h"
#include "modeler/TwistedSkin.h"

namespace rkn::extrapol {
namespace {

using Propagation = ZOLExtrapolPropagation;
using Skin = ZOLIQBLSkinExtrapolation;

constexpr int kSkinMode = 1;

/// Its own first, then the further ones.
struct Boundaries {
  // Parallel lists: the same position in both stands for the same curve, propagated where asked in
  // `given`, and then laid on the element in `laidDown`.
  ZOLListPtrZOLBody given, laidDown;
};

ZOLBody_var Propagate(BuildRun& run, const ZOLBody_var& boundary, const ZOLBody_var& surface, Propagation kind) {
  return run.Temporary(ZOLIRKNExtrapol::PropagateBoundary(boundary, surface, kind));
}

// The limit's own boundary goes first and the further ones follow in their given order, so
// `laidDown.First()` in ExtrapolateSurface is the own boundary.
Boundaries PrepareBoundaries(BuildRun& run, const Inputs& in, const Levels& levels) {
  std::vector<SpecBody> curves{in.first.boundary};
  curves.insert(curves.end(), in.furtherBoundaries.begin(), in.furtherBoundaries.end());
  const Propagation kind = Known(in.feature->GetPropagation());
  // Every boundary is propagated before any is laid down, so that a propagation that fails is the first error.
  if (kind == Propagation::kTangent && levels.propagatesInTangency && in.first.IsTangent()) {
    // Only the limit's own boundary is propagated here, and only in tangency; in curvature the
    // operator is told to propagate through SetOptions.
    curves.front().body = Propagate(run, curves.front().body, in.element.body, kind);
  }
  if (kind == Propagation::kPoint) {
    for (SpecBody& curve : curves) curve.body = Propagate(run, curve.body, in.element.body, kind);
  }
  Boundaries boundaries;
  for (const SpecBody& curve : curves) {
    const CurveOnSupport pair{curve, in.element};
    const ZOLLaidDown laid = LayDown(run, pair, in.layDownTolerance, {.goesByBody = true});
    // No body at all is an error, while a curve that is laid down in part goes on with that part.
    if (!laid.body) RaiseLayDownFailed(run, pair);
    WarnIfPartlyLaidDown(run, pair, laid);
    boundaries.given.Append(curve.body);
    boundaries.laidDown.Append(laid.body);
  }
  return boundaries;
}

/// A vertex belongs to the edge before it, if it bounds that edge.
std::vector<Skin::EdgeToExtend> ReadEdgesToExtend(const ZOLIRKNExtrapol& feature) {
  using ZOLRynUtilitiesBody::GetFirstCellFromSpec;
  std::vector<Skin::EdgeToExtend> edges;
  for (const ZOLISpecObject_var& element : feature.GetEdgesToExtend()) {
    if (const ZOLCell_var edge = GetFirstCellFromSpec(element, kCurveDimension)) {
      edges.push_back({edge});
    } else if (!edges.empty()) {
      const ZOLCell_var vertex = GetFirstCellFromSpec(element, kPointDimension);
      // A vertex that does not bound the edge also clears one accepted before it: an edge, its
      // end, then a foreign vertex leave the edge with none. A vertex ahead of the first edge is
      // dropped.
      edges.back().vertex = edges.back().edge->CreateBoundaryIterator().Contains(vertex) ? vertex : nullptr;
    }
  }
  return edges;
}

/// Leaves the numbers 1 and 2 to the cells of the extension.
void RenumberBoundary(ZOLNTXJournalList& journal) {
  constexpr int kReserved = 2;
  journal.Tass();
  for (const ZOLNTXJournalItem_var& item : journal.GetAllItems()) {
    const int number = item->GetAssociatedInfo().value_or(0);
    // 1 becomes 3 and 2 becomes 4. An item without a number counts as 0 and is left alone, like
    // those from 3 upwards.
    if (number >= 1 && number <= kReserved) item->SetAssociatedInfo(number + kReserved);
  }
}

Skin::BorderExtension BorderExtensionOf(const Inputs& in, const Levels& levels) {
  if (!in.feature->GetExtendBorders()) return Skin::BorderExtension::kOff;
  return levels.reportsExtendedBorders ? Skin::BorderExtension::kSecondVersion : Skin::BorderExtension::kFirstVersion;
}

/// The extension alone.
ZOLBody_var ExtendInTangency(BuildRun& run, const Inputs& in, const Levels& levels, const ZOLBody_var& boundary) {
  // Done before the operator is made and run, since a later pass would also shift the numbers 1
  // and 2 of the extension itself.
  if (levels.renumbersBoundary && run.Journal()) RenumberBoundary(*run.Journal());
  const auto skin = Made(ZOLQBLCreateSkinExtrapolation(run.Factory(), run.Data(), in.element.body, boundary));
  skin->SetContinuity(in.first.Order());
  skin->SetExtremityCondition(in.feature->GetExtremityCondition());
  skin->SetMode(kSkinMode);
  skin->SetEdgesToExtend(ReadEdgesToExtend(*in.feature));
  if (in.first.IsUpTo()) {
    skin->SetUpToBody(MandatoryFirstBody(in.first.upTo));
  } else {
    skin->SetLength(in.first.length);
  }
  skin->SetBorderExtension(BorderExtensionOf(in, levels));
  if (in.constantDistance) skin->SetShapeOption(Skin::ShapeOption::kStopBeforeFolding);
  return ResultOf(skin);
}

/// The domains that a boundary lies on; the whole surface when there is none.
ZOLBody_var TouchedDomains(BuildRun& run, const ZOLBody_var& surface, const ZOLListPtrZOLBody& boundaries) {
  const ZOLBody_var touched = run.Temporary(run.Factory()->CreateBody());
  for (const ZOLDomain_var& domain : surface->GetDomains()) {
    // Each domain is tried in a body of its own. Any answer but kOffSupport keeps it, so a curve
    // that runs from the first of three domains into the second keeps those two and drops the
    // third.
    const ZOLBody_var alone = run.Temporary(run.Factory()->CreateBody());
    alone->AddDomain(domain);
    const auto liesOnIt = [&](const ZOLBody_var& boundary) {
      return ZOLRynUtilitiesOperators::CanBeFullyLaidDown(boundary, alone, ZOLTolerance::kResolution) !=
             ZOLLayDownDiagnostic::kOffSupport;
    };
    if (std::any_of(boundaries.begin(), boundaries.end(), liesOnIt)) touched->AddDomain(domain);
  }
  return touched->GetNbDomains() > 0 ? touched : surface;
}

void SetOptions(ZOLWholeSkinExtrapolator& op, const Inputs& in) {
  // The operators are only told whether to propagate, not how; for kPoint the curves have already
  // been propagated by PrepareBoundaries.
  op.SetPropagation(in.feature->GetPropagation() != Propagation::kNone);
  op.SetExtremityCondition(in.feature->GetExtremityCondition());
  op.SetControlValueMode(in.controlValue.has_value());
  if (in.controlValue) op.SetControlValue(*in.controlValue);
}

/// The whole extended surface.
ZOLBody_var ExtendInCurvature(BuildRun& run, const Inputs& in, const Levels& levels, const ZOLBody_var& surface,
                              const ZOLListPtrZOLBody& boundaries) {
  ZOLListPtrZOLCell edges;
  for (const ZOLBody_var& boundary : boundaries) edges.AppendAll(boundary->GetAllCells(kCurveDimension));
  if (levels.version < kFuzzyOperator) {
    const auto thick = Made(ZOLQBLCreateThick(run.Data(), surface));
    SetOptions(*thick, in);
    if (!in.assemble && levels.version >= kSeparateJournals) thick->SetReportType(ZOLNTXJournal::Type::kCreation);
    // This operator is only given a length here, so a limit up to an element is refused before it
    // runs.
    if (in.first.IsUpTo()) throw InternalError("RKNMODELINPUT_ERR_9801");
    thick->SetLength(edges, in.first.length);
    return ResultOf(thick);
  }
  const auto fuzzy = Made(ZOLQBLCreateFuzzyExtrapolOpe(run.Factory(), run.Data(), surface));
  SetOptions(*fuzzy, in);
  // TouchedDomains may already have reduced the surface; what counts is how many domains are left.
  if (surface->GetNbDomains() > 1 && !in.assemble) fuzzy->SetMultiDomain(true);
  if (in.first.IsUpTo()) {
    run.ReportInputs().Append({in.first.upTo, kNoCopy});
    fuzzy->SetUpToBody(edges, MandatoryFirstBody(in.first.upTo));
  } else {
    fuzzy->SetLength(edges, in.first.length);
  }
  // Any status but S_OK, even another success code, answers null to the caller.
  return fuzzy->Run() == S_OK ? fuzzy->GetResult() : nullptr;
}

ZOLBody_var CutAtDistance(BuildRun& run, const ZOLBody_var& extension, const ZOLBody_var& boundary, double distance) {
  ZOLBody_var band = Made(
      run.Temporary(ZOLRynUtilitiesOperators::SplitByParalleleAtDistance(run.Data(), extension, boundary, distance)));
  for (const ZOLDomain_var& shell : band->GetDomains()) {
    if (ZOLQBLCheckTwistedSkin(shell)) throw InternalError("RKNMODELINTERNAL_ERR_3455");
  }
  return band;
}

}  // namespace

// In tangency the operator answers the extension alone; otherwise it answers the surface together
// with its extension, which is why curvature without assembly ends in SplitOffExtension. Only the
// first boundary goes into the tangent extension, the cut and the split, while the further ones
// serve TouchedDomains and ExtendInCurvature.
ZOLBody_var ExtrapolateSurface(BuildRun& run, const Inputs& in, const Levels& levels) {
  const Boundaries boundaries = PrepareBoundaries(run, in, levels);
  const Propagation propagation = in.feature->GetPropagation();
  ZOLBody_var surface = in.element.body, boundary = boundaries.laidDown.First(), result;
  if (in.first.IsTangent()) {
    result = Made(run.Temporary(ExtendInTangency(run, in, levels, boundary)));
  } else {
    // The reduced surface replaces the element from here on: the split has to be given the very
    // surface that was extended.
    if (surface->GetNbDomains() > 1 && !in.assemble) surface = TouchedDomains(run, surface, boundaries.given);
    result = Made(run.Temporary(ExtendInCurvature(run, in, levels, surface, boundaries.laidDown)));
    // The operator has propagated by itself, and the cuts must follow it.
    if (propagation == Propagation::kTangent) boundary = Propagate(run, boundary, surface, propagation);
  }
  // The distance is measured from the boundary, so this follows its propagation. It precedes the
  // split, which then works on the shortened result.
  if (in.constantDistance) result = CutAtDistance(run, result, boundary, *in.constantDistance);
  if (in.assemble || in.first.continuity != ZOLExtrapolContinuity::kCurvature) return result;
  return SplitOffExtension(run, {surface, result, boundary}, propagation, levels);
}

}  // namespace rkn::extrapol

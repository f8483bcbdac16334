/*
 * Selects faces or edges of a support body and makes new bodies of them. A Propagation names the
 * seeds, the support and the continuity to keep; Propagated turns it into cells, Oriented reverses
 * them if asked, and ZOLRKNCreateTopoBody builds the body. The functions on top vary this path:
 * some report the selection in a journal, and some give the complement, which is the rest of the
 * support. Complements in a multiple extract share marks, so that one build can cover several
 * constraints.
 */
#include "shape/ExtractUtilities.h"

#include <unordered_map>

#include "modeler/JournalTools.h"
#include "modeler/TopoServices.h"
#include "shape/Reference.h"
#include "shape/Services.h"
#include "shape/features/Extract.h"

using ZOLRynUtilitiesBody::GetFirstBody;

namespace {

using ZOLRynUtilitiesExtract::Propagation;

constexpr std::string_view kErrorCodes = "RKNExtractErrorCodes";

/// Groups of edges that only meet two by two.
std::vector<ZOLOrientedCells> UnbranchedRuns(const ZOLOrientedCells& edges) {
  // Edges are joined through vertices where exactly two of them meet. The edges AB, BC and CD make
  // one run, while AB, BC and BD make three, because B has three edges.
  std::unordered_map<ZOLCell_var, ZOLOrientedCells> edgesAt;
  std::unordered_set<ZOLCell_var> left;
  for (const ZOLOrientedCell& edge : edges) {
    // An edge listed twice counts once, or its vertices would seem to join more edges than they
    // do.
    if (!left.insert(edge.cell).second) continue;
    for (const ZOLCell_var& vertex : edge.cell->CreateBoundaryIterator()) edgesAt[vertex].Append(edge);
  }
  std::vector<ZOLOrientedCells> runs;
  for (const ZOLOrientedCell& first : edges) {
    if (left.erase(first.cell) == 0) continue;
    // The reference stays valid, as runs does not grow again until this run is complete.
    ZOLOrientedCells& run = runs.emplace_back(ZOLOrientedCells{first});
    // The run grows while it is walked, so its size is read anew each time. Taking each edge out
    // of left lets it join only once, which also ends the loop on closed runs.
    for (int i = 1; i <= run.Size(); ++i) {
      for (const ZOLCell_var& vertex : run[i].cell->CreateBoundaryIterator()) {
        if (edgesAt[vertex].Size() != 2) continue;
        for (const ZOLOrientedCell& next : edgesAt[vertex]) {
          if (left.erase(next.cell) != 0) run.Append(next);
        }
      }
    }
  }
  return runs;
}

ZOLOrientedCells Oriented(ZOLOrientedCells cells, ZOLOrientation orientation) {
  if (orientation == kPositive) return cells;
  for (ZOLOrientedCell& use : cells) {
    // A point has no direction to reverse, so its use stays as it is.
    if (use.cell->GetDimension() != kPointDimension) use.orientation = Reversed(use.orientation);
  }
  return cells;
}

std::optional<ZOLOrientedCell> Find(const ZOLOrientedCells& uses, const ZOLCell_var& cell) {
  const auto found = std::find_if(uses.begin(), uses.end(), [&](const auto& use) { return use.cell == cell; });
  return found == uses.end() ? std::nullopt : std::optional(*found);
}

/// 0 for the edges of wires, 1 for free edges, 2 for those between faces.
int EdgeKind(const ZOLCell_var& edge, const ZOLBody_var& body) { return std::min(edge->GetNbBoundedCells(body), 2); }

// Faces that share an edge may run along it in opposite directions, so the reference face is asked
// first. If it does not use the seed, the first use in the support counts, and after that a plain
// use of the cell.
ZOLOrientedCell OrientedSeed(const Propagation& propagation) {
  const ZOLCell_var& seed = propagation.seeds.First();
  if (const auto& face = propagation.referenceFace) {
    if (const auto use = Find(ZOLGetCellUses(*face, kCurveDimension), seed)) return *use;
  }
  return Find(ZOLGetCellUses(*propagation.support, kCurveDimension), seed).value_or(ZOLOrientedCell{seed});
}

/// The faces, or the edges of the seed's own kind, that continue the seeds.
ZOLOrientedCells Propagated(const Propagation& propagation) {
  const ZOLBody_var& support = propagation.support;
  const ZOLCell_var& seed = propagation.seeds.First();
  if (seed->GetDimension() == kSurfaceDimension) {
    // Faces know only two cases: point continuity crosses any edge, and each higher order crosses
    // tangent edges alone.
    const bool byPoint = propagation.continuity.order == ZOLEdgeContinuity::kPoint;
    return ZOLFloodFaces(support, propagation.seeds, byPoint ? ZOLCrossing::kAny : ZOLCrossing::kTangent);
  }
  ZOLListPtrZOLCell edges = support->GetAllCells(kCurveDimension);
  // Keeps the walk among edges of one kind: from a free edge, kind 1, it cannot turn into an edge
  // between two faces, kind 2.
  edges.RemoveIf([&](const ZOLCell_var& edge) { return EdgeKind(edge, support) != EdgeKind(seed, support); });
  return ZOLWalkEdges(OrientedSeed(propagation), edges, propagation.continuity);
}

ZOLBody_var PropagatedBody(const Propagation& propagation) {
  return ZOLRKNCreateTopoBody(propagation.support->GetFactory(),
                              Oriented(Propagated(propagation), propagation.orientation));
}

/// The selection, journalled when there is a journal.
ZOLBody_var Journalled(const ZOLBody_var& result, const ZOLBody_var& support, const ZOLNTXJournalList_var& journal) {
  ZOLReportSelection(journal, result, support);
  return result;
}

ZOLNTXJournalList_var JournalFromLevel1(const ZOLSoftwareModification& flag, const ZOLTopData& data) {
  const ZOLSoftwareConfiguration_var& configuration = data.GetSoftwareConfiguration();
  // Without a configuration the flag counts as off, and the null journal means that nothing is
  // reported.
  return configuration && configuration->GetModificationLevel(flag) >= 1 ? data.GetJournal() : nullptr;
}

ZOLBody_var TolerantRun(const Propagation& propagation, const ZOLTopData& data) {
  const auto journal = JournalFromLevel1(ZOLRynUtilitiesExtract::ExtractTolerant, data);
  return Journalled(PropagatedBody(propagation), propagation.support, propagation.hasThresholds ? journal : nullptr);
}

/// What a constraint selects on the support, starting from the cells of its element.
ZOLListPtrZOLCell SelectionOf(const ZOLIRKNExtractMulti& multi, int index, const ZOLBody_var& support,
                              const ZOLListPtrZOLCell& seeds) {
  using Type = ZOLExtractPropagation;
  const Type type = multi.GetPropagationType(index);
  // The list must hold at least one seed, as the first one tells the dimension of the selection.
  const ZOLDimension dimension = seeds.First()->GetDimension();
  // With nothing to propagate, the seeds themselves are the selection.
  if (type == Type::kUnset || type == Type::kNone || dimension == kPointDimension) return seeds;

  ZOLEdgeContinuity continuity;
  if (type != Type::kPoint) {
    continuity.order = type == Type::kTangent ? ZOLEdgeContinuity::kTangent : ZOLEdgeContinuity::kCurvature;
  }
  // Zero stands for a threshold that is not given and keeps the default: with a default of 0.1, 0
  // leaves 0.1 and 0.5 sets 0.5.
  const auto take = [](double& threshold, double given) { threshold = given == 0 ? threshold : given; };
  if (const auto distance = multi.GetDistanceThreshold(index)) take(continuity.distance, distance->AsReal());
  if (const auto angle = multi.GetAngularThreshold(index)) take(continuity.angle, angle->AsReal());
  take(continuity.curvature, multi.GetCurvatureThreshold(index));
  return ZOLCellsOf(Propagated({.support = support, .seeds = seeds, .continuity = continuity}));
}

}  // namespace

ZOLBody_var ZOLRKNCreateTopoBody(const ZOLGeoFactory_var& factory, const ZOLOrientedCells& cells) {
  // Only edges have to be split into runs, so that a branching set does not end up in one domain.
  // The test for an empty list comes first, because First() needs a cell.
  if (cells.IsEmpty() || cells.First().cell->GetDimension() != kCurveDimension) {
    return ZOLCreateBodyOnCells(factory, cells);
  }
  ZOLBody_var body = factory->CreateBody();
  for (const ZOLOrientedCells& run : UnbranchedRuns(cells)) ZOLAddDomainsOnCells(*body, run);
  return body;
}

void ZOLRKNCopyScope(const ZOLISpecObject_var& element, const ZOLISpecObject_var& feature) {
  feature->SetResult(ZOLMfTopoServices::CopyBody(GetFirstBody(element)));
}

namespace ZOLRynUtilitiesExtract {

ZOLDimension BodyDim(const ZOLBody_var& body) {
  // A body counts as a point at least, even if it reports a lower dimension; kNoDimension is left
  // for having no body at all.
  return body ? std::max(body->GetDimension(), kPointDimension) : kNoDimension;
}

ZOLDomain_var ZOLRKNExtractGetSupportDomain(const ZOLBody_var& body, const ZOLCell_var& cell) {
  if (!cell || !cell->BelongsTo(body)) return nullptr;
  const ZOLListPtrZOLDomain& domains = body->GetDomains();
  // A body of one domain shares that domain's index, so the cell is in it: no list of all its cells is needed.
  if (domains.Size() == 1) return domains.First();
  // The cell belongs to the body, as tested above, so one of the domains holds it and the search
  // result can be used directly.
  return *std::find_if(domains.begin(), domains.end(), [&](const ZOLDomain_var& domain) {
    return domain->GetAllCells(cell->GetDimension()).Contains(cell);
  });
}

bool WireInitContinu(const ZOLBody_var& body, const ZOLCell_var& edge) {
  // The wire is null when the domain is of another kind, so an edge of a shell gives false.
  const ZOLWire_var wire(ZOLRKNExtractGetSupportDomain(body, edge));
  if (!wire) return false;
  const ZOLEdgeContinuity smooth{.order = ZOLEdgeContinuity::kTangent};
  // The wire is smooth when a tangent walk from the edge reaches all its edges. If a corner stops
  // the walk after three edges of four, the answer is false.
  return ZOLWalkEdges({edge}, wire->GetAllCells(kCurveDimension), smooth).Size() == wire->GetNbCells();
}

std::optional<ZOLOrientedCell> GetReferenceFace(const ZOLBody_var& support, const ZOLBody_var& element) {
  if (!support) return std::nullopt;
  // Where two faces of the support touch the element, their order in the support decides, and the
  // first is returned.
  for (const ZOLOrientedCell& face : ZOLGetCellUses(*support, kSurfaceDimension)) {
    const ZOLListPtrZOLCell& edges = face.cell->CreateBoundaryIterator();
    if (std::any_of(edges.begin(), edges.end(), [&](auto& edge) { return edge->BelongsTo(element); })) return face;
  }
  return std::nullopt;
}

bool IsItAnInternalEdgeToInvert(const ZOLISpecObject_var& element, const ZOLBody_var& body,
                                const ZOLISpecObject_var& support) {
  const ZOLIMfBRep_var reference(element);
  const std::optional<ZOLOrientedCell> face = GetReferenceFace(GetFirstBody(support), GetFirstBody(element));
  // Without a support there is no face either, so the answer is false then too.
  if (!reference || !face || body->GetDimension() != kCurveDimension) return false;

  // The body may be made of clones, which share their vertices with the edges that they stand for.
  const ZOLOrientedCell& first = body->GetDomain(1)->GetOrientedCells().First();
  for (const ZOLOrientedCell& edge : ZOLGetCellUses(*face, kCurveDimension)) {
    if (!edge.cell->BelongsTo(reference->GetBody())) continue;
    if (edge.cell->CreateBoundaryIterator() != first.cell->CreateBoundaryIterator()) continue;
    // The first edge that matches decides. It must lie between two faces of the feature it comes
    // from, and the reference face must run along it against the direction of the body.
    return EdgeKind(edge.cell, GetFirstBody(reference->GetFeature())) == 2 && edge.orientation != first.orientation;
  }
  return false;
}

ZOLBody_var InvertNopropag(const ZOLBody_var& body) {
  // The uses carry the body's present orientation, so kNegative reverses what is there and does
  // not set one fixed direction.
  return ZOLRKNCreateTopoBody(body->GetFactory(), Oriented(ZOLGetCellUses(*body, body->GetDimension()), kNegative));
}

ZOLBody_var ExtrapolFace(const Propagation& propagation, bool complementary, const ZOLTopData& data) {
  const ZOLBody_var result = complementary
                                 ? CalculComplementaire(kSurfaceDimension, ZOLCellsOf(Propagated(propagation)),
                                                        propagation.support, propagation.orientation)
                                 : PropagatedBody(propagation);
  // The complement is reported against the support in the same way as the plain selection.
  return Journalled(result, propagation.support, JournalFromLevel1(ExtractFacePropagate, data));
}

ZOLBody_var ExtrapolFaceMultipleExtract(const Propagation& propagation, bool complementary,
                                        const Constraints& constraints) {
  const ZOLBody_var& support = propagation.support;
  // A plain selection stands for itself; only complements have to take the other constraints into
  // account.
  if (!complementary) return PropagatedBody(propagation);
  // The complement of another constraint has left out this one's cells already. The empty body
  // keeps the same remainder from being built twice.
  if (constraints.IsMarked()) return support->GetFactory()->CreateBody();
  const ZOLListPtrZOLCell faces =
      MultiExtractPropagationForComplementary(constraints, support, ZOLCellsOf(Propagated(propagation)));
  return CalculComplementaire(kSurfaceDimension, faces, support, propagation.orientation);
}

ZOLBody_var ExtractPCurve(const Propagation& propagation, const ZOLTopData& data) {
  // Needs no flag, unlike the edge functions below: the caller's journal is used whenever there is
  // one.
  return Journalled(PropagatedBody(propagation), propagation.support, data.GetJournal());
}

ZOLBody_var ExtractEdgeInterne(const Propagation& propagation, const ZOLTopData& data) {
  return TolerantRun(propagation, data);
}

ZOLBody_var ExtrapolEdgeNoSupport(const Propagation& propagation, const ZOLTopData& data) {
  return TolerantRun(propagation, data);
}

ZOLBody_var CalculComplementaire(ZOLDimension dimension, const ZOLListPtrZOLCell& cells, const ZOLBody_var& support,
                                 ZOLOrientation orientation) {
  const std::unordered_set<ZOLCell_var> excluded(cells.begin(), cells.end());
  ZOLOrientedCells others = ZOLGetCellUses(*support, dimension);
  // On a support of faces 1 to 5, the cells 2 and 3 leave 1, 4 and 5, each with the orientation it
  // has in the support.
  others.RemoveIf([&](const ZOLOrientedCell& use) { return excluded.contains(use.cell); });
  return ZOLRKNCreateTopoBody(support->GetFactory(), Oriented(others, orientation));
}

// Adds what the other complementary constraints of the feature select on the same support, so that
// a single complement leaves all of it out. With constraint 1 on face 1 and constraint 2 on face
// 4, the build for 1 leaves out both faces and marks 2, whose own build then gives an empty body.
ZOLListPtrZOLCell MultiExtractPropagationForComplementary(const Constraints& constraints, const ZOLBody_var& support,
                                                          ZOLListPtrZOLCell cells) {
  const ZOLVar<ZOLIRKNExtractMulti> multi(constraints.feature);
  const ZOLListValZOLISpecObject_var elements = multi->GetElements();
  for (int index = 1; index <= elements.Size(); ++index) {
    const ZOLCell_var cell = ZOLRKNMainGetCellFromBrep(elements[index]);
    if (index == constraints.index || !multi->GetComplementaryMode(index) || !cell) continue;
    // Cells of another support or dimension cannot be left out of this complement, so their
    // constraint stays unmarked and builds its own. The list passed in must not be empty.
    if (!cell->BelongsTo(support) || cell->GetDimension() != cells.First()->GetDimension()) continue;
    cells.AppendAll(SelectionOf(*multi, index, support, ZOLIMfBRep_var(elements[index])->GetCells()));
    // The builds of the other constraints must see the same marks, or they would repeat this
    // complement.
    constraints.marks.insert(index);
  }
  return cells;
}

ZOLBody_var ExtrapolationVolume(const ZOLBody_var& body) { return ZOLRKNConvertLumpToShell(body); }

ZOLBody_var ExtrapolationWorkOnSupport(const ZOLBody_var& support) { return ZOLRKNConvertLumpToShell(support); }

void AddErrorCode(const ZOLISpecObject_var& feature, ErrorCode code) {
  ZOLRawColldouble codes = feature->GetListDouble(kErrorCodes).value_or(ZOLRawColldouble());
  // A code is stored once, so adding it again leaves the list as it was. A feature without a list
  // starts with an empty one.
  if (!HasErrorCode(feature, code)) codes.Append(static_cast<int>(code));
  feature->SetListDouble(kErrorCodes, codes);
}

bool HasErrorCode(const ZOLISpecObject_var& feature, ErrorCode code) {
  const std::optional<ZOLRawColldouble> codes = feature->GetListDouble(kErrorCodes);
  // Codes are kept as real numbers, but whole numbers of this size convert exactly, so comparing
  // for equality works.
  return codes && codes->Contains(static_cast<int>(code));
}

void SetExtractDiagnoses(const ZOLISpecObject_var& feature) {
  // Replaces the data that the feature had, whereas StoreNTXDiagnosisBodiesOnFeature keeps
  // existing data and changes only the bodies.
  feature->SetDiagnosisData(feature->GetDefaultDiagnosisData());
}

}  // namespace ZOLRynUtilitiesExtract

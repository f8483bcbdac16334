/*
 * Writes into a journal how the cells of an extracted or inverted body come from those of its
 * input: a cell is either kept or created from the cells around it in the input. The choice rests
 * on counting neighbours: a cell with fewer than two in the input already stood alone there and is
 * kept, while one shared by several is named after them. Surfaces, wires and points each have
 * their own function, and the generic one picks among them by dimension. Star gathers the
 * neighbours of a vertex for the wire ends and the points. Without a journal these functions do
 * nothing and answer S_OK.
 */
#include "common/Temporaries.h"
#include "extract/Cells.h"
#include "shape/ExtractUtilities.h"
#include "shape/Reference.h"
#include "shape/Services.h"

using namespace rkn::extract;

namespace {

/// What meets at a vertex of the input.
struct Star {
  // The edges of the input that end at the vertex; the other members are worked out from them.
  ZOLListPtrZOLCell edges;
  ZOLListPtrZOLCell borderEdges;  ///< Those of one face.
  ZOLListPtrZOLCell looseEdges;   ///< Those of one face or of none.
  ZOLListPtrZOLCell faces;        ///< Each once.
  int faceUses = 0;               ///< Counted edge by edge.

  Star(const ZOLCell_var& vertex, const ZOLBody_var& input) : edges(CellsAround(vertex, input)) {
    for (const ZOLCell_var& edge : edges) {
      const ZOLListPtrZOLCell around = CellsAround(edge, input);
      // An edge with one face goes into both lists, and an edge with none only into the loose
      // ones.
      if (around.Size() == 1) borderEdges.Append(edge);
      if (around.Size() <= 1) looseEdges.Append(edge);
      faces.AppendAll(around);
    }
    // Must be taken before the duplicates go. At a corner of a cube three edges have two faces
    // each, so faceUses is 6 while faces ends with 3.
    faceUses = faces.Size();
    faces.RemoveDuplicates();
  }
};

// Tries the parents in turn: two or more border edges, else the faces if they are used at least
// three times, else the edges. Where two edges of a plain wire meet there are no faces, so
// faceUses is 0 and the vertex is created from the two edges.
void JournalWireEnd(const ZOLCell_var& vertex, const ZOLBody_var& input, ZOLNTXJournalList& journal) {
  const Star star(vertex, input);
  if (star.edges.Size() < 2) return journal.ReportKeeping(vertex);
  if (star.borderEdges.Size() >= 2) return journal.ReportCreation(star.borderEdges, vertex);
  journal.ReportCreation(star.faceUses >= 3 ? star.faces : star.edges, vertex);
}

// Differs from a wire end in that edges without a face count as well. Two edges of a plain wire
// give two loose edges, which become the parents; a corner of a cube has no loose edge, so its
// three faces do.
void JournalPoint(const ZOLCell_var& vertex, const ZOLBody_var& input, ZOLNTXJournalList& journal) {
  const Star star(vertex, input);
  if (star.edges.Size() < 2) return journal.ReportKeeping(vertex);
  journal.ReportCreation(star.looseEdges.Size() >= 2 ? star.looseEdges : star.faces, vertex);
}

}  // namespace

long Journals::ZOLRKNExtractSolidComputeJournalTopo(const ZOLBody_var& input, const ZOLBody_var& result,
                                                    const ZOLNTXJournalList_var& journal) {
  if (!journal) return S_OK;
  if (!input || !result) return E_FAIL;
  ZOLListPtrZOLCell keptEdges;
  for (const ZOLCell_var& edge : result->GetAllCells(kCurveDimension)) {
    // Leaves out the edges inside the result: one between two extracted faces bounds two cells
    // there and gets no entry.
    if (edge->GetNbBoundedCells(result) != 1) continue;
    // Extracting one face of a cube gives four edges that bound one face in the result but two in
    // the input, so each is created from those two faces. An edge that was already a border of the
    // input is kept.
    if (edge->GetNbBoundedCells(input) < 2) {
      keptEdges.Append(edge);
    } else {
      journal->ReportCreation(CellsAround(edge, input), edge);
    }
  }
  ReportKept(keptEdges, journal);
  ReportKept(result->GetAllCells(kSurfaceDimension), journal);
  return S_OK;
}

long Journals::ZOLRKNExtractSolidComputeJournalTopoEdgeInterne(const ZOLBody_var& input, const ZOLBody_var& result,
                                                               const ZOLNTXJournalList_var& journal) {
  if (!journal) return S_OK;
  const ZOLListPtrZOLCell edges = ZOLRynUtilitiesBody::GetAllCellsFromBody(result, kCurveDimension);
  // A result without edges is a failure here, unlike in the surface journal above.
  if (!input || edges.IsEmpty()) return E_FAIL;
  for (const ZOLCell_var& edge : edges) {
    const ZOLListPtrZOLCell faces = CellsAround(edge, input);
    if (faces.Size() < 2) {
      journal->ReportKeeping(edge);
    } else {
      journal->ReportCreation(faces, edge);
    }
  }
  for (const ZOLDomain_var& domain : result->GetDomains()) {
    const ZOLWire_var wire(domain);
    // Ends exist only on open wires; a closed one has its edges journaled and nothing more.
    if (!wire || wire->IsClosed()) continue;
    JournalWireEnd(wire->GetExtremities().first, input, *journal);
    JournalWireEnd(wire->GetExtremities().last, input, *journal);
  }
  return S_OK;
}

long Journals::ZOLRKNExtractSolidComputeJournalTopoEdge(const ZOLBody_var& input, const ZOLBody_var& result,
                                                        const ZOLNTXJournalList_var& journal) {
  return ZOLRKNExtractSolidComputeJournalTopoEdgeInterne(input, result, journal);
}

long Journals::ZOLRKNExtractSolidComputeJournalTopoEdge_R6(const ZOLGeoFactory_var& factory,
                                                           const ZOLList<ZOLIMfBRep_var>& references,
                                                           const ZOLBody_var& result,
                                                           const ZOLNTXJournalList_var& journal) {
  // Missing arguments count as nothing to do, not as a failure.
  if (!journal || !factory || !result) return S_OK;
  rkn::Temporaries temporaries;
  long firstFailure = S_OK;
  for (const ZOLIMfBRep_var& reference : references) {
    const ZOLBody_var input = ZOLRynUtilitiesBody::GetFirstBody(reference->GetFeature());
    // A reference without a body stops the loop at once, whereas a journal that fails below is
    // remembered and the loop goes on.
    if (!input) return E_FAIL;
    const ZOLDomain_var wire =
        ZOLRynUtilitiesExtract::ZOLRKNExtractGetSupportDomain(result, ZOLRKNMainGetCellFromBrep(reference->Feature()));
    if (!wire) continue;
    // Each wire is put into a body of its own, so that it is compared with the input of its own
    // reference and not with those of the others.
    const long code =
        ZOLRKNExtractSolidComputeJournalTopoEdge(input, temporaries.Add(rkn::BodyOfDomain(wire)), journal);
    if (firstFailure == S_OK) firstFailure = code;
  }
  return firstFailure;
}

long Journals::ZOLRKNExtractSolidComputeJournalTopoGenerique(int dimension, const ZOLBody_var& input,
                                                             const ZOLBody_var& result,
                                                             const ZOLNTXJournalList_var& journal) {
  // A dimension other than surface, curve or point writes nothing and succeeds.
  if (dimension == kSurfaceDimension) return ZOLRKNExtractSolidComputeJournalTopo(input, result, journal);
  if (dimension == kCurveDimension) return ZOLRKNExtractSolidComputeJournalTopoEdgeInterne(input, result, journal);
  if (dimension == kPointDimension && journal) {
    for (const ZOLCell_var& vertex : result->GetAllCells(kPointDimension)) JournalPoint(vertex, input, *journal);
  }
  return S_OK;
}

long Journals::ZOLRKNInvertComputeJournalTopo(const ZOLBody_var& /*input*/, const ZOLBody_var& result,
                                              const ZOLNTXJournalList_var& journal) {
  if (!journal) return S_OK;
  if (!result) return E_FAIL;
  ReportKept(result->GetAllCells(kSurfaceDimension), journal);
  for (const ZOLDimension dimension : {kPointDimension, kCurveDimension}) {
    for (const ZOLCell_var& cell : result->GetAllCells(dimension)) {
      // Keeps the free borders: an edge of one face, or the vertex at the loose end of a wire. An
      // edge between two faces bounds two cells and gets no entry.
      if (cell->GetNbBoundedCells(result) < 2) journal->ReportKeeping(cell);
    }
  }
  return S_OK;
}

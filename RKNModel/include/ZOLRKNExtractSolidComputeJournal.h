#pragma once

#include "modeler/Fwd.h"
#include "object/Dictionary.h"

class ZOLIMfBRep;

/// Journals for results that are made of an input's own cells.
///
/// A cell is "kept" when it can go by the name that it has in the input. One that lies inside the input has no name of
/// its own there, and is "created" from the input cells around it.
///
/// All of these only append, answer 0 or E_FAIL, and answer 0 at once without a journal.
class ZOL_EXPORT ZOLRKNExtractSolidComputeJournal {
 public:
  ZOLRKNExtractSolidComputeJournal() = delete;

  /// For faces: the faces and their border edges. Fails without a body.
  static long ZOLRKNExtractSolidComputeJournalTopo(const ZOLBody_var& input, const ZOLBody_var& result,
                                                   const ZOLNTXJournalList_var& journal);

  /// For wires: the edges, and the ends of the open wires. Fails without a body, and for a result without edges.
  static long ZOLRKNExtractSolidComputeJournalTopoEdgeInterne(const ZOLBody_var& input, const ZOLBody_var& result,
                                                              const ZOLNTXJournalList_var& journal);
  /// The same.
  static long ZOLRKNExtractSolidComputeJournalTopoEdge(const ZOLBody_var& input, const ZOLBody_var& result,
                                                       const ZOLNTXJournalList_var& journal);
  /// The same for the wire of the result that holds each referenced edge, against the body of the reference's owner.
  /// A reference whose edge is in no wire of the result is skipped.
  static long ZOLRKNExtractSolidComputeJournalTopoEdge_R6(const ZOLGeoFactory_var& factory,
                                                          const ZOLList<ZOLVar<ZOLIMfBRep>>& references,
                                                          const ZOLBody_var& result,
                                                          const ZOLNTXJournalList_var& journal);

  /// For vertices, wires or faces, by the dimension of the cells extracted. Any other dimension writes nothing.
  static long ZOLRKNExtractSolidComputeJournalTopoGenerique(int dimension, const ZOLBody_var& input,
                                                            const ZOLBody_var& result,
                                                            const ZOLNTXJournalList_var& journal);

  /// For a whole body, turned round or not: keeps its faces, and its vertices and edges that bound fewer than two
  /// cells. The input is not read. Fails without a result.
  static long ZOLRKNInvertComputeJournalTopo(const ZOLBody_var& input, const ZOLBody_var& result,
                                             const ZOLNTXJournalList_var& journal);
};

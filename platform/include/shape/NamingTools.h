// Federation, which gives several cells of a result one name, and the searches that serve it.
#pragma once

#include "modeler/GeoFactory.h"
#include "modeler/Journal.h"

namespace ZOLRynNamingTools {

struct Clones {
  ZOLBody_var body;         ///< A new body, which is to take the place of the one given.
  ZOLListPtrZOLCell cells;  ///< In the order of their originals.
};

/// Puts new cells, on the same geometry and boundaries, in the place of `cells`, so that they can be named apart from
/// the input that they come from. A cell that only bounds others stays itself. Accepts no journal.
Clones Clone(const ZOLListPtrZOLCell& cells, const ZOLBody_var& body, const ZOLNTXJournalList_var& journal);

/// Writes the one entry by which all the clones are named alike: after `leader`, or without one after all of `cells`.
/// Without clones, the cells themselves are so named. Accepts no journal.
void Federate(const ZOLCell_var& leader, const ZOLListPtrZOLCell& cells, const ZOLNTXJournalList_var& journal,
              const ZOLListPtrZOLCell& clones = {});

enum class Continuity { kPoint = 1, kTangent = 2 };

/// The faces, or the edges, of the body that are reached from `cells`, which are all of one dimension.
ZOLListPtrZOLCell Propagate(const ZOLBody_var& body, const ZOLListPtrZOLCell& cells, Continuity continuity);

}  // namespace ZOLRynNamingTools

namespace ZOLRynTopologicalTools {

ZOLMathPoint GetCenterOfGravity(const ZOLDomain_var& domain);

/// Among the candidates and the cells that bound them, those of the dimension of `cell` that lie on it.
ZOLListPtrZOLCell FindGeometric(const ZOLCell_var& cell, const ZOLListPtrZOLCell& candidates,
                                double tolerance = ZOLTolerance::kResolution);

}  // namespace ZOLRynTopologicalTools

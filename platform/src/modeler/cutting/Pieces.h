// The pieces into which an imprinted operand falls, their sides, and the choice among them.
#pragma once

#include "modeler/Cutting.h"
#include "modeler/cutting/Imprint.h"

namespace kernel::cutting {

Shapes CellsOf(const Imprint& imprint);
/// The same, each face without the holes that no other operand came near: enough near the cuts.
Shapes CellsNearCuts(const Imprint& imprint);
/// The cell of the imprint as CellsNearCuts lists it.
TopoDS_Shape NearCuts(const Imprint& imprint, const TopoDS_Shape& cell);
/// The cells of the pieces, in a compound.
TopoDS_Compound CompoundOf(const Pieces& pieces);

/// By bounding cell, the indices of the cells that it bounds, one for each use.
using Uses = ShapeMap<std::vector<std::size_t>>;
Uses UsesOf(const Shapes& cells);

/// In the order of their first cells, without sides.
Pieces PiecesOf(const Imprint& imprint);

/// What the cuts did: the division that the imprint keeps, if it keeps one.
Division DivisionOf(const Imprint& imprint);
/// The same, handing over the division that the imprint keeps rather than copying it: a body cut again and again
/// has a piece for each of its many domains.
Division TakeDivision(Imprint& imprint);

/// The imprint's pieces, as PiecesOf finds them, with their sides as Cutting.h defines them. `support` is that of two
/// wires, if any.
Pieces SidedPieces(const Imprint& imprint, Pieces pieces, const Shapes& cutter, const ZOLBody_var& support,
                   double tolerance);

ZOLOrientation FirstSide(ZOLHybSelectionMode mode);
ZOLOrientation SecondSide(ZOLHybSelectionMode mode);

/// The pieces on that side and, if there is any, those without a side.
Pieces KeepSide(Pieces pieces, ZOLOrientation side);
/// The pieces that the cells choose, of all operands.
Pieces KeepChosen(const std::vector<Pieces>& operands, const ZOLKeepRemoveCells& cells);

/// The pieces as one body, each running or facing like the first that it hangs on. None for no pieces.
ZOLBody_var JoinPieces(const ZOLGeoFactory_var& factory, Pieces pieces);

}  // namespace kernel::cutting

/*
 * Groups the cells of an imprint into pieces, judges what the cuts did to them, chooses among them
 * and joins the chosen ones into a body. A piece grows from cell to cell across bounding cells
 * that are neither cuts nor openings, so neighbours must share the very same bounding shape.
 * Pieces come from PiecesOf or with a division, may pass through KeepSide or KeepChosen, and end
 * in JoinPieces, which makes faces agree in orientation before it builds the body. A division
 * stored in the imprint is answered without a new search.
 */
#include "modeler/cutting/Pieces.h"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS_Iterator.hxx>

#include "modeler/cutting/Locator.h"

namespace kernel::cutting {
namespace {

/// One for each use, oriented as the cell uses it.
Shapes BoundingCells(const TopoDS_Shape& cell) {
  const TopAbs_ShapeEnum type = cell.ShapeType() == TopAbs_SOLID  ? TopAbs_FACE
                                : cell.ShapeType() == TopAbs_FACE ? TopAbs_EDGE
                                                                  : TopAbs_VERTEX;
  Shapes bounding;
  ForEachSubShape(cell, type, [&](const TopoDS_Shape& use) {
    // A degenerated edge has no length in space, as at the pole of a sphere, so no neighbour lies
    // across it.
    if (type == TopAbs_EDGE && BRep_Tool::Degenerated(TopoDS::Edge(use))) return;
    // An internal cell has the same cell on both sides and so counts as two uses. That lets
    // DivisionOf see a cut that ends inside a face as an inner one.
    bounding.insert(bounding.end(), use.Orientation() == TopAbs_INTERNAL ? 2 : 1, use);
  });
  return bounding;
}

/// A cell of the list stands for itself, not also for what bounds it; a cell given again stands for the same pieces.
Shapes OutermostCells(const ZOLListPtrZOLCell& cells) {
  // `taken` serves twice: the first pass skips repeated cells with it, and the second erases from
  // it, so that a repeated cell is answered once. For a face, one of its edges and the face again,
  // the answer is the face alone.
  std::unordered_set<ZOLCell_var> bounding, taken;
  for (const ZOLCell_var& cell : cells) {
    if (!taken.insert(cell).second) continue;
    for (const ZOLCell_var& inner : cell->CreateBoundaryIterator()) bounding.insert(inner);
  }
  Shapes outermost;
  for (const ZOLCell_var& cell : cells) {
    if (!bounding.contains(cell) && taken.erase(cell)) outermost.push_back(ShapeOf(*cell));
  }
  return outermost;
}

/// The indices of the pieces that the cell stands for. A point on a cut stands for none.
std::vector<std::size_t> PiecesAt(const TopoDS_Shape& cell, const Shapes& pieces) {
  constexpr double kNear = 2 * ZOLTolerance::kResolution;
  std::vector<std::size_t> found;
  // A cell that was divided stands for every piece with a part of its type on it; one sample point
  // of each part decides that. Vertices go straight to the search by distance.
  for (std::size_t i = 0; i < pieces.size() && cell.ShapeType() != TopAbs_VERTEX; ++i) {
    const Shapes parts = SubShapes(pieces[i], cell.ShapeType());
    const auto liesOnCell = [&](const TopoDS_Shape& part) { return Distance(cell, SamplePoint(part)) <= kNear; };
    if (std::any_of(parts.begin(), parts.end(), liesOnCell)) found.push_back(i);
  }
  if (!found.empty()) return found;

  std::vector<std::pair<double, std::size_t>> byDistance;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    double distance = Locator::kAnyDistance;
    for (TopoDS_Iterator part(pieces[i]); part.More(); part.Next()) {
      distance = std::min(distance, Distance(part.Value(), SamplePoint(cell)));
    }
    byDistance.emplace_back(distance, i);
  }
  std::sort(byDistance.begin(), byDistance.end());
  // Two pieces equally near leave the choice open, as at a vertex on their common cut, where both
  // distances are 0.
  if (byDistance.size() > 1 && byDistance[1].first - byDistance[0].first < Precision::Confusion()) return {};
  return {byDistance.at(0).second};
}

std::vector<bool> Designated(const ZOLListPtrZOLCell& cells, const Shapes& pieces) {
  std::vector<bool> designated(pieces.size());
  for (const TopoDS_Shape& cell : OutermostCells(cells)) {
    for (const std::size_t piece : PiecesAt(cell, pieces)) designated[piece] = true;
  }
  return designated;
}

/// Turns pieces of shells over until neighbours use the edges that they share in opposite senses.
void OrientAlike(Pieces& pieces) {
  ShapeMap<TopAbs_Orientation> settledUses;
  const auto clashes = [&](const Piece& piece) -> std::optional<bool> {
    for (const TopoDS_Shape& edge : SubShapes(MakeCompound(piece.cells), TopAbs_EDGE)) {
      // Two neighbours agree when one uses the shared edge forward and the other reversed, so
      // equal orientations are a clash. The first settled edge found decides for the whole piece.
      if (const auto use = settledUses.find(edge); use != settledUses.end()) return use->second == edge.Orientation();
    }
    return std::nullopt;
  };
  for (auto settled = pieces.begin(); settled != pieces.end(); ++settled) {
    const auto next = std::find_if(settled, pieces.end(), [&](auto& piece) { return clashes(piece).has_value(); });
    // Moves the piece found into place and shifts those before it back by one, so the rest keep
    // their order.
    if (next != pieces.end()) std::rotate(settled, next, next + 1);
    if (clashes(*settled).value_or(false)) {
      for (TopoDS_Shape& face : settled->cells) face.Reverse();
    }
    // Recorded after the piece may have been turned, so later pieces compare with its final
    // orientation.
    for (const TopoDS_Shape& edge : SubShapes(MakeCompound(settled->cells), TopAbs_EDGE)) {
      settledUses.try_emplace(edge, edge.Orientation());
    }
  }
}

}  // namespace

Shapes CellsOf(const Imprint& imprint) {
  Shapes cells;
  for (const Shapes& domain : imprint.domains) cells.insert(cells.end(), domain.begin(), domain.end());
  return cells;
}

TopoDS_Shape NearCuts(const Imprint& imprint, const TopoDS_Shape& cell) {
  const auto found = imprint.withoutFarHoles.find(cell);
  return found == imprint.withoutFarHoles.end() ? cell : found->second.Oriented(cell.Orientation());
}

Shapes CellsNearCuts(const Imprint& imprint) {
  Shapes cells = CellsOf(imprint);
  if (imprint.withoutFarHoles.empty()) return cells;
  for (TopoDS_Shape& cell : cells) cell = NearCuts(imprint, cell);
  return cells;
}

TopoDS_Compound CompoundOf(const Pieces& pieces) {
  const BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  for (const Piece& piece : pieces) {
    for (const TopoDS_Shape& cell : piece.cells) builder.Add(compound, cell);
  }
  return compound;
}

// The indices follow the order of `cells`. A cell that uses a bounding cell twice, as a closed
// edge does its vertex, is listed twice, so the length counts uses, not cells.
Uses UsesOf(const Shapes& cells) {
  Uses uses;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    for (const TopoDS_Shape& bounding : BoundingCells(cells[i])) uses[bounding].push_back(i);
  }
  return uses;
}

Pieces PiecesOf(const Imprint& imprint) {
  Pieces pieces;
  for (const Shapes& cells : imprint.domains) {
    // A domain of one cell, as each far face of a plane cut again and again is, is one piece.
    if (cells.size() == 1) {
      pieces.push_back({cells});
      continue;
    }
    // Each cell's bounding cells are found once, for its uses and for the walk over its neighbours.
    std::vector<Shapes> boundings;
    boundings.reserve(cells.size());
    Uses uses;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      for (const TopoDS_Shape& bounding : boundings.emplace_back(BoundingCells(cells[i]))) uses[bounding].push_back(i);
    }
    std::vector<bool> isTaken(cells.size());
    std::vector<std::size_t> members;
    // Pieces come in the order of their first cells, and the cells of one in the order the walk
    // reaches them. Edges 0 to 3 of an open wire, cut between 1 and 2, give {0, 1} and {2, 3}; in
    // a closed wire the walk goes round the other way and gives one piece, unless the closure
    // vertex is an opening.
    for (std::size_t seed = 0; seed < cells.size(); ++seed) {
      if (isTaken[seed]) continue;
      isTaken[seed] = true;
      members.assign(1, seed);
      // Goes by index because the list grows during the walk, which could invalidate iterators.
      for (std::size_t i = 0; i < members.size(); ++i) {
        for (const TopoDS_Shape& bounding : boundings[members[i]]) {
          if (imprint.Parts(bounding)) continue;
          for (const std::size_t neighbour : uses.at(bounding)) {
            if (!isTaken[neighbour]) members.push_back(neighbour);
            // Marked as soon as it is listed, so a neighbour reached across several bounding cells
            // is listed once.
            isTaken[neighbour] = true;
          }
        }
      }
      Shapes& piece = pieces.emplace_back().cells;
      piece.reserve(members.size());
      for (const std::size_t member : members) piece.push_back(cells[member]);
    }
  }
  return pieces;
}

Division DivisionOf(const Imprint& imprint) {
  if (imprint.division) return *imprint.division;
  if (imprint.cuts.empty()) return {Outcome::kMissed, {}};
  Pieces pieces = PiecesOf(imprint);
  // Each domain gives at least one piece, so any surplus means that one was parted: two domains
  // with three pieces are separated.
  if (pieces.size() > imprint.domains.size()) return {Outcome::kSeparated, std::move(pieces)};
  const Uses uses = UsesOf(CellsOf(imprint));
  const auto isInner = [&](const TopoDS_Shape& cut) {
    // A cut used only once lies on a border. An opening does not count as inner although two cells
    // may meet there, as at the closure vertex of a closed wire.
    return uses.at(cut).size() > 1 && !imprint.openings.contains(cut);
  };
  const bool isEntered = std::any_of(imprint.cuts.begin(), imprint.cuts.end(), isInner);
  return {isEntered ? Outcome::kEntered : Outcome::kTouched, std::move(pieces)};
}

Division TakeDivision(Imprint& imprint) {
  if (!imprint.division) return DivisionOf(imprint);
  Division division = std::move(*imprint.division);
  // Cleared because its pieces were moved out; a later DivisionOf then searches anew instead of
  // answering an emptied division.
  imprint.division.reset();
  return division;
}

// Pieces without a side stay with those on the wanted side, but are not kept on their own: if no
// piece has that side, the answer is empty. Of a positive, an undecided and a negative piece,
// keeping the positive side leaves the first two.
Pieces KeepSide(Pieces pieces, ZOLOrientation side) {
  if (std::none_of(pieces.begin(), pieces.end(), [&](const Piece& piece) { return piece.side == side; })) return {};
  std::erase_if(pieces, [&](const Piece& piece) { return piece.side == Reversed(side); });
  return pieces;
}

Pieces KeepChosen(const std::vector<Pieces>& operands, const ZOLKeepRemoveCells& cells) {
  Shapes all;
  for (const Pieces& pieces : operands) {
    for (const Piece& piece : pieces) all.push_back(MakeCompound(piece.cells));
  }
  const std::vector<bool> toKeep = Designated(cells.keep, all), toRemove = Designated(cells.remove, all);
  Pieces kept;
  std::ptrdiff_t index = 0;
  for (const Pieces& pieces : operands) {
    // An operand with no piece designated to keep keeps all but the removed ones, and removal wins
    // over keeping. Take operands of two and three pieces, at indices 0 to 1 and 2 to 4: keeping 3
    // and removing 0 leaves 1 and 3.
    const bool keepsAll = std::count(toKeep.begin() + index, toKeep.begin() + index + std::ssize(pieces), true) == 0;
    for (const Piece& piece : pieces) {
      if ((keepsAll || toKeep[index]) && !toRemove[index]) kept.push_back(piece);
      // Advances for dropped pieces too, since both lists of marks run over the pieces of all
      // operands in turn.
      ++index;
    }
  }
  return kept;
}

ZOLBody_var JoinPieces(const ZOLGeoFactory_var& factory, Pieces pieces) {
  // The first cell speaks for the rest: only faces are turned to agree, while wires and volumes
  // are joined as they are. The pieces came by value, so the caller's keep their orientation.
  if (!pieces.empty() && pieces.front().cells.front().ShapeType() == TopAbs_FACE) OrientAlike(pieces);
  return MakeBody(factory, CompoundOf(pieces));
}

}  // namespace kernel::cutting

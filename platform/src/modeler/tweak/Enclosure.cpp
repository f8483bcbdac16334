#include "modeler/tweak/Enclosure.h"

#include <algorithm>

#include <BOPAlgo_MakerVolume.hxx>
#include <BOPTools_AlgoTools.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>

#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Sew.h"
#include "modeler/kernel/adapters/Solids.h"

namespace kernel::tweak {
namespace {

/// The cells into which the walls divide space.
class Partition {
 public:
  Partition(const std::vector<Wall>& walls, JournalRecorder& recorder) {
    for (const Wall& wall : walls) maker_.AddArgument(wall.face);
    maker_.SetAvoidInternalShapes(true);
    maker_.SetNonDestructive(true);
    maker_.Perform();
    if (maker_.HasErrors()) throw Failure("face edit", "the faces cannot be intersected");
    for (const Wall& wall : walls) recorder.RecordHistory(*maker_.History(), wall.face);
  }

  Shapes Cells() const { return SubShapes(maker_.Shape(), TopAbs_SOLID); }

  /// Those that bound a cell, facing like the wall.
  Shapes PiecesOf(const Wall& wall) {
    if (maker_.IsDeleted(wall.face)) return {};
    Shapes pieces(maker_.Modified(wall.face).begin(), maker_.Modified(wall.face).end());
    if (pieces.empty()) return {wall.face};
    for (TopoDS_Shape& piece : pieces) {
      if (BOPTools_AlgoTools::IsSplitToReverse(TopoDS::Face(piece), wall.face, maker_.Context())) piece.Reverse();
    }
    return pieces;
  }

 private:
  BOPAlgo_MakerVolume maker_;
};

/// The one piece at the wall's anchor, if it has any.
Shapes Anchored(const Wall& wall, const Shapes& pieces) {
  if (pieces.empty()) return {};
  const auto isNearer = [&](auto& a, auto& b) { return Distance(a, wall.anchor) < Distance(b, wall.anchor); };
  return {*std::min_element(pieces.begin(), pieces.end(), isNearer)};
}

bool Holds(const Shapes& faces, const TopoDS_Shape& oriented) {
  return std::find(faces.begin(), faces.end(), oriented) != faces.end();
}

/// Drops the cells that lie in front of any of the pieces, and answers whether there were any.
bool DropInFrontOf(const Shapes& pieces, Shapes& cells) {
  return 0 < std::erase_if(cells, [&](const TopoDS_Shape& cell) {
           const Shapes faces = SubShapes(cell, TopAbs_FACE);
           return std::any_of(faces.begin(), faces.end(), [&](auto& face) { return Holds(pieces, face.Reversed()); });
         });
}

Shapes SkinOf(const Shapes& cells) { return UsedOnce(MakeCompound(cells), TopAbs_FACE); }

/// Drops cells until the skin of the rest has every piece the right way round.
void Peel(const Shapes& pieces, Shapes& cells) {
  Shapes insideOut;
  do {
    insideOut.clear();
    for (const TopoDS_Shape& face : SkinOf(cells)) {
      if (!Holds(pieces, face)) insideOut.push_back(face.Reversed());
    }
  } while (DropInFrontOf(insideOut, cells));
}

bool IsBuried(const Shapes& pieces, const Shapes& cells) {
  const Shapes skin = SkinOf(cells);
  return std::none_of(pieces.begin(), pieces.end(), [&](auto& piece) { return Holds(skin, piece); });
}

}  // namespace

// Oversize walls also close off holes and slots. Those cells lie in front of a wall, and once they are gone, so does
// whatever else is left of the hole.
std::optional<TopoDS_Shape> Enclose(const std::vector<Wall>& walls, JournalRecorder& recorder) {
  Partition partition(walls, recorder);
  Shapes cells = partition.Cells(), allPieces;
  std::vector<Shapes> piecesByWall;
  for (const Wall& wall : walls) {
    const Shapes& pieces = piecesByWall.emplace_back(partition.PiecesOf(wall));
    allPieces.insert(allPieces.end(), pieces.begin(), pieces.end());
    if (wall.extent == Wall::kExact) DropInFrontOf(pieces, cells);
    if (wall.extent == Wall::kEdited) DropInFrontOf(Anchored(wall, pieces), cells);
  }
  Peel(allPieces, cells);
  // A hole that only has neighbours for its walls is still filled.
  for (std::size_t i = 0; i < walls.size(); ++i) {
    if (!IsBuried(piecesByWall[i], cells)) continue;
    DropInFrontOf(Anchored(walls[i], piecesByWall[i]), cells);
    Peel(allPieces, cells);
  }
  const auto isBuried = [&](const Shapes& pieces) { return IsBuried(pieces, cells); };
  if (std::any_of(piecesByWall.begin(), piecesByWall.end(), isBuried)) return std::nullopt;

  const TopoDS_Shape pieced = MakeCompound(MakeSolids(SkinOf(cells)));
  ShapeUpgrade_UnifySameDomain unifier(pieced);
  unifier.Build();
  recorder.RecordHistory(*unifier.History(), pieced);
  return unifier.Shape();
}

}  // namespace kernel::tweak

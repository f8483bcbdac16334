// What the factory, its bodies and its cells keep out of sight of the public headers.
//
// A long chain of features frees the results of its old features when they have left the cache, and each cache line
// that freeing reads is a wait. So what most cells, domains and bodies never hold is kept apart, behind a pointer
// that stays null, rather than in the object itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "modeler/Errors.h"
#include "modeler/kernel/containers/Memo.h"
#include "modeler/kernel/containers/SmallSet.h"
#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel {

/// A cell in the factory's table, with its kernel shape beside it: a search reads the cell only for a shape that has
/// the same kernel shape.
struct CellSlot {
  const TopoDS_TShape* tshape = nullptr;
  ZOLCell* cell = nullptr;
};
struct CellKeys {
  static bool IsEmpty(const CellSlot& slot) { return !slot.tshape; }
  static std::size_t Hash(const CellSlot& slot) { return AddressHash(slot.tshape); }
  static std::size_t Hash(const TopoDS_Shape& shape) { return AddressHash(shape.TShape().get()); }
  static bool Same(const CellSlot& slot, const CellSlot& other) { return slot.cell == other.cell; }
  /// Whether the slot's cell has the shape, whatever its orientation.
  static bool Same(const CellSlot& slot, const TopoDS_Shape& shape);
};
/// The cells of a factory by their shape. A cell enters when it is made, where a search for its shape found none, and
/// leaves when it goes.
using CellTable = SmallSet<CellSlot, CellKeys>;
/// The cell of the shape in the table, or none.
inline ZOLCell* FindCell(const CellTable& table, const TopoDS_Shape& shape) {
  const CellSlot* slot = table.Find(shape);
  return slot ? slot->cell : nullptr;
}

}  // namespace kernel

struct ZOLGeoFactory::Kernel {
  kernel::CellTable cells;       ///< Each cell enters and leaves by itself.
  std::uint64_t cellsAdded = 0;  ///< To any domain. While it stands still, no body needs to count its cells again.
  std::uint64_t cellsMoved = 0;  ///< In place. Answers drawn from the geometry of cells hold while it stands still.
  std::uint64_t transactionsEnded = 0;  ///< Outermost ones.
  std::uint64_t cellsMade = 0;          ///< Each cell's serial: answers about a pair of cells name them by it.
};

struct ZOLCell::Kernel {
  TopoDS_Shape shape;
  std::uint64_t serial = 0;      ///< Never that of another cell of its factory, even one that has gone.
  ZOLListPtrZOLCell boundary{};  ///< Found when first asked for.
  ZOLExtremities vertices{};     ///< Of an edge, in its forward sense. The same.
  bool infinite = false;
  // Whether the two above were found: flags side by side, where optionals would take a word each.
  bool hasBoundary = false;
  bool hasVertices = false;

  /// What few callers ask of a cell.
  struct Cache {
    /// Found when first asked for.
    ZOLGeometry_var geometry{};
    std::optional<ZOLSurLimits> uvBounds{};  ///< Of a face, the same.
    struct Enclosure {
      Bnd_Box box;
      bool isExact;  ///< Its BoxOf, else a larger box that the operator which made the cell knew.
    };
    /// A box that holds the cell, found when the working range was checked, or an infinite cell's extent was asked.
    std::optional<Enclosure> enclosure{};

    /// What is asked of fewer cells than their geometry and their box. Apart, so that the cache of a copy, which its
    /// original hands a box, stays small.
    struct Rare {
      /// Each cell of its boundary once, as first met in its forward shape and with the orientation met there. Found
      /// when first asked for.
      std::optional<std::vector<std::pair<ZOLCell_var, TopAbs_Orientation>>> boundaryUses{};
      std::optional<std::vector<gp_Pnt>> samples{};  ///< The same.
      kernel::TypedSlots slots;                      ///< What operators keep with the cell.
    };
    std::unique_ptr<Rare> rare{};  ///< None until something is kept in it.

    /// The rare part, made now if there is none.
    Rare& EnsureRare() {
      if (!rare) rare = std::make_unique<Rare>();
      return *rare;
    }
  };
  std::unique_ptr<Cache> cache{};  ///< None until something is kept in it.

  /// The cache, made now if there is none.
  Cache& EnsureCache() {
    if (!cache) cache = std::make_unique<Cache>();
    return *cache;
  }
};

inline bool kernel::CellKeys::Same(const CellSlot& slot, const TopoDS_Shape& shape) {
  return slot.tshape == shape.TShape().get() && slot.cell->GetKernel().shape.Location() == shape.Location();
}

struct ZOLBody::Kernel {
  /// Every cell of one or more domains, each once, from the highest dimension down.
  struct Layout {
    /// Each dimension's in the order in which they were met: one allocation for them all, where a list a dimension
    /// would be one each.
    std::vector<ZOLCell_var> cells;
    std::array<int, 5> starts{};  ///< Where those of each dimension begin in `cells`, from the highest; then the end.

    std::span<const ZOLCell_var> OfDimension(ZOLDimension dimension) const;
  };
  /// Which cells of a layout use each one.
  struct Uses {
    /// A cell that uses another, and the position in `uses` of the next one that does.
    struct Use {
      ZOLCell* user;  // The body holds it.
      int next;
    };
    struct Users {
      ZOLCell* cell;  // The body holds it.
      int first = -1, last = -1, count = 0;
    };
    std::vector<Users> users;  ///< Of every cell, in the order in which they were met.
    std::vector<Use> uses;     ///< Of all cells, one for each use, in order: a list each would be an allocation each.
    kernel::SmallMap<const ZOLCell*, int> positions;  ///< In `users`.

    /// The position of the cell in `users`, or -1.
    int Find(const ZOLCell* cell) const;
  };
  struct Index {
    Layout layout;
    /// None yet when the layout was copied from that of the body that the cells are a copy of: they are found when
    /// first asked for.
    std::optional<Uses> uses{};
  };

  int cellCount = 0;  ///< Of the domains when this was made: they can only grow.
  std::uint64_t cellsAddedAtCheck = 0;
  TopoDS_Shape shape{};
  /// Of a body of several domains: one of a single domain has its domain's. Apart, so that most bodies stay small.
  std::unique_ptr<Index> index{};
  /// Of a body made as an axis system, or a copy of one.
  std::unique_ptr<const ZOLMathAxis> axisSystem{};
  kernel::TypedSlots slots{};  ///< What operators keep with the body while it keeps its cells.
};

namespace kernel {
/// The body's own cells of one dimension, or of all from the highest down, without the copy that GetAllCells hands
/// out. They last while no cell joins the body's domains.
std::span<const ZOLCell_var> IndexedCells(const ZOLBody& body, ZOLDimension dimension);
/// Whether LayOutCopy may keep a layout for `copy`: a body of one domain of faces or solids, or a vertex, not yet laid
/// out, whose `original` is one domain of as many cells of that dimension, none of them twice.
bool CanLayOutCopy(const ZOLBody& original, const ZOLBody& copy);
/// Lays out the cells of `copy`, a body made of a copy of the shape of `original` in which each cell of `original` has
/// one image at its place, from `images`, theirs in the order of IndexedCells from the highest dimension down: a walk
/// of the copy would meet them in that order. For a copy where CanLayOutCopy: only if the copy's domain lists the
/// images of the cells of the original's is anything kept.
void LayOutCopy(const ZOLBody& original, const ZOLBody& copy, std::vector<ZOLCell_var> images);
/// The cells that CreateBoundedCellIterator answers, in that order, into a list that a walk keeps from one cell to the
/// next: the body holds them. Raises as it does.
void BoundedCellsIn(const ZOLCell& cell, const ZOLBody_var& body, std::vector<ZOLCell*>& into);
}  // namespace kernel

struct ZOLDomain::Kernel {
  std::optional<ZOLBody::Kernel::Index> index{};
  TopoDS_Shape shape{};  ///< Frozen: it is shared by every caller.
  /// Whether its shell or wire is closed, when known before its shape is made: a copy's is its original's.
  std::optional<bool> closed{};
  kernel::TypedSlots slots{};  ///< What operators keep with the domain while it keeps its cells.
};

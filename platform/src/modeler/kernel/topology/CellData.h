// The data that the factory, its cells, domains and bodies keep for the kernel, out of sight of the public headers.
//
// Memory layout matters here. A long chain of features frees the results of its old features after they have left the
// processor's cache, and every cache line that freeing touches is a wait. So what most cells never hold sits behind a
// pointer that stays null until it is needed, rather than in the cell itself.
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
#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

/// An entry of the factory's table of cells. The kernel shape is stored beside the cell so that a search only reads a
/// cell whose kernel shape matches.
// Against the cell alone in the table, whose shape each probe and each erasure would then read: the chain of 2,000
// symmetries 1.54 against 1.63 times the direct calls, timed by turns, and 18% fewer misses of a 512 kB cache.
struct CellSlot {
  const TopoDS_TShape* tshape = nullptr;
  ZOLCell* cell = nullptr;
};
struct CellKeys {
  static bool IsEmpty(const CellSlot& slot) { return !slot.tshape; }
  static std::size_t Hash(const CellSlot& slot) { return AddressHash(slot.tshape); }
  static std::size_t Hash(const TopoDS_Shape& shape) { return AddressHash(shape.TShape().get()); }
  static bool Same(const CellSlot& slot, const CellSlot& other) { return slot.cell == other.cell; }
  /// Whether the entry's cell has this shape, whatever its orientation.
  static bool Same(const CellSlot& slot, const TopoDS_Shape& shape);
};
/// The cells of a factory, found by their shape. A cell is added when it is made, which happens only after a search for
/// its shape found none, and is removed when it is destroyed.
using CellTable = SmallSet<CellSlot, CellKeys>;
/// The cell of the shape in the table, or null.
inline ZOLCell* FindCell(const CellTable& table, const TopoDS_Shape& shape) {
  const CellSlot* slot = table.Find(shape);
  return slot ? slot->cell : nullptr;
}

}  // namespace kernel

struct ZOLGeoFactory::Kernel {
  kernel::CellTable cells;  ///< Each cell adds and removes itself.
  /// How many times a cell was added to any domain. While it does not change, no body needs to count its cells again.
  std::uint64_t cellsAdded = 0;
  /// How many times a cell was moved in place. Answers drawn from the geometry of cells hold while it does not change.
  std::uint64_t cellsMoved = 0;
  std::uint64_t transactionsEnded = 0;  ///< Only outermost transactions count.
  /// How many cells were made so far; it gives each cell its serial number, by which answers about a pair of cells
  /// name them.
  std::uint64_t cellsMade = 0;
};

struct ZOLCell::Kernel {
  TopoDS_Shape shape;
  /// Unique among the cells of its factory, including those already destroyed.
  std::uint64_t serial = 0;
  // Unless its comment says otherwise, each answer kept below, here and in the cache, is found the first time it is
  // asked for.
  std::optional<ZOLListPtrZOLCell> boundary{};
  std::optional<ZOLExtremities> vertices{};  ///< Of an edge, in its forward sense.
  bool infinite = false;
  /// Of an edge, found when a result's sizes were checked: it is at least the resolution long. Moving the edge in place
  /// leaves its length as it is.
  bool isLongEnough = false;
  std::optional<bool> isClosedAlone{};  ///< Of a face: whether a shell of it alone is closed.
  bool wasIndexed = false;              ///< Of a face or a solid: whether a body's index was ever made of it.
  /// The latest domain of the cell alone that was grouped from cells, while it lives, for later groupings to share. Not
  /// counted, since the domain holds the cell; the domain clears it as it is destroyed.
  ZOLDomain* loneDomain = nullptr;

  /// Of a face or a solid, what it brings to the index of a body: the cells that adding it alone to an index meets,
  /// and the uses among them. A cell's boundary never changes, so neither does this.
  struct Closure {
    struct Met {
      ZOLCell* cell;  // Not counted: the cell holds its boundary, and the boundary its own.
      ZOLDimension dimension;
    };
    std::vector<Met> cells;  ///< In the order of adding, the cell itself first.
    /// Positions in `cells` of a cell and of one whose boundary holds it, grouped by the first, and for each in the
    /// order in which the uses were added.
    std::vector<std::pair<int, int>> uses;
  };

  /// What only some callers ask of a cell.
  struct Cache {
    ZOLGeometry_var geometry{};
    std::optional<ZOLSurLimits> uvBounds{};  ///< Of a face.
    struct Enclosure {
      Bnd_Box box;
      /// Whether the box is the cell's BoxOf; otherwise it is a larger box that the operator which made the cell knew.
      bool isExact;
    };
    /// A box that holds the cell, found when the working range was checked or when an infinite cell's extent was
    /// asked for.
    std::optional<Enclosure> enclosure{};

    /// Each cell of the boundary once, in the order and with the orientation first met in the cell's forward shape.
    std::optional<std::vector<std::pair<ZOLCell_var, TopAbs_Orientation>>> boundaryUses{};
    std::optional<std::vector<gp_Pnt>> samples{};
    kernel::TypedSlots slots;  ///< What operators keep with the cell.
    /// Made the second time that a body's index is made of the cell: most cells are indexed once, and a body cut again
    /// and again indexes its unchanged far faces at every cut.
    std::unique_ptr<Closure> closure{};
  };
  // Against the cache inline: 7% fewer cache misses in a rebuild of a chain of 2,000 symmetries, and 3% in an
  // extraction.
  std::unique_ptr<Cache> cache{};  ///< Null until something is kept in it.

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
    Layout() = default;
    Layout(Layout&& other) noexcept { Swap(other); }
    Layout& operator=(Layout&& other) noexcept {
      Swap(other);
      return *this;
    }
    ~Layout();

    /// The cells of each dimension in the order in which they were met. One vector for all dimensions takes one
    /// allocation rather than one for each. Not counted, unless `holdsCells`: the domains hold their cells, and each
    /// cell its boundary, so that a large body's layout is made and freed without touching every cell.
    std::vector<ZOLCell*> cells;
    /// Where the cells of each dimension begin in `cells`, from the highest dimension down, followed by the end.
    std::array<int, 5> starts{};
    /// Whether `cells` are counted, as in a layout copied from an original's (see LayOutCopy): their boundaries were
    /// not found, so no other cell holds them yet.
    bool holdsCells = false;

    std::span<ZOLCell* const> OfDimension(ZOLDimension dimension) const;

   private:
    void Swap(Layout& other) noexcept {
      cells.swap(other.cells);
      std::swap(starts, other.starts);
      std::swap(holdsCells, other.holdsCells);
    }
  };
  /// For each cell of a layout, the cells of the layout whose boundary it is part of.
  struct Uses {
    std::vector<ZOLCell*> cells;  ///< In the order in which they were met. Not counted: the body holds them.
    /// The cells whose boundary holds the cell at a position of `cells`, once for each use, are those of `users` from
    /// `firstUsers` at that position to `firstUsers` at the next. One vector for all cells takes one allocation rather
    /// than one for each.
    std::vector<int> firstUsers;
    std::vector<ZOLCell*> users;                      ///< Not counted either.
    kernel::SmallMap<const ZOLCell*, int> positions;  ///< Of each cell in `cells`.

    /// The position of the cell in `cells`, or -1.
    int Find(const ZOLCell* cell) const;
  };
  struct Index {
    Layout layout;
    /// Absent when the layout was copied from the layout of the body that these cells are a copy of; the uses are
    /// then found when first asked for.
    std::optional<Uses> uses{};
  };

  /// The number of cells of the domains when this was made. Domains only gain cells, so a different count means that
  /// this data is stale.
  int cellCount = 0;
  /// The factory's count of cells added when this data was last checked against `cellCount`.
  std::uint64_t cellsAddedAtCheck = 0;
  TopoDS_Shape shape{};
  /// Only for a body of several domains: a body of one domain uses its domain's index.
  std::optional<Index> index{};
  /// The frame of a body made as an axis system, or of a copy of one.
  std::optional<ZOLMathAxis> axisSystem{};
  kernel::TypedSlots slots{};  ///< What operators keep with the body while it keeps its cells.
};

namespace kernel {
/// The body's own cells of one dimension, or of all dimensions from the highest down, without the copy that
/// GetAllCells makes. The span stays valid while no cell is added to the body's domains.
std::span<ZOLCell* const> IndexedCells(const ZOLBody& body, ZOLDimension dimension);
/// Whether LayOutCopy may store a layout for `copy`. It may when `copy` is a body of one domain of faces, of solids or
/// of a vertex, that has no layout yet, and `original` is one domain of as many cells of that dimension, none used
/// twice.
bool CanLayOutCopy(const ZOLBody& original, const ZOLBody& copy);
/// Stores the layout of `copy`, a body made from a copy of the shape of `original` in which each cell of `original` has
/// one image at its place. `images` holds those images in the order of the original's IndexedCells, which is the order
/// in which a walk of the copy would meet them, so no walk is needed. Call it only where CanLayOutCopy; nothing is
/// stored unless the copy's domain lists the images of the original domain's cells.
void LayOutCopy(const ZOLBody& original, const ZOLBody& copy, std::vector<ZOLCell_var> images);
/// For each of the cells, whether it belongs to the body, as BelongsTo answers. A large body's table of cells lies
/// beyond the caches, and asked for many cells the searches overlap rather than wait one after the other.
std::vector<bool> WhichBelongTo(std::span<ZOLCell* const> cells, const ZOLBody_var& body);
/// The cells that CreateBoundedCellIterator answers, in the same order and with the same errors, written over the
/// contents of `into` so that a caller can reuse one vector from cell to cell. The pointers are not counted: the body
/// holds the cells.
void BoundedCellsIn(const ZOLCell& cell, const ZOLBody_var& body, std::vector<ZOLCell*>& into);
}  // namespace kernel

struct ZOLDomain::Kernel {
  std::optional<ZOLBody::Kernel::Index> index{};
  TopoDS_Shape shape{};  ///< Frozen, because every caller shares it.
  /// Whether the domain's shell or wire is closed, when that is known before its shape is made, as a copy knows it
  /// from its original.
  std::optional<bool> closed{};
  kernel::TypedSlots slots{};  ///< What operators keep with the domain while it keeps its cells.
};

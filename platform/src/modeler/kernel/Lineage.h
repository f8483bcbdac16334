#pragma once

#include <limits>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <BRepBuilderAPI_MakeShape.hxx>
#include <BRepTools_History.hxx>

#include "modeler/Journal.h"
#include "modeler/kernel/AddressMap.h"
#include "modeler/kernel/Shapes.h"

namespace kernel {

struct SameShape {
  std::size_t operator()(const TopoDS_Shape& shape) const { return std::hash<const void*>()(shape.TShape().get()); }
  bool operator()(const TopoDS_Shape& a, const TopoDS_Shape& b) const { return a.IsSame(b); }
};
/// A map by shape, whatever the orientation. Never iterate over one: its order depends on addresses.
template <class Value>
using ShapeMap = std::unordered_map<TopoDS_Shape, Value, SameShape, SameShape>;

/// A shape that a vector moves, rather than copies, when it grows: a copy counts references up and down, in kernel
/// shapes that are cold by then. The kernel's own move throws nothing, but does not say so.
struct MovableShape : TopoDS_Shape {
  MovableShape(const TopoDS_Shape& shape) : TopoDS_Shape(shape) {}
  MovableShape(const MovableShape&) = default;
  MovableShape(MovableShape&&) noexcept = default;
  MovableShape& operator=(const MovableShape&) = default;
  MovableShape& operator=(MovableShape&&) noexcept = default;
  ~MovableShape() = default;
};
static_assert(std::is_nothrow_move_constructible_v<MovableShape>);

/// A map by shape for the few shapes that most operations have: up to a few dozen, a search along a list costs less
/// than hashing; beyond, the list is indexed by an open table of positions, which takes no allocation a shape. Values
/// stay where they are only until the next insertion.
template <class Value>
class SmallShapeMap {
 public:
  const Value* Find(const TopoDS_Shape& shape) const {
    if (slots_.empty()) {
      for (const auto& [key, value] : items_) {
        if (key.IsSame(shape)) return &value;
      }
      return nullptr;
    }
    const Slot& slot = slots_[SlotOf(shape)];
    return slot.IsEmpty() ? nullptr : &items_[slot.position].second;
  }
  Value* Find(const TopoDS_Shape& shape) { return const_cast<Value*>(std::as_const(*this).Find(shape)); }
  bool Contains(const TopoDS_Shape& shape) const { return Find(shape) != nullptr; }

  /// The shape's value, and whether it is new: `value` enters only then.
  std::pair<Value*, bool> TryEmplace(const TopoDS_Shape& shape, Value value) {
    std::size_t at = 0;
    if (slots_.empty()) {
      if (Value* found = Find(shape)) return {found, false};
    } else if (at = SlotOf(shape); !slots_[at].IsEmpty()) {
      return {&items_[slots_[at].position].second, false};
    }
    const std::size_t position = items_.size();
    items_.emplace_back(shape, std::move(value));
    if (2 * items_.size() > slots_.size()) {
      if (items_.size() > kFew) Index(items_.size());
    } else {
      slots_[at] = {shape.TShape().get(), position};
    }
    return {&items_.back().second, true};
  }
  /// Sets the shape's value, new or not.
  void Assign(const TopoDS_Shape& shape, Value value) {
    const auto [found, isNew] = TryEmplace(shape, value);
    if (!isNew) *found = std::move(value);
  }
  void Reserve(std::size_t size) {
    items_.reserve(size);
    if (size > kFew && 2 * size > slots_.size()) Index(size);
  }
  /// Visits each shape and its value, in the order in which they entered.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const auto& [key, value] : items_) visit(key, value);
  }

 private:
  static constexpr std::size_t kFew = 32;
  static constexpr std::size_t kEmpty = std::numeric_limits<std::size_t>::max();

  struct Slot {
    const TopoDS_TShape* tshape = nullptr;
    std::size_t position = kEmpty;  ///< In `items_`.

    bool IsEmpty() const { return position == kEmpty; }
  };

  /// The slot of the shape, or the empty one where it would go. Shapes that share a kernel shape, at other locations,
  /// share a home.
  std::size_t SlotOf(const TopoDS_Shape& shape) const {
    const TopoDS_TShape* tshape = shape.TShape().get();
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = AddressHash(tshape) & mask;
    for (; !slots_[at].IsEmpty(); at = (at + 1) & mask) {
      if (slots_[at].tshape == tshape && items_[slots_[at].position].first.Location() == shape.Location()) break;
    }
    return at;
  }

  /// Indexes the list in a table of a power of two slots, at least twice `expected`.
  void Index(std::size_t expected) {
    std::size_t size = 2 * kFew;
    while (size < 2 * expected) size *= 2;
    slots_.assign(size, {});
    for (std::size_t i = 0; i < items_.size(); ++i)
      slots_[SlotOf(items_[i].first)] = {items_[i].first.TShape().get(), i};
  }

  std::vector<std::pair<MovableShape, Value>> items_;
  std::vector<Slot> slots_;  ///< Once there are more than a few items; at most half of them taken.
};

/// Turns what an operator knows about the origins of its result into a complete journal.
///
///   Lineage lineage(Journal(), {.changed = {body}, .used = {cutter}});
///   lineage.Follow(splitter, ShapeOf(*body));   // as many steps as the computation has, or none
///   return lineage.Finish(MakeBody(Factory(), pieces));
///
/// Steps may pass through shapes that are neither operand nor result. A result cell that no step explains is matched by
/// position: it is a modification of the changed cell that it lies on, else a creation from the origins of the cells
/// that it bounds, else from the nearest cell of each operand. Without a journal the steps cost nothing.
class Lineage {
 public:
  /// Absent bodies are ignored.
  struct Operands {
    ZOLListPtrZOLBody changed{};  ///< Their cells live on in the result, are modified, or are reported deleted.
    ZOLListPtrZOLBody used{};     ///< Result cells are only created from theirs.
  };

  Lineage(ZOLNTXJournalList_var journal, Operands operands);

  /// `image` is `origin`, changed.
  void Modified(const TopoDS_Shape& origin, const TopoDS_Shape& image);
  /// `created` is something new, made from `origin`.
  void Generated(const TopoDS_Shape& origin, const TopoDS_Shape& created, ZOLNTXJournalInfo info = {});
  /// Takes over what an algorithm says of each cell of `input`.
  void Follow(BRepBuilderAPI_MakeShape& algorithm, const TopoDS_Shape& input);
  void Follow(const BRepTools_History& history, const TopoDS_Shape& input);
  /// `copy` has the structure of `original`: each cell is the image of the one at the same place.
  void FollowCopy(const TopoDS_Shape& original, const TopoDS_Shape& copy);

  /// Writes the journal, passes on the marks of infinite operands, and answers `result`, which may be none.
  ZOLBody_var Finish(const ZOLBody_var& result) const;
  /// FollowCopy, then Finish, for a result that is the body made of `copy`. When nothing else was followed, `original`
  /// is the shape of the one changed operand, and the result's shells and wires take the operand's closedness. When,
  /// besides, the copy has its own image of each shape of the operand, of its type and with as many parts, and each
  /// cell of the operand has one image, the journal follows from a walk of the two side by side: it is the one that
  /// Finish writes, without a step recorded or a look at each cell of the result.
  ZOLBody_var FinishCopy(const TopoDS_Shape& original, const TopoDS_Shape& copy, const ZOLBody_var& result);

 private:
  struct Step {
    MovableShape origin;
    bool isCreation;
    ZOLNTXJournalInfo info;
    int next = -1;  ///< The position of the next step to the same shape.
  };
  struct Ends {
    int first, last;
  };
  class Writer;

  void MakeRoom();
  void Add(const TopoDS_Shape& image, Step step);
  void WalkCopy(const TopoDS_Shape& original, const TopoDS_Shape& copy);
  /// Passes on the marks of infinite operands; false when there is no result.
  bool Prepare(const ZOLBody_var& result) const;

  ZOLNTXJournalList_var journal_;
  Operands operands_;
  // One list of steps for all shapes: most shapes have one step, which is then no allocation of its own.
  std::vector<Step> steps_;
  SmallShapeMap<Ends> stepsTo_;  ///< By the shape that they lead to, in the order in which they came.
  bool hasSteps_ = false;        ///< Even those that the journal, or its absence, left out.
};

}  // namespace kernel

// Answers kept with the objects of a factory: each operator's in a type of its own, and those drawn from the geometry
// of cells found again once a cell has moved.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "modeler/GeoFactory.h"

namespace kernel {

/// How many times a cell of the factory has been moved in place so far.
std::uint64_t CellsMovedIn(const ZOLGeoFactory& factory);

/// Whether the cells of a factory have moved since the last time that it was asked.
class CellMoveCheck {
 public:
  /// True the first time, and whenever a cell has moved since the call before.
  bool HasMoved(const ZOLGeoFactory& factory) {
    const std::uint64_t moved = CellsMovedIn(factory);
    const bool isStale = !isSet_ || moved != moved_;
    moved_ = moved;
    isSet_ = true;
    return isStale;
  }

 private:
  std::uint64_t moved_ = 0;
  bool isSet_ = false;
};

/// An answer drawn from the geometry of cells, for a key: found again when it is asked for another key, or once a cell
/// of the factory has moved.
template <class Answer, class Key = std::monostate>
class Memo {
 public:
  template <class Compute>
  const Answer& Get(const ZOLGeoFactory& factory, const Key& key, Compute&& compute) {
    if (moved_.HasMoved(factory) || !answer_ || !(key_ == key)) {
      answer_.reset();  // A failure of `compute` leaves nothing stale.
      answer_.emplace(compute());
      key_ = key;
    }
    return *answer_;
  }
  template <class Compute>
  const Answer& Get(const ZOLGeoFactory& factory, Compute&& compute) {
    return Get(factory, Key{}, std::forward<Compute>(compute));
  }

 private:
  std::optional<Answer> answer_;
  Key key_{};
  CellMoveCheck moved_;
};

/// What operators keep with a cell, a domain or a body, each in a slot of a type of its own that is declared beside
/// the operator: the object's own header need not know them. Few objects have any, and none takes more than a pointer
/// until one is made.
class TypedSlots {
 public:
  /// The slot of type T, or none.
  template <class T>
  T* Find() const {
    for (Node* node = first_.get(); node; node = node->next.get()) {
      if (node->type == TypeKey<T>()) return &static_cast<TypedNode<T>*>(node)->slot;
    }
    return nullptr;
  }
  /// The slot of type T, made now if there is none.
  template <class T>
  T& Get() {
    if (T* found = Find<T>()) return *found;
    auto node = std::make_unique<TypedNode<T>>();
    node->type = TypeKey<T>();
    node->next = std::move(first_);
    first_ = std::move(node);
    return static_cast<TypedNode<T>*>(first_.get())->slot;
  }

 private:
  struct Node {
    virtual ~Node() = default;
    const void* type = nullptr;
    std::unique_ptr<Node> next;
  };
  template <class T>
  struct TypedNode final : Node {
    T slot{};
  };
  /// One address for each type.
  template <class T>
  static const void* TypeKey() {
    static const char key = 0;
    return &key;
  }

  std::unique_ptr<Node> first_;
};

}  // namespace kernel

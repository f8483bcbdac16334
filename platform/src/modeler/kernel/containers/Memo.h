// Answers that operators keep with the objects of a factory. Each operator keeps its answers in a type of its own, and
// answers drawn from the geometry of cells are computed again after any cell of the factory has moved.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "modeler/GeoFactory.h"

namespace kernel {

/// How many times a cell of the factory has been moved in place so far.
std::uint64_t CellsMovedIn(const ZOLGeoFactory& factory);

/// Tells whether any cell of a factory has moved in place since the previous call.
class CellMoveCheck {
 public:
  /// True the first time, and whenever a cell has moved since the call before.
  bool HasMoved(const ZOLGeoFactory& factory) {
    const bool isStale = !IsCurrent(factory);
    moved_ = CellsMovedIn(factory);
    isSet_ = true;
    return isStale;
  }
  /// Whether it was called before and no cell has moved since. This does not count as a call.
  bool IsCurrent(const ZOLGeoFactory& factory) const { return isSet_ && CellsMovedIn(factory) == moved_; }

 private:
  std::uint64_t moved_ = 0;
  bool isSet_ = false;
};

/// One answer drawn from the geometry of cells, for one key. It is computed again when it is asked for with another
/// key, or after a cell of the factory has moved.
template <class Answer, class Key = std::monostate>
class Memo {
 public:
  template <class Compute>
  const Answer& Get(const ZOLGeoFactory& factory, const Key& key, Compute&& compute) {
    if (moved_.HasMoved(factory) || !answer_ || !(key_ == key)) {
      answer_.reset();  // So that a `compute` that throws leaves no stale answer behind.
      answer_.emplace(compute());
      key_ = key;
    }
    return *answer_;
  }
  template <class Compute>
  const Answer& Get(const ZOLGeoFactory& factory, Compute&& compute) {
    return Get(factory, Key{}, std::forward<Compute>(compute));
  }
  /// The answer for the key, if it was computed after the last move of a cell of the factory; null otherwise. It
  /// computes nothing.
  const Answer* Find(const ZOLGeoFactory& factory, const Key& key = {}) const {
    return moved_.IsCurrent(factory) && answer_ && key_ == key ? &*answer_ : nullptr;
  }

 private:
  std::optional<Answer> answer_;
  Key key_{};
  CellMoveCheck moved_;
};

/// What operators keep with a cell, a domain or a body. Each operator declares its own slot type beside its code, so
/// the object's header need not know them. Few objects hold any slot, and an object without one pays a single null
/// pointer.
class TypedSlots {
 public:
  /// The slot of type T, or null.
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
  /// A distinct address for each type, which identifies the type without run-time type information.
  template <class T>
  static const void* TypeKey() {
    static const char key = 0;
    return &key;
  }

  std::unique_ptr<Node> first_;
};

}  // namespace kernel

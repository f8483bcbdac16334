// Sets and maps keyed by shape, whatever the shape's orientation.
#pragma once

#include <functional>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include <TopoDS_Shape.hxx>
#include <TopoDS_TShape.hxx>

#include "modeler/kernel/containers/SmallSet.h"

namespace kernel {

struct SameShape {
  std::size_t operator()(const TopoDS_Shape& shape) const { return std::hash<const void*>()(shape.TShape().get()); }
  bool operator()(const TopoDS_Shape& a, const TopoDS_Shape& b) const { return a.IsSame(b); }
};
/// A map keyed by shape. Never iterate over one: its order depends on addresses.
template <class Value>
using ShapeMap = std::unordered_map<TopoDS_Shape, Value, SameShape, SameShape>;
/// A set of shapes, with the same caution.
using ShapeSet = std::unordered_set<TopoDS_Shape, SameShape, SameShape>;

/// Keys for shapes in a SmallSet or SmallMap, where the null shape marks an empty slot. Shapes of one kernel shape at
/// different locations share a hash.
struct ShapeKeys {
  static bool IsEmpty(const TopoDS_Shape& shape) { return shape.IsNull(); }
  static std::size_t Hash(const TopoDS_Shape& shape) { return AddressHash(shape.TShape().get()); }
  static bool Same(const TopoDS_Shape& shape, const TopoDS_Shape& probe) { return shape.IsSame(probe); }
};
/// The same for pointers to shapes that outlive the set. Storing pointers avoids the cost of copying shapes, which
/// MovableShape describes.
struct ShapeAddressKeys {
  static bool IsEmpty(const TopoDS_Shape* shape) { return !shape; }
  static std::size_t Hash(const TopoDS_Shape* shape) { return ShapeKeys::Hash(*shape); }
  static bool Same(const TopoDS_Shape* shape, const TopoDS_Shape* probe) { return shape->IsSame(*probe); }
};

/// A map keyed by shape, for the few shapes that most operations handle.
template <class Value>
using SmallShapeMap = SmallMap<TopoDS_Shape, Value, ShapeKeys>;

/// A shape that a vector moves rather than copies when it grows. A copy of a shape increments, and later decrements,
/// two reference counts in kernel objects that are usually out of the processor's cache by then. The kernel's move
/// constructor cannot throw but is not declared noexcept, so this one declares it.
struct MovableShape : TopoDS_Shape {
  MovableShape(const TopoDS_Shape& shape) : TopoDS_Shape(shape) {}
  MovableShape(const MovableShape&) = default;
  MovableShape(MovableShape&&) noexcept = default;
  MovableShape& operator=(const MovableShape&) = default;
  MovableShape& operator=(MovableShape&&) noexcept = default;
  ~MovableShape() = default;
};
static_assert(std::is_nothrow_move_constructible_v<MovableShape>);

}  // namespace kernel

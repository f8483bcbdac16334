// Sets and maps by shape, whatever its orientation.
#pragma once

#include <functional>
#include <type_traits>
#include <unordered_map>

#include <TopoDS_Shape.hxx>
#include <TopoDS_TShape.hxx>

#include "modeler/kernel/containers/SmallSet.h"

namespace kernel {

struct SameShape {
  std::size_t operator()(const TopoDS_Shape& shape) const { return std::hash<const void*>()(shape.TShape().get()); }
  bool operator()(const TopoDS_Shape& a, const TopoDS_Shape& b) const { return a.IsSame(b); }
};
/// A map by shape. Never iterate over one: its order depends on addresses.
template <class Value>
using ShapeMap = std::unordered_map<TopoDS_Shape, Value, SameShape, SameShape>;

/// Shapes in a SmallSet or SmallMap, the null shape being none. Shapes of one kernel shape at other locations share a
/// hash.
struct ShapeKeys {
  static bool IsEmpty(const TopoDS_Shape& shape) { return shape.IsNull(); }
  static std::size_t Hash(const TopoDS_Shape& shape) { return AddressHash(shape.TShape().get()); }
  static bool Same(const TopoDS_Shape& shape, const TopoDS_Shape& probe) { return shape.IsSame(probe); }
};
/// The same for pointers to shapes that stay put while the set lives, which spares a copy each: a copy counts two
/// references up and then down.
struct ShapeAddressKeys {
  static bool IsEmpty(const TopoDS_Shape* shape) { return !shape; }
  static std::size_t Hash(const TopoDS_Shape* shape) { return ShapeKeys::Hash(*shape); }
  static bool Same(const TopoDS_Shape* shape, const TopoDS_Shape* probe) { return shape->IsSame(*probe); }
};

/// A map by shape for the few shapes that most operations have.
template <class Value>
using SmallShapeMap = SmallMap<TopoDS_Shape, Value, ShapeKeys>;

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

}  // namespace kernel

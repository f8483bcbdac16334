// How well neighbouring cells meet: two edges at a vertex, two faces along an edge. Angles are in radians.
#pragma once

#include <array>

#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

/// The angle between the tangent at the end of one oriented edge and the tangent at the start of the next.
double KinkBetween(const TopoDS_Shape& arriving, const TopoDS_Shape& leaving);
/// The same for two edges that share a vertex, whichever way they run, or for two oriented faces that share an edge.
double KinkAt(const TopoDS_Shape& joint, const TopoDS_Shape& a, const TopoDS_Shape& b);

/// An edge between two different faces, which are oriented as in their shell.
struct SharedEdge {
  TopoDS_Edge edge;
  std::array<TopoDS_Face, 2> faces;

  /// The greatest distance between the borders of the two faces.
  double Gap() const;
  /// The greatest angle between their normals.
  double Kink() const;
};

/// The shared edges of a shape, in the order of its edges.
std::vector<SharedEdge> SharedEdgesOf(const TopoDS_Shape& shape);

}  // namespace kernel

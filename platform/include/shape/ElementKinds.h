// Interfaces by which a build tells what kind of element it has been given.
#pragma once

#include "feature/Feature.h"

class ZOLIBasicTool;
class ZOLIMfIntersectionEdge;

/// Offered by a feature while it has a body.
class ZOLIMf3DBehavior : public virtual ZOLBaseUnknown {};

/// Offered by a reference while its cells are volumes.
class ZOLIMfVolume : public virtual ZOLBaseUnknown {};

/// Offered by a plane feature. Another feature whose result is a plane, or a reference to a plane's face, is none.
class ZOLIMfPlane : public virtual ZOLBaseUnknown {};

enum class ZOLIntersectionInitKind { kNone = 0, kStartEdge = 1, kEndEdge = 2 };

namespace model {

/// Makes a feature a tool that holds a solid.
struct BasicTool {
  using Interface = ZOLIBasicTool;
  auto Fields() { return std::tie(); }
};

/// Makes a reference one to all the edges between two faces, among which the user has picked one.
struct IntersectionEdge {
  using Interface = ZOLIMfIntersectionEdge;
  ZOLIntersectionInitKind kind = ZOLIntersectionInitKind::kNone;
  Feature init{};  ///< A reference to the picked edge.
  auto Fields() { return std::tie(init); }
};

}  // namespace model

class ZOLIBasicTool : public ZOLInputs<model::BasicTool> {};

class ZOLIMfIntersectionEdge : public ZOLInputs<model::IntersectionEdge> {
 public:
  ZOLIntersectionInitKind GetInitKind() const { return in_.kind; }
  ZOLISpecObject_var GetIntersectionEdgeInit() const { return in_.init; }
};

// The curves that take the place of a faulty stretch of a wire.
#pragma once

#include <optional>

#include "modeler/CleanCurve.h"
#include "modeler/kernel/numerics/WireView.h"

namespace kernel::smoothing {

/// It meets the rest of the wire with the same point, tangent and curvature at both ends.
struct Patch {
  double from = 0, to = 0;  ///< Lengths along the wire; on a closed one, `to` may lie beyond its end.
  /// One smooth curve, or two that meet in a corner.
  std::vector<Handle(Geom_Curve)> curves{};
  TopoDS_Vertex corner{};  ///< The vertex that such a corner stands for.
  ZOLIQBLTopCleanCrvOperator::Deviation deviation{};
};

struct PatchRequest {
  std::vector<WireView::Joint> joints;  ///< To be covered, in order.
  bool keepsCorner = false;             ///< At the one joint, whose gap alone is to go.
  double leastReach = 0;                ///< Beyond the joints, to each side.
  double greatestReach = 0;
  double deviation = 0;
  ZOLBody_var support{};
};

/// The longest patch that stays within the deviation and on the support, if there is one.
std::optional<Patch> FindPatch(const WireView& wire, const PatchRequest& request);

}  // namespace kernel::smoothing

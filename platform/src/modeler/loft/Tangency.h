// Tangency of a multi-sections surface to the supports of its end sections and of its guides.
#pragma once

#include "modeler/loft/Steering.h"

namespace kernel::loft {

using Tangency = ZOLIQBLMultiSectionsSweep::Tangency;

/// Bends the panels, which are not rational, between an end section and its neighbour. All sections and guides stay
/// where they are, so it raises for a guide that is not tangent to the support.
void MakeEndsTangent(Panels& panels, const Matching& matching, const Steering& steering,
                     const std::array<std::optional<Tangency>, 2>& atEnds);

/// Refuses panels that are not tangent to the support along that border between strips.
void RequireTangencyAlong(const Panels& panels, std::size_t border, const ZOLGeometry_var& support,
                          std::optional<double> tolerance);

}  // namespace kernel::loft

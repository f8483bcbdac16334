// Cutting a guide, a spine or an axis line down to the stretch between two limits.
#pragma once

#include "modeler/Cutting.h"

namespace rkn::sweep {

struct WireLimit {
  ZOLBody_var body{};  ///< A point, a wire or a surface; none for no limit.
  ZOLHybSelectionMode side = ZOLHybSelectionMode::kPlus;
};

/// The side that a sweep asks of a limit, by its inversion flag.
inline ZOLHybSelectionMode LimitSide(bool isInverted) {
  return isInverted ? ZOLHybSelectionMode::kMinusPlus : ZOLHybSelectionMode::kPlusPlus;
}

/// Records the flag that RelimitWireBetweenLimits reads, for builds that may come to need it.
void AddWireRelimitationModification(const ZOLTopData& data);

/// A new body, for the caller to own, or `wire` itself when nothing is cut; none when the first limit leaves nothing.
/// The cuts write into the caller's journal, and raise when they fail.
///
/// An open wire between two points or two surfaces keeps the stretch between them whatever their sides, unless the
/// feature is older than that rule. A closed wire between two points opens at the first, whose side is not used.
ZOLBody_var RelimitWireBetweenLimits(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& wire,
                                     WireLimit first, WireLimit second);

}  // namespace rkn::sweep

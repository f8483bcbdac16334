// Joining a link, a wire that leads from one curve to another, to what is kept of those curves.
#pragma once

#include <optional>

#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel {

/// A curve at one end of a link.
struct Neighbour {
  ZOLBody_var curve{};  ///< None leaves that end free.
  /// Positive when the curve runs as the link does, so that it comes before the link's start or after its end. By
  /// default, the sense that makes the smaller kink.
  std::optional<ZOLOrientation> sense{};
};

enum class RunLike { kLink, kFirstCurve };

/// One wire through the link, and the curves' other wires. Where both ends are on one wire and what is kept of it
/// overlaps, the result is the closed wire through the overlap. Raises when an end of the link is off its curve.
ZOLBody_var JoinLink(const ZOLGeoFactory_var& factory, const Shapes& link, const Neighbour& first,
                     const Neighbour& second, RunLike direction, JournalRecorder& recorder);

}  // namespace kernel

// Rounding the corners of a polyline and joining its pieces. Every body that is answered is a temporary of the run.
#pragma once

#include "common/BuildRun.h"

namespace rkn::polyline {

/// From the previous segment to the next; none for a radius of 0. Raises when the arc does not fit.
ZOLBody_var MakeCornerArc(BuildRun& run, const ZOLBody_var& previous, const ZOLBody_var& next, double radius);

/// The arc, or none, after each segment but the last. `radii` are by point, so the first is not used.
ZOLListPtrZOLBody MakeCornerArcs(BuildRun& run, const ZOLListPtrZOLBody& segments, const ZOLRawColldouble& radii);

ZOLBody_var Assemble(BuildRun& run, const ZOLListPtrZOLBody& wires);

/// One wire of the segments, each cut back to the arcs beside it. Arcs that overlap are cut where they cross.
ZOLBody_var TrimAndJoin(BuildRun& run, const ZOLListPtrZOLBody& segments, ZOLListPtrZOLBody arcs);

/// The segment from the last point to the first, and the arcs that it has at these points.
struct Closure {
  ZOLBody_var segment;
  ZOLBody_var arcAtLast{}, arcAtFirst{};
};
ZOLBody_var Close(BuildRun& run, ZOLBody_var wire, const Closure& closure);

/// The whole closed polyline if its arcs use up a segment, which Close cannot work with; else none.
ZOLBody_var JoinIfCrowded(BuildRun& run, ZOLListPtrZOLBody segments, ZOLListPtrZOLBody arcs, const Closure& closure);

}  // namespace rkn::polyline

/*
 * Tells whether an arc runs an element's way, and measures along a wire how far a corner's two
 * ends lie from a vertex. ReachOf works with a ruler such as RulerOn makes.
 */
#include "corner/Nearest.h"

namespace rkn::corner {

bool RunsWith(int side, int choice) {
  if (side == ZOLIQBLTopCorner::kFree) return true;
  return choice == (side > 0 ? ZOLIQBLTopCorner::kCounterClockwise : ZOLIQBLTopCorner::kClockwise);
}

ZOLVar<ZOLIQBLLengthFromBodyOnWire> RulerOn(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                            const ZOLWire_var& wire, const ZOLVertex_var& vertex) {
  // Both ends start as the same vertex; ReachOf sets the real pair before each run.
  auto ruler = ZOLQBLCreateLengthFromBodyOnWire(factory, data, vertex, vertex, wire);
  if (!ruler) ZOLNTXnull();
  return ruler;
}

std::optional<double> ReachOf(const ZOLBody_var& corner, ZOLIQBLLengthFromBodyOnWire& ruler, const ZOLWire_var& wire,
                              const ZOLVertex_var& vertex) {
  const ZOLWire_var arc = corner && corner->GetNbDomains() > 0 ? ZOLWire_var(corner->GetDomain(1)) : nullptr;
  const ZOLExtremities ends = arc ? arc->GetExtremities() : ZOLExtremities();
  if (!ends.first || !ends.last) return std::nullopt;
  const auto between = [&](const ZOLVertex_var& from, const ZOLVertex_var& to) {
    ruler.SetExtremities(from, to);
    ruler.Run();
    return std::abs(ruler.GetLength());
  };
  const auto lengthTo = [&](const ZOLVertex_var& end) {
    // On a closed wire the order of the two ends may decide which way round is measured, so the
    // smaller length counts: 3 against 7 gives 3.
    return wire->IsClosed() ? std::min(between(end, vertex), between(vertex, end)) : between(end, vertex);
  };
  return lengthTo(ends.first) + lengthTo(ends.last);
}

}  // namespace rkn::corner

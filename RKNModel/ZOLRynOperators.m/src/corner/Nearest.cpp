#include "corner/Nearest.h"

#include "modeler/WireLengths.h"

namespace rkn::corner {

bool RunsWith(int side, int choice) {
  if (side == ZOLIQBLTopCorner::kFree) return true;
  return choice == (side > 0 ? ZOLIQBLTopCorner::kCounterClockwise : ZOLIQBLTopCorner::kClockwise);
}

double ReachOf(const ZOLBody& corner, const ZOLTopData& data, const ZOLWire_var& wire, const ZOLVertex_var& vertex) {
  const auto ruler = ZOLQBLCreateLengthFromBodyOnWire(corner.GetFactory(), data, vertex, vertex, wire);
  const auto between = [&](const ZOLVertex_var& from, const ZOLVertex_var& to) {
    ruler->SetExtremities(from, to);
    ruler->Run();
    return std::abs(ruler->GetLength());
  };
  const auto lengthTo = [&](const ZOLVertex_var& end) {
    return wire->IsClosed() ? std::min(between(end, vertex), between(vertex, end)) : between(end, vertex);
  };
  const ZOLExtremities ends = ZOLWire_var(corner.GetDomain(1))->GetExtremities();
  return lengthTo(ends.first) + lengthTo(ends.last);
}

}  // namespace rkn::corner

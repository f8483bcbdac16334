// Arcs in the plane of a station.
#pragma once

#include "modeler/sweep/Course.h"

namespace kernel::sweep {

/// Counter-clockwise about the station's normal for a positive angle.
struct Arc {
  ZOLMathPoint center, start;
  double angle = ZOL2PI;

  /// The shorter of the two between points at one distance from the centre.
  static Arc Shorter(const Station& station, const ZOLMathPoint& center, const ZOLMathPoint& start,
                     const ZOLMathPoint& end) {
    return {center, start, (start - center).GetAngleTo(end - center, station.Normal())};
  }
  /// The rest of the circle, from the same start.
  Arc Complement() const { return {center, start, angle - std::copysign(ZOL2PI, angle)}; }

  Sections In(const Station& station) const { return {ArcSection(center, start - center, station.Normal(), angle)}; }
};

}  // namespace kernel::sweep

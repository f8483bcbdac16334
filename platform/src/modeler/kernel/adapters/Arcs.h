#pragma once

#include "modeler/BasicBodyFactory.h"
#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

/// Counter-clockwise about the circle's axis. Angles count from `start`, and the trimmed arc runs from there to `end`;
/// when the two are one point, it and its complement are the whole circle. Between angles, an arc shorter than the
/// resolution is refused, and one within the resolution of a whole turn is the whole circle.
TopoDS_Edge MakeArc(const ZOLCircleData& circle, const ZOLMathPoint& start, const ZOLMathPoint& end,
                    const basic::Limitation& limitation);

/// In [0, 2 pi): how far the circle turns from one of its points to another.
double TurnBetween(const ZOLCircleData& circle, const ZOLMathPoint& from, const ZOLMathPoint& to);

}  // namespace kernel

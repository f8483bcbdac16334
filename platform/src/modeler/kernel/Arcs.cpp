/*
 * Makes edges on a circle whose parameter is measured from the start point, so that `start` lies
 * at angle 0 and an arc is given by its turn alone.
 */
#include "modeler/kernel/Arcs.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <gp_Circ.hxx>

#include "modeler/kernel/Convert.h"

namespace kernel {

TopoDS_Edge MakeArc(const ZOLCircleData& circle, const ZOLMathPoint& start, const ZOLMathPoint& end,
                    const basic::Limitation& limitation) {
  const gp_Circ curve(gp_Ax2(ToPnt(circle.center), ToDir(circle.axis), ToDir(start - circle.center)), circle.radius);
  if (limitation.mode == basic::Limitation::kAngles) {
    return BRepBuilderAPI_MakeEdge(curve, Angle(limitation.startAngle, "angle"), Angle(limitation.endAngle, "angle"));
  }
  // Ends that coincide mean the full circle, not an empty arc.
  if (start.DistanceTo(end) <= ZOLTolerance::kResolution) return BRepBuilderAPI_MakeEdge(curve, 0, ZOL2PI);
  const double turn = TurnBetween(circle, start, end);
  if (limitation.mode == basic::Limitation::kTrimmed) return BRepBuilderAPI_MakeEdge(curve, 0, turn);
  // The rest of the circle: for a quarter turn, the trimmed arc runs from 0 to π/2 and this one
  // from π/2 to 2π.
  return BRepBuilderAPI_MakeEdge(curve, turn, ZOL2PI);
}

double TurnBetween(const ZOLCircleData& circle, const ZOLMathPoint& from, const ZOLMathPoint& to) {
  const double turn = (from - circle.center).GetAngleTo(to - circle.center, circle.axis);
  // Brings a negative angle into the range from 0 to 2π: -π/2 becomes 3π/2.
  return turn >= 0 ? turn : turn + ZOL2PI;
}

}  // namespace kernel

#include "modeler/kernel/adapters/Arcs.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <gp_Circ.hxx>

#include "modeler/WorkingRange.h"
#include "modeler/kernel/adapters/Convert.h"

namespace kernel {
namespace {

/// Where the arc from `start` ends, turning counter-clockwise by less than a whole turn. The kernel would make a whole
/// circle of a turn too small for it to tell apart from none, so an arc shorter than the resolution is refused here,
/// and one that falls short of or passes a whole number of turns by less than the resolution is the whole circle.
double EndOfArc(double radius, double start, double end) {
  const double asked = end - start;
  if (std::abs(asked) * radius < ZOLTolerance::kResolution) {
    ZOLRefuseShortEdge("arc between the start and end angles", std::abs(asked) * radius);
  }
  const double turn = asked - ZOL2PI * std::floor(asked / ZOL2PI);
  if (std::min(turn, ZOL2PI - turn) * radius < ZOLTolerance::kResolution) return start + ZOL2PI;
  return start + turn;
}

}  // namespace

TopoDS_Edge MakeArc(const ZOLCircleData& circle, const ZOLMathPoint& start, const ZOLMathPoint& end,
                    const basic::Limitation& limitation) {
  const gp_Circ curve(gp_Ax2(ToPnt(circle.center), ToDir(circle.axis), ToDir(start - circle.center)), circle.radius);
  if (limitation.mode == basic::Limitation::kAngles) {
    const double first = Angle(limitation.startAngle, "angle");
    return BRepBuilderAPI_MakeEdge(curve, first, EndOfArc(circle.radius, first, Angle(limitation.endAngle, "angle")));
  }
  if (start.DistanceTo(end) <= ZOLTolerance::kResolution) return BRepBuilderAPI_MakeEdge(curve, 0, ZOL2PI);
  const double turn = TurnBetween(circle, start, end);
  if (limitation.mode == basic::Limitation::kTrimmed) return BRepBuilderAPI_MakeEdge(curve, 0, turn);
  return BRepBuilderAPI_MakeEdge(curve, turn, ZOL2PI);
}

double TurnBetween(const ZOLCircleData& circle, const ZOLMathPoint& from, const ZOLMathPoint& to) {
  const double turn = (from - circle.center).GetAngleTo(to - circle.center, circle.axis);
  return turn >= 0 ? turn : turn + ZOL2PI;
}

}  // namespace kernel

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <gp_Circ.hxx>

#include "modeler/BasicBodyFactory.h"
#include "modeler/kernel/Convert.h"
#include "modeler/kernel/Guard.h"
#include "modeler/kernel/Lineage.h"

using namespace kernel;

namespace {

const auto kEntry = ZOLPlatformExtension<ZOLIBasicBodyFactory>(ZOLGeoFactory::kLateType);

std::optional<ZOLMathPoint> PointOf(const ZOLBody_var& body) {
  if (!body || body->GetDimension() != kPointDimension) return std::nullopt;
  return ZOLVertex_var(body->GetAllCells(kPointDimension).First())->GetCellPoint();
}

/// Counter-clockwise about its axis from `a` through `b` to `c`.
std::optional<ZOLCircleData> CircleThrough(const ZOLMathPoint& a, const ZOLMathPoint& b, const ZOLMathPoint& c) {
  const ZOLMathVector u = b - a, v = c - a, normal = Cross(u, v);
  const double longestSide = std::max({u.Norm(), v.Norm(), b.DistanceTo(c)});
  if (normal.Norm() <= ZOLTolerance::kResolution * longestSide) return std::nullopt;
  const ZOLMathVector toCenter = Cross(u.SquareNorm() * v - v.SquareNorm() * u, normal) / (2 * normal.SquareNorm());
  return ZOLCircleData{a + toCenter, toCenter.Norm(), normal};
}

/// Angles count from `start`; the trimmed arc runs from there to `end`.
TopoDS_Edge MakeArc(const ZOLCircleData& data, const ZOLMathPoint& start, const ZOLMathPoint& end,
                    const basic::Limitation& limitation) {
  const gp_Circ circle(gp_Ax2(ToPnt(data.center), ToDir(data.axis), ToDir(start - data.center)), data.radius);
  const double turn = (start - data.center).GetAngleTo(end - data.center, data.axis);
  const double endAngle = turn > 0 ? turn : turn + ZOL2PI;
  if (limitation.mode == basic::Limitation::kTrimmed) return BRepBuilderAPI_MakeEdge(circle, 0, endAngle);
  if (limitation.mode == basic::Limitation::kComplement) return BRepBuilderAPI_MakeEdge(circle, endAngle, ZOL2PI);
  return BRepBuilderAPI_MakeEdge(circle, Finite(limitation.startAngle, "angle"), Finite(limitation.endAngle, "angle"));
}

}  // namespace

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::CircleThrough3Points& circle) {
  const auto first = PointOf(circle.first), second = PointOf(circle.second), third = PointOf(circle.third);
  lastCircle_ = first && second && third ? CircleThrough(*first, *second, *third) : std::nullopt;
  if (!lastCircle_) return nullptr;
  return Guarded("circle", [&] {
    const ZOLBody_var body = MakeBody(Factory(), MakeArc(*lastCircle_, *first, *third, circle.limitation));
    return Lineage(data.GetJournal(), {.used = {circle.first, circle.second, circle.third}}).Finish(body);
  });
}

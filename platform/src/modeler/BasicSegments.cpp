#include <BRepBuilderAPI_MakePolygon.hxx>

#include "modeler/BasicBodyFactory.h"
#include "modeler/Points.h"
#include "modeler/kernel/Convert.h"
#include "modeler/kernel/Guard.h"
#include "modeler/kernel/Lineage.h"

using namespace kernel;

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::Segment& segment) {
  return CreateBodyFromPoints(data, {segment.from, segment.to});
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBodyFromPoints(const ZOLTopData& data, const ZOLListPtrZOLBody& points) {
  std::vector<ZOLMathPoint> corners;
  for (const ZOLBody_var& body : points) {
    const std::optional<ZOLMathPoint> corner = ZOLPointOfBody(body);
    if (!corner || (!corners.empty() && corner->DistanceTo(corners.back()) <= ZOLTolerance::kResolution))
      return nullptr;
    corners.push_back(*corner);
  }
  if (corners.size() < 2) return nullptr;

  return Guarded("segment", [&] {
    Lineage lineage(data.GetJournal(), {.used = points});
    const auto source = [&](int position) { return ShapeOf(*points[position]->GetAllCells(kPointDimension).First()); };
    BRepBuilderAPI_MakePolygon polygon;
    polygon.Add(ToPnt(corners.front()));
    lineage.Generated(source(1), polygon.FirstVertex());
    for (int i = 2; i <= points.Size(); ++i) {
      polygon.Add(ToPnt(corners[i - 1]));
      lineage.Generated(source(i), polygon.LastVertex());
      lineage.Generated(source(i - 1), polygon.Edge());
      lineage.Generated(source(i), polygon.Edge());
    }
    return lineage.Finish(MakeBody(Factory(), polygon.Wire()));
  });
}

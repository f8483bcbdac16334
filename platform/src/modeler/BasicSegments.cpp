/*
 * Makes wire bodies from points, and segments that continue a curve. A plain segment is a polygon
 * of two points. A tangent segment runs the extrapolation operator without a journal, keeps the
 * cells that it added to the curve and journals just those, so the intermediate body leaves no
 * entry.
 */
#include <BRepBuilderAPI_MakePolygon.hxx>

#include "modeler/BasicBodyFactory.h"
#include "modeler/Domains.h"
#include "modeler/Points.h"
#include "modeler/TopoServices.h"
#include "modeler/WireExtrapolation.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::Segment& segment) {
  return CreateBodyFromPoints(data, {segment.from, segment.to});
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::TangentSegment& segment) {
  const auto extrapolation =
      ZOLQBLCreateTopExtrapolWireOpe(Factory(), data.WithoutJournal(), segment.curve, segment.support);
  // The point is checked first because the next line takes the first vertex of its body.
  if (!extrapolation || !ZOLPointOfBody(segment.point)) return nullptr;
  extrapolation->SetLength(ZOLVertex_var(segment.point->GetAllCells(kPointDimension).First()), segment.length);
  extrapolation->Run();
  // The cells are collected before the extrapolated body is removed, and the list holds them until
  // the new body is made.
  ZOLOrientedCells added = ZOLGetOrientedCells(*extrapolation->GetResult());
  Factory()->Remove(extrapolation->GetResult());
  added.RemoveIf([&](const ZOLOrientedCell& use) { return use.cell->BelongsTo(segment.curve); });
  if (added.IsEmpty()) return nullptr;
  return Guarded("segment", [&] {
    return JournalRecorder(data.GetJournal(), {.used = {segment.point, segment.curve}})
        .Finish(ZOLCreateBodyOnCells(Factory(), added));
  });
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBodyFromPoints(const ZOLTopData& data, const ZOLListPtrZOLBody& points) {
  std::vector<ZOLMathPoint> corners;
  for (const ZOLBody_var& body : points) {
    const std::optional<ZOLMathPoint> corner = ZOLPointOfBody(body);
    // Only neighbours are compared, so a later point may return to an earlier corner. Coincident
    // neighbours would give the polygon no edge to record between them.
    if (!corner || (!corners.empty() && corner->DistanceTo(corners.back()) <= ZOLTolerance::kResolution))
      return nullptr;
    corners.push_back(*corner);
  }
  if (corners.size() < 2) return nullptr;

  return Guarded("segment", [&] {
    JournalRecorder recorder(data.GetJournal(), {.used = points});
    const auto source = [&](int position) { return ShapeOf(*points[position]->GetAllCells(kPointDimension).First()); };
    BRepBuilderAPI_MakePolygon polygon;
    polygon.Add(ToPnt(corners.front()));
    recorder.Generated(source(1), polygon.FirstVertex());
    // `points` counts from 1 and `corners` from 0. The polygon reports its latest vertex and edge,
    // so both are recorded right after the point is added. With three points, the second one
    // generates its own vertex and the edges on either side.
    for (int i = 2; i <= points.Size(); ++i) {
      polygon.Add(ToPnt(corners[i - 1]));
      recorder.Generated(source(i), polygon.LastVertex());
      recorder.Generated(source(i - 1), polygon.Edge());
      recorder.Generated(source(i), polygon.Edge());
    }
    return recorder.Finish(MakeBody(Factory(), polygon.Wire()));
  });
}

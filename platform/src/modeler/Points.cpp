/*
 * Makes bodies for single points and infinite lines, and reads the point back out of a point body.
 * The free functions build at once, while the vertex operator keeps its point and calls the same
 * function when it computes, so both give the same kind of body.
 */
#include "modeler/Points.h"

#include <BRepBuilderAPI_MakeVertex.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

ZOLBody_var ZOLNTXCreateTopPointXYZ(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                    const ZOLMathPoint& point) {
  if (!factory) return nullptr;
  return Guarded("point", [&] {
    return JournalRecorder(data.GetJournal(), {}).Finish(MakeBody(factory, BRepBuilderAPI_MakeVertex(ToPnt(point))));
  });
}

ZOLBody_var ZOLRynUtilitiesBody::GetBodyFromMathPoint(const ZOLGeoFactory_var& factory, const ZOLMathPoint& point) {
  // With no operation data to pass on, a default-constructed one stands in.
  return ZOLNTXCreateTopPointXYZ(factory, ZOLTopData(), point);
}

ZOLBody_var ZOLIQBLTopVertex::Compute() { return ZOLNTXCreateTopPointXYZ(Factory(), Data(), point_); }

ZOLVertex_var ZOLIQBLTopVertex::GetVertex() const {
  // Domains and cells count from 1. Before there is a result the vertex is null.
  return GetResult() ? ZOLVertex_var(GetResult()->GetDomain(1)->GetCell(1)) : nullptr;
}

ZOLVar<ZOLIQBLTopVertex> ZOLQBLCreateTopVertex(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                               const ZOLMathPoint& point) {
  return ZOLCreateOperator<ZOLIQBLTopVertex>({"TopVertex", factory, data}, point);
}

ZOLVar<ZOLIQBLTopVertex> ZOLQBLCreateVertexOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                    const ZOLMathPoint& point) {
  return ZOLCreateOperator<ZOLIQBLTopVertex>({"VertexOperator", factory, data}, point);
}

ZOLBody_var ZOLNTXCreateTopInfiniteLineFromDirection(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                     const ZOLBody_var& point, const ZOLMathDirection& direction) {
  // A null body or one that is no point gives no origin, so the test below covers those cases too.
  const std::optional<ZOLMathPoint> origin = ZOLPointOfBody(point);
  if (!factory || !origin) return nullptr;
  return Guarded("line", [&] {
    // The line is built from a body, so that body is named as used; a point from bare coordinates
    // has none to name.
    return JournalRecorder(data.GetJournal(), {.used = {point}})
        .Finish(MakeInfiniteLine(factory, {*origin, direction}));
  });
}

std::optional<ZOLMathPoint> ZOLPointOfBody(const ZOLBody_var& body) {
  if (!body || body->GetDimension() != kPointDimension) return std::nullopt;
  return ZOLVertex_var(body->GetAllCells(kPointDimension).First())->GetCellPoint();
}

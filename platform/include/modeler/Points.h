// Bodies made from coordinates alone. A journal reports their cells as created from nothing.
#pragma once

#include "modeler/Operator.h"

/// Makes a body of one vertex.
class ZOLIQBLTopVertex final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopVertex(Setting setting, const ZOLMathPoint& point)
      : ZOLIQBLOperatorBase(std::move(setting)), point_(point) {}

  /// None before Run.
  ZOLVertex_var GetVertex() const;

 private:
  ZOLBody_var Compute() override;

  ZOLMathPoint point_;
};

ZOLVar<ZOLIQBLTopVertex> ZOLQBLCreateTopVertex(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                               const ZOLMathPoint& point);
ZOLVar<ZOLIQBLTopVertex> ZOLQBLCreateVertexOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                    const ZOLMathPoint& point);

/// The same in one call.
ZOLBody_var ZOLNTXCreateTopPointXYZ(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                    const ZOLMathPoint& point);

namespace ZOLRynUtilitiesBody {
/// The same without a journal.
ZOLBody_var GetBodyFromMathPoint(const ZOLGeoFactory_var& factory, const ZOLMathPoint& point);
}  // namespace ZOLRynUtilitiesBody

/// The infinite line through a point, from which it is reported created. None when `point` is no body of points.
ZOLBody_var ZOLNTXCreateTopInfiniteLineFromDirection(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                     const ZOLBody_var& point, const ZOLMathDirection& direction);

/// Where the first vertex of a body of points is; none for any other body.
std::optional<ZOLMathPoint> ZOLPointOfBody(const ZOLBody_var& body);

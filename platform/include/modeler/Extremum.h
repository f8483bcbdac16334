// The highest or lowest part of a body along a direction.
#pragma once

#include "modeler/Operator.h"

enum class ZOLMinMax { kMin = 0, kMax = 1 };
enum class ZOLCoordinateAxis { kX = 0, kY = 1, kZ = 2 };

/// Answers, on new cells, the faces that lie wholly at the extreme height, the other edges and ridges that do, and the
/// points that are left. Refuses infinite bodies, and ridges that follow no parameter line of their face.
class ZOLIQBLBodyExtremum final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLBodyExtremum(Setting setting, ZOLBody_var body, ZOLMinMax which, const ZOLMathVector& direction)
      : ZOLIQBLOperatorBase(std::move(setting)),
        body_(std::move(body)),
        outwards_(which == ZOLMinMax::kMax ? direction : -direction) {}

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var body_;
  ZOLMathVector outwards_;
};

ZOLVar<ZOLIQBLBodyExtremum> ZOLQBLCreateDirBodyExtremumCoord(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                             const ZOLBody_var& body, ZOLMinMax which,
                                                             const ZOLMathVector& direction);
ZOLVar<ZOLIQBLBodyExtremum> ZOLQBLCreateBodyExtremumCoord(const ZOLBody_var& body, const ZOLTopData& data,
                                                          ZOLMinMax which, ZOLCoordinateAxis axis);

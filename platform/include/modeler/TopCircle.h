#pragma once

#include "modeler/BasicBodyFactory.h"
#include "modeler/Operator.h"

/// A circle or an arc of a radius about a point, parallel to the support where that is nearest to the point. It becomes
/// the basic body factory's last circle. There is no result when the centre is no point or the support has no normal.
class ZOLIQBLTopCircle final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopCircle(Setting setting, basic::CircleOfRadius circle)
      : ZOLIQBLOperatorBase(std::move(setting)), circle_(std::move(circle)) {}

  /// Equal angles give the whole circle.
  void SetStartAngle(double angle) { Set(circle_.limitation.startAngle, angle); }
  void SetEndAngle(double angle) { Set(circle_.limitation.endAngle, angle); }
  /// Angles count from the direction in which this point lies.
  void SetReferencePoint(const ZOLMathPoint& point) { Set(circle_.reference, point); }

 private:
  ZOLBody_var Compute() override { return ZOLIBasicBodyFactory_var(Factory())->CreateBasicBody(Data(), circle_); }

  basic::CircleOfRadius circle_;
};

ZOLVar<ZOLIQBLTopCircle> ZOLQBLCreateTopCircleCenterRadius(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& center, const ZOLBody_var& support,
                                                           double radius);

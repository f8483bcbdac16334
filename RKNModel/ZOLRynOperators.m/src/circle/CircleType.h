// What the kinds of circle have in common. A kind raises its errors as they are: the generic circle converts them.
#pragma once

#include <optional>

#include "common/BuildRun.h"
#include "modeler/BasicBodyFactory.h"
#include "shape/features/Circle.h"

namespace rkn {

/// The base of the type object of each kind.
class CircleType : public ZOLRynBaseBuild, public ZOLIRKNCircleType {
 public:
  bool ComputeCircle(ZOLBody_var& body, ZOLMathPoint& center, double& radius, ZOLMathVector& axis) final;

 protected:
  struct Circle {
    ZOLBody_var body;
    std::optional<ZOLCircleData> data;  ///< Of the planar circle, also when the body is its projection.
  };

  /// Makes the circle that the feature's options choose, and stores it.
  virtual Circle StoreCircle(BuildRun& run) = 0;
};

/// For a circle through given points: whole, from the first to the last, or the rest.
basic::Limitation LimitationByPoints(const ZOLIRKNCircle& circle);

/// The normal projection of a circle that was only made to be projected; without a support, the circle.
ZOLBody_var ProjectOnSupport(BuildRun& run, const ZOLBody_var& circle, const ZOLBody_var& support);

}  // namespace rkn

// What the kinds of circle have in common. A kind raises its errors as they are: the generic circle converts them.
#pragma once

#include <optional>

#include "common/BuildRun.h"
#include "common/Inputs.h"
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
    bool hasAxis = true;                ///< Otherwise the caller's stays as it is.
  };

  /// Makes the circle that the feature's options choose, and stores it.
  virtual Circle StoreCircle(BuildRun& run) = 0;
};

/// For a circle through given points: whole, from the first to the last, or the rest.
basic::Limitation LimitationByPoints(const ZOLIRKNCircle& circle);

/// For a circle about a centre: whole, or between the feature's angles. It has no ends to be trimmed at, so
/// the other limitations give equal angles.
basic::Limitation LimitationByAngles(const ZOLIRKNCircle& circle);

/// Of a kind whose size is a radius or a diameter; 0 when it is missing.
template <class Inputs>
double RadiusOf(const Inputs& inputs) {
  return inputs.GetDiameterMode() ? StoredValueOr(inputs.GetDiameter(), 0) / 2 : StoredValueOr(inputs.GetRadius(), 0);
}

/// Every stored value but -1 means +1.
inline ZOLOrientation OrientationOf(int stored) { return stored == kNegative ? kNegative : kPositive; }

/// The normal projection of a circle that was only made to be projected; without a support, the circle.
ZOLBody_var ProjectOnSupport(BuildRun& run, const ZOLBody_var& circle, const ZOLBody_var& support);

/// The same for a circle about a centre, which may keep only the nearest of several projections.
ZOLBody_var MakeGeodesic(BuildRun& run, const ZOLBody_var& circle, const ZOLBody_var& support, bool nearestOnly);

}  // namespace rkn

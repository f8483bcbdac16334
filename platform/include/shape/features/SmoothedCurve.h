// The inputs of the features that can smooth the curve that they make.
#pragma once

#include "feature/Feature.h"

enum class ZOLSmoothingType { kUnset = 0, kNone = 1, kTangency = 2, kCurvature = 3 };

class ZOLISmoothedCurve {
 public:
  virtual ZOLSmoothingType GetSmoothingType() const = 0;
  virtual ZOLIWobParm_var GetMaxDeviation() const = 0;
  /// Whether the curve may leave its support for it.
  virtual bool Is3DSmoothing() const = 0;

 protected:
  ~ZOLISmoothedCurve() = default;
};

template <class Struct>
class ZOLSmoothedCurveInputs : public ZOLInputs<Struct>, public ZOLISmoothedCurve {
 public:
  ZOLSmoothingType GetSmoothingType() const override { return this->in_.smoothing; }
  ZOLIWobParm_var GetMaxDeviation() const override { return this->in_.maxDeviation; }
  bool Is3DSmoothing() const override { return this->in_.smoothIn3D; }
};

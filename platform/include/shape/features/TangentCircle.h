// What the inputs of the four kinds of tangent circle have in common.
#pragma once

#include "modeler/Corner.h"
#include "shape/features/Circle.h"

/// Designates one of the candidate circles: the values of its record in the preview, in the same order. They mean what
/// they mean to ZOLIQBLTopCorner. Without a rank only the orientations count.
struct ZOLCircleChoice {
  std::array<int, 3> orientations{1, 1, 1}, sides{1, 1, 1};
  int rank = 0;
  int choice = ZOLIQBLTopCorner::kFree;
};

class ZOLIRKNTangentCircle : public virtual ZOLBaseUnknown {
 public:
  virtual ZOLISpecObject_var GetSupport() const = 0;
  virtual const ZOLCircleChoice& GetStoredChoice() const = 0;

  /// The normal against which the choice was made. It keeps an inferred plane from turning over when the model changes.
  virtual ZOLMathVector GetPlaneNormal() const = 0;
  virtual void SetPlaneNormal(const ZOLMathVector& normal) = 0;
};

template <class Struct>
class ZOLTangentCircleInputs : public ZOLInputs<Struct>, public ZOLIRKNTangentCircle {
 public:
  ZOLISpecObject_var GetSupport() const override { return this->in_.support; }
  const ZOLCircleChoice& GetStoredChoice() const override { return this->in_.solution; }
  ZOLMathVector GetPlaneNormal() const override { return this->in_.planeNormal; }
  void SetPlaneNormal(const ZOLMathVector& normal) override { this->in_.planeNormal = normal; }
};

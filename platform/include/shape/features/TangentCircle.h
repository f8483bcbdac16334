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

  int GetFirstOrientation() const { return Stored().orientations[0]; }
  int GetSecondOrientation() const { return Stored().orientations[1]; }
  int GetThirdOrientation() const { return Stored().orientations[2]; }
  int GetFirstSide() const { return Stored().sides[0]; }
  int GetSecondSide() const { return Stored().sides[1]; }
  int GetThirdSide() const { return Stored().sides[2]; }
  int GetSolutionRank() const { return Stored().rank; }
  int GetSolutionChoice() const { return Stored().choice; }

  /// The normal against which the choice was made. It keeps an inferred plane from turning over when the model changes.
  virtual ZOLMathVector GetPlaneNormal() const = 0;
  virtual void SetPlaneNormal(const ZOLMathVector& normal) = 0;

 private:
  virtual const ZOLCircleChoice& Stored() const = 0;
};

template <class Struct>
class ZOLTangentCircleInputs : public ZOLInputs<Struct>, public ZOLIRKNTangentCircle {
 public:
  ZOLISpecObject_var GetSupport() const override { return this->in_.support; }
  ZOLMathVector GetPlaneNormal() const override { return this->in_.planeNormal; }
  void SetPlaneNormal(const ZOLMathVector& normal) override { this->in_.planeNormal = normal; }

 private:
  const ZOLCircleChoice& Stored() const override { return this->in_.solution; }
};

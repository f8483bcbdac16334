#pragma once

#include "math/Scaling.h"
#include "modeler/Operator.h"

/// Makes the image of a body under an affine transformation, the identity unless one is set. The journal takes each
/// cell to its image. A shell's normals follow the transformation, and a volume stays a volume under a mirror. A
/// singular transformation is refused, and so is an image that one which shrinks leaves below the resolution.
class ZOLIQBLDynTransformation final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLDynTransformation(Setting setting, ZOLBody_var body)
      : ZOLIQBLOperatorBase(std::move(setting)), body_(std::move(body)) {}

  void SetTransformation(const ZOLMathTransformation& transformation) { Set(transformation_, transformation); }
  void SetRotation(double angle, const ZOLMathLine& axis) { Set(transformation_, ZOLMathTransformation(angle, axis)); }
  void SetPointScaling(const ZOLMathPoint& point, double ratio) { Set(transformation_, ZOLMathScaling(point, ratio)); }
  void SetPlaneScaling(const ZOLMathPlane& plane, double ratio) { Set(transformation_, ZOLMathScaling(plane, ratio)); }

  // A modeler may be told to work in place or to share geometry with the operand. This one always copies.
  void SetMode(bool on) { Note(on); }
  void SetSecondMode(bool on) { Note(on); }
  void SetThirdMode(bool on) { Note(on); }

 private:
  ZOLBody_var Compute() override;
  ZOLResultSizes SizesToCheck() const override;

  ZOLBody_var body_;
  ZOLMathTransformation transformation_;
};

ZOLVar<ZOLIQBLDynTransformation> ZOLQBLCreateDynTransformation(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLBody_var& body);

// The curves on a shell where its normal n makes a given angle with the direction d in which it is lit or seen.
//
// Hidden curves count like visible ones. A face that has the angle everywhere gives no curve of its own, and a loop
// smaller than about a hundredth of its face may be missed. Without any curve there is no result. Infinite planes are
// refused.
#pragma once

#include <variant>

#include "modeler/Operator.h"

/// One direction for all points, or the eye from which each is seen.
using ZOLSight = std::variant<ZOLMathVector, ZOLMathPoint>;

/// Where n . d = -cos(angle).
class ZOLIQBLTopReflectLine final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopReflectLine(Setting setting, ZOLBody_var support, const ZOLSight& sight, double angle)
      : ZOLIQBLOperatorBase(std::move(setting)), support_(std::move(support)), sight_(sight), angle_(angle) {}

  /// Picks the newer of a modeler's algorithms. This one has only one.
  void SetOption() { Note(true); }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var support_;
  ZOLSight sight_;
  double angle_;
};

ZOLVar<ZOLIQBLTopReflectLine> ZOLQBLCreateTopReflectLine(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLBody_var& support, const ZOLMathVector& direction,
                                                         double angle);
/// None when `eye` has no vertex.
ZOLVar<ZOLIQBLTopReflectLine> ZOLQBLCreateTopReflectLine(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLBody_var& support, const ZOLBody_var& eye,
                                                         double angle);

/// Where n . d = 0, and the sharp edges between a face that is turned to the viewer and one that is not.
///
/// The mode keeps all of these, or only what is visible: where nothing of the element lies between the curve and the
/// viewer; or only the outline, where the line of sight meets the element nowhere else, so that the curves bound the
/// element's shadow. A flat reference keeps only what lies on one side of it: the side of its normal for the
/// orientation +1, the other for -1; what it cuts away still hides. When it faces the viewer squarely it also gives the
/// direction: its normal, or the opposite one. Other modes are refused, and so is a reference that is not flat: its
/// caller tells whether it faces the viewer from its normal taken at no point, which only a flat reference has. A piece
/// shorter than about a sixtieth of its curve may be kept or left out with its neighbours.
class ZOLIQBLTopSilhouette final : public ZOLIQBLOperatorBase {
 public:
  /// How the normal of the reference lies to the direction of view.
  enum class Alignment { kOpposite = -1, kOblique = 0, kAlong = 1 };
  enum Mode { kEveryCurve = 0, kVisible = 1, kOutline = 2 };

  ZOLIQBLTopSilhouette(Setting setting, ZOLBody_var element)
      : ZOLIQBLOperatorBase(std::move(setting)), element_(std::move(element)) {}

  void SetDirection(const ZOLMathVector& direction) { Set(sight_, direction); }
  void SetEyePoint(const ZOLMathPoint& eye) { Set(sight_, eye); }
  /// Along or opposite, the normal of the reference takes the place of a direction.
  void SetReference(const ZOLBody_var& reference, ZOLOrientation orientation, Alignment alignment) {
    reference_ = reference;
    Check(orientation);
    orientation_ = orientation;
    Set(alignment_, alignment);
  }
  void SetMode(int mode) { Set(mode_, mode); }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var element_, reference_;
  ZOLOrientation orientation_ = kPositive;
  Alignment alignment_ = Alignment::kOblique;
  ZOLSight sight_;
  int mode_ = kEveryCurve;
};

ZOLVar<ZOLIQBLTopSilhouette> ZOLQBLCreateTopSilhouette(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                       const ZOLBody_var& element);

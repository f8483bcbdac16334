#pragma once

#include <array>
#include <optional>

#include "modeler/Operator.h"

/// The order of a blend's contact with a support.
enum class ZOLBlendContinuity { kPoint = 0, kTangency = 1, kCurvature = 2 };

/// Which points of the two curves are joined.
enum class ZOLTopBlendType {
  kRatio = 0,
  kTangency = 1,   ///< Corners to corners.
  kCurvature = 2,  ///< The same, and jumps of curvature.
  kVertices = 3,
  kSpine = 4,        ///< Those in one plane normal to the reference element.
  kDevelopable = 5,  ///< Those whose tangents are in one plane.
  kAvoidTwist = 6,   ///< By ratio, but the operator chooses how the second curve runs and where it starts.
};

/// The surface between two curves: ruled, or of the lowest degree across that meets their supports as asked. Its normal
/// is (along the curves) x (from the first to the second). Sides and extremities count from 1.
///
/// It refuses the types kSpine and kDevelopable unless joining the curves by ratio satisfies them.
class ZOLIQBLTopBlend final : public ZOLIQBLOperatorBase {
 public:
  /// Whether a border of the blend continues the edge of the support that ends where the curve does.
  enum class Border { kFollowsSupport = 1, kFree = 2 };
  /// At an extremity of a developable blend: whether the ends of both curves are joined, or which curve's end counts.
  enum class Extremity { kBoth, kOfFirst, kOfSecond };

  struct Side {
    ZOLBody_var curve, support;
    ZOLOrientation curveOrientation = kPositive, supportOrientation = kPositive;
    ZOLBlendContinuity continuity = ZOLBlendContinuity::kPoint;
    std::array<Border, 2> borders{Border::kFree, Border::kFree};
    ZOLLaw_var tension{};
  };

  ZOLIQBLTopBlend(Setting setting, const Side& first, const Side& second)
      : ZOLIQBLOperatorBase(std::move(setting)), sides_{first, second} {}

  void SetCurveOrientation(int side, ZOLOrientation orientation) { Set(sides_[side].curveOrientation, orientation); }
  /// The side of the curve whose part of the support the blend continues, in the terms of a split. On a border of the
  /// support there is no choice.
  void SetSupportOrientation(int side, ZOLOrientation orientation) {
    Set(sides_[side].supportOrientation, orientation);
  }
  void SetContinuity(int side, ZOLBlendContinuity continuity) { Set(sides_[side].continuity, continuity); }
  void SetBorderCondition(int side, int extremity, Border border) {
    Set(sides_[side].borders.at(extremity - 1), border);
  }
  /// The rulings that this modeler accepts end at the ends of both curves, which meets every such condition.
  void SetBorderCondition(int /*extremity*/, Extremity condition) { Note(condition); }
  /// The speed at which the blend leaves the curve, in chords, by the ratio along it. Without a law it is 1.
  void SetTensionLaw(int side, const ZOLLaw_var& law) { Set(sides_[side].tension, law); }

  void SetBlendType(ZOLTopBlendType type) { Set(type_, type); }
  void SetReferenceElement(const ZOLBody_var& spine) { Set(spine_, spine); }
  /// Segments from a point of the first curve to one of the second.
  void SetCouplings(const ZOLListPtrZOLBody& curves) { Set(couplings_, curves); }

  /// How far a curve may be from its support. Without it the resolution holds.
  void SetLayDownTolerance(double distance) { Set(layDownTolerance_, distance); }
  /// Kinks up to this angle, in radians, are no corners.
  void SetSmoothingAngle(double angle) { Set(cornerAngle_, angle); }
  // This modeler keeps to the curves, so it needs neither leave to smooth them nor a distance by which to do so.
  void SetSmoothingMode(bool on) { Note(on); }
  void SetDeviation(std::optional<double> distance) { Note(distance.value_or(0)); }
  /// Asks for the newer of a modeler's two algorithms. This one has only one.
  void SetInternalOption(bool on) { Note(on); }

 private:
  ZOLBody_var Compute() override;

  ZOLList<Side> sides_;
  ZOLTopBlendType type_ = ZOLTopBlendType::kRatio;
  ZOLBody_var spine_;
  ZOLListPtrZOLBody couplings_;
  std::optional<double> layDownTolerance_;
  double cornerAngle_ = ZOLTolerance::kAngularResolution;
};

/// The supports may be absent.
ZOLVar<ZOLIQBLTopBlend> ZOLQBLCreateTopBlend(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const std::array<ZOLBody_var, 2>& curves,
                                             const std::array<ZOLBody_var, 2>& supports);

// Helices keep the true position within 1e-7, and the tangent and curvature within 1e-7 relative, except on a profile
// that meets the axis or with a pitch that starts at 0. Spirals are fitted to well within the resolution. More than
// about a thousand turns cannot be fitted.
#pragma once

#include "modeler/Law.h"
#include "modeler/Operator.h"

/// Angles and heights count from the start point, also when the curve begins at a later angle.
struct ZOLHelixDefinition {
  ZOLBody_var startPoint;
  ZOLBody_var axis;                        ///< A straight curve.
  ZOLOrientation direction = kPositive;    ///< Of climbing along the axis.
  ZOLOrientation orientation = kPositive;  ///< Positive is right-handed.
  double startAngle = 0, endAngle = 0;
  double pitch = 0;
};

/// Refuses a start point on the axis, and a taper that would cross the axis.
class ZOLIQBLTopHelixOperator final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopHelixOperator(Setting setting, ZOLHelixDefinition definition)
      : ZOLIQBLOperatorBase(std::move(setting)), definition_(std::move(definition)) {}

  void SetTaperAngle(double angle) { Set(taperAngle_, angle); }
  /// Positive is outwards.
  void SetTaperDirection(ZOLOrientation direction) { Set(taperDirection_, direction); }
  /// At each height the radius is the profile's distance from the axis. The profile must pass through the start point
  /// and climb from there to the full height. The helix has an edge for each of its edges.
  void SetProfile(const ZOLBody_var& profile) { Set(profile_, profile); }
  /// Takes angles to heights, in place of the pitch.
  void SetHeightLaw(const ZOLLaw_var& law) { Set(heightLaw_, law); }

 private:
  ZOLBody_var Compute() override;

  ZOLHelixDefinition definition_;
  double taperAngle_ = 0;
  ZOLOrientation taperDirection_ = kPositive;
  ZOLBody_var profile_;
  ZOLLaw_var heightLaw_;
};

ZOLVar<ZOLIQBLTopHelixOperator> ZOLQBLCreateTopHelixOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                             const ZOLHelixDefinition& definition);

/// The centre and the reference vector, which leads to the start, are projected on the plane of the support.
struct ZOLSpiralStart {
  ZOLBody_var center, support;
  ZOLMathVector reference;
  double radius = 0;
  bool clockwise = false;
};

/// The radius changes evenly with the angle, and may be 0 but not negative. It needs one of the three setters.
class ZOLIQBLTopSpiralOperator final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopSpiralOperator(Setting setting, ZOLSpiralStart start)
      : ZOLIQBLOperatorBase(std::move(setting)), start_(std::move(start)) {}

  void SetAngleAndEndRadius(double angle, double radius) { Set(end_, End{angle, radius}); }
  void SetAngleAndPitch(double angle, double pitch) { Set(end_, End{angle, start_.radius + pitch * angle / ZOL2PI}); }
  /// The end radius alone says whether it winds in or out.
  void SetEndRadiusAndPitch(double radius, double pitch) {
    Set(end_, End{ZOL2PI * std::abs((radius - start_.radius) / pitch), radius});
  }

 private:
  struct End {
    double angle, radius;
  };

  ZOLBody_var Compute() override;

  ZOLSpiralStart start_;
  End end_{0, 0};
};

ZOLVar<ZOLIQBLTopSpiralOperator> ZOLQBLCreateTopSpiralOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLSpiralStart& start);

// Curves that lead from a point to a point, and their joining to the curves on which those points lie.
//
// Points are bodies, of which the first vertex counts. Two points that coincide are refused, and so is a trim at a
// point that is off its curve. A trim cuts the wire nearest to the point, and leaves the curve's other wires as they
// are.
#pragma once

#include <array>

#include "modeler/Operator.h"

enum class ZOLConnectContinuity { kPoint = 0, kTangency = 1, kCurvature = 2 };

/// A point, and the curve that it lies on.
struct ZOLCurveLimit {
  ZOLBody_var curve{}, point{};
};

/// What a spline must meet at one of its ends.
struct ZOLSplineEnd {
  enum Constraint { kPoint = 0, kTangentDirection = 1, kTangentVector = 2, kTangentAndCurvature = 6 };

  ZOLBody_var point{};
  Constraint constraint = kPoint;
  ZOLMathVector tangent{};    ///< As the spline runs. Times the distance between the ends, it is the derivative.
  ZOLMathVector curvature{};  ///< Towards the centre, and as long as 1 / radius.
};

/// The polynomial curve of least degree that meets both ends.
class ZOLIQBLTopSplineOperator final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopSplineOperator(Setting setting, std::array<ZOLSplineEnd, 2> ends)
      : ZOLIQBLOperatorBase(std::move(setting)), ends_(std::move(ends)) {}

 private:
  ZOLBody_var Compute() override;

  std::array<ZOLSplineEnd, 2> ends_;
};

ZOLVar<ZOLIQBLTopSplineOperator> ZOLQBLCreateTopStableSplineOperator(const ZOLGeoFactory_var& factory,
                                                                     const ZOLTopData& data,
                                                                     const std::array<ZOLSplineEnd, 2>& ends);

/// Joins to the start and to the end of a wire the parts of two curves that continue it; either may be left out. The
/// result runs like the first curve, and without one like the wire.
ZOLBody_var ZOLQBLDoSmoothTgts(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& wire,
                               const ZOLBody_var& first, const ZOLBody_var& second);

/// The same spline, with its ends read from two curves. Each curve, as it is oriented, leads into the spline, and a
/// trim keeps what comes before its point. The ends are numbered 1 and 2.
class ZOLIQBLTopologicalBlendCurve final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopologicalBlendCurve(Setting setting, const ZOLCurveLimit& first, const ZOLCurveLimit& second)
      : ZOLIQBLOperatorBase(std::move(setting)), ends_{{first}, {second}} {}

  void SetOrientation(int end, ZOLOrientation orientation) { Set(ends_[end].orientation, orientation); }
  void SetContinuity(int end, ZOLConnectContinuity continuity) { Set(ends_[end].continuity, continuity); }
  /// 0 stands for 1.
  void SetTension(int end, double tension) { Set(ends_[end].tension, tension); }
  /// This modeler gives it no meaning.
  void SetEndFactor(int /*end*/, double factor) { Note(factor); }
  void SetTrim(int end, bool trim) { Set(ends_[end].trim, trim); }

 private:
  struct End {
    ZOLCurveLimit limit;
    ZOLOrientation orientation = kPositive;
    ZOLConnectContinuity continuity = ZOLConnectContinuity::kTangency;
    double tension = 1;
    bool trim = false;
  };

  ZOLBody_var Compute() override;
  /// `sense` is positive where the spline starts.
  static ZOLSplineEnd ConditionAt(const End& end, ZOLOrientation sense);

  ZOLList<End> ends_;
};

ZOLVar<ZOLIQBLTopologicalBlendCurve> ZOLQBLCreateTopologicalBlendCurve(const ZOLGeoFactory_var& factory,
                                                                       const ZOLTopData& data,
                                                                       const ZOLCurveLimit& first,
                                                                       const ZOLCurveLimit& second);

/// An open wire, scaled and turned as little as need be to lead from one limit to the other. Of a limit with several
/// vertices, the one nearest to that end of the wire counts.
class ZOLIQBLTopSimilarCurve final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopSimilarCurve(Setting setting, ZOLBody_var base)
      : ZOLIQBLOperatorBase(std::move(setting)), base_(std::move(base)) {}

  void SetFirstLimit(const ZOLCurveLimit& limit) { Set(first_, limit); }
  void SetSecondLimit(const ZOLCurveLimit& limit) { Set(second_, limit); }
  /// Joins to it the parts of the limits' curves that continue it best.
  void SetTrim(bool trim) { Set(trim_, trim); }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var base_;
  ZOLCurveLimit first_, second_;
  bool trim_ = false;
};

ZOLVar<ZOLIQBLTopSimilarCurve> ZOLQBLCreateTopSimilarCurve(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& base);

#pragma once

#include <optional>
#include <vector>

#include "modeler/Operator.h"

/// An exact arc of a conic from one point to another, in the plane of a flat support, on which its points and tangents
/// are projected. Refuses a curved support, and conditions that no single arc meets.
///
/// One of the setters gives the three further conditions. It answers false for a tangent that is zero, a parameter that
/// is not between 0 and 1, or an unknown point index.
///
/// Passing points decide which way round the arc goes, whatever the sense of the tangents. The parameter is the share
/// of the way from the middle of the chord to the tangents' intersection at which the conic passes; 0.5 makes a
/// parabola. With it, a start tangent that points away from that intersection asks for the long way round the ellipse.
class ZOLIQBLTopPConicOperator final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopPConicOperator(Setting setting, ZOLBody_var support, ZOLBody_var start, ZOLBody_var end)
      : ZOLIQBLOperatorBase(std::move(setting)),
        support_(std::move(support)),
        start_(std::move(start)),
        end_(std::move(end)) {}

  bool SetTangentsAndPoint(const ZOLMathVector& atStart, const ZOLMathVector& atEnd, const ZOLBody_var& point);
  bool SetTangentsAndParameter(const ZOLMathVector& atStart, const ZOLMathVector& atEnd, double parameter);
  bool SetTangentIntersectionAndPoint(const ZOLBody_var& intersection, const ZOLBody_var& point);
  bool SetTangentIntersectionAndParameter(const ZOLBody_var& intersection, double parameter);
  bool SetThreePoints(const ZOLBody_var& first, const ZOLBody_var& second, const ZOLBody_var& third);
  /// `index` counts the four points, from 1 at the start to 4 at the end.
  bool SetTwoPointsAndTangent(const ZOLBody_var& first, const ZOLBody_var& second, const ZOLMathVector& tangent,
                              int index);

  /// This modeler gives it no meaning.
  void SetOperatorOption(int option) { Note(option); }

  struct Tangent {
    ZOLBody_var point;
    ZOLMathVector direction;
  };
  struct Conditions {
    ZOLListPtrZOLBody points{};
    std::vector<Tangent> tangents{};
    ZOLBody_var intersection{};
    std::optional<double> parameter{};
  };

 private:
  bool Accept(Conditions conditions);
  ZOLBody_var Compute() override;

  ZOLBody_var support_, start_, end_;
  std::optional<Conditions> conditions_;
};

ZOLVar<ZOLIQBLTopPConicOperator> ZOLQBLCreateTopPConicOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLBody_var& support, const ZOLBody_var& start,
                                                               const ZOLBody_var& end);

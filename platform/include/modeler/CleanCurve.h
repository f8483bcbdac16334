#pragma once

#include <optional>
#include <unordered_map>

#include "modeler/Operator.h"
#include "modeler/Smoothing.h"

/// Removes the gaps, kinks and jumps of curvature at the vertices of wires, as far as the thresholds ask and the
/// maximum deviation allows; the others stay as they are. Only the neighbourhood of such a vertex moves, and the edges
/// on both sides of it become one. Where a gap can go but its kink cannot, both curves are bent to meet in a corner.
///
/// There is no result for a body that is no curve. A wire that branches is refused.
class ZOLIQBLTopCleanCrvOperator final : public ZOLIQBLOperatorBase {
 public:
  /// A curvature threshold that is no higher takes in every jump, also one from a straight line.
  static constexpr double kAnyCurvatureJump = 0.01;
  static constexpr double kAnyKink = 180;

  /// What became of a vertex.
  struct VertexImage {
    enum Status { kUnknown = -1, kRemoved = 0, kSmooth = 1, kDiscontinuous = 2 };
    Status status = kUnknown;
    ZOLCell_var cell{};  ///< Its vertex in the result, if it has one.
  };

  struct Deviation {
    double value = 0;
    ZOLMathPoint before{}, after{};
  };

  ZOLIQBLTopCleanCrvOperator(Setting setting, ZOLBody_var curve)
      : ZOLIQBLOperatorBase(std::move(setting)), curve_(std::move(curve)) {}

  /// The widest gap to close; those within the resolution always are.
  void SetPositionThreshold(double gap) { Set(rules_.gap, gap); }
  /// The sharpest kink to remove.
  void SetTangencyThreshold(double degrees) { Set(rules_.kink, degrees); }
  /// The lowest ratio of curvatures to even out, where 1 stands for no jump. It counts at the order of curvature only.
  void SetCurvatureThreshold(double ratio) { Set(rules_.curvatureRatio, ratio); }
  void SetContinuityOrder(ZOLContinuityOrder order) { Set(rules_.order, order); }
  ZOLContinuityOrder GetContinuityOrder() const { return rules_.order; }

  void SetMaximumDeviation(double deviation) { Set(rules_.deviation, deviation); }
  /// A vertex stays rather than be rounded over less than this length to each side.
  void SetLengthOption(double length) { Set(rules_.leastReach, length); }
  /// Vertices that stay as they are, and edges whose vertices do.
  void SetKeptCells(const ZOLListPtrZOLCell& cells) { Set(kept_, cells); }
  /// A shell that the curve lies on, and that the result is not to leave.
  void SetSupport(const ZOLBody_var& support) { Set(support_, support); }
  /// Whether edges also become one where they met smoothly already.
  void SetOperatorOption(bool simplify) { Set(rules_.simplifies, simplify); }
  /// Lets that take away the vertex at which a closed wire starts too.
  void SetClosedWireMode() { Set(rules_.simplifiesClosure, true); }

  // The ends of a wire never move, turn or change their curvature, which meets every condition on them.
  void SetStartCondition(int condition) { Note(condition); }
  void SetEndCondition(int condition) { Note(condition); }

  // These choose between the algorithms of a modeler that has several.
  void SetDeviationMode(bool isDefault) { Note(isDefault); }
  void SetFirstOption(bool on) { Note(on); }
  void SetSupportOption(bool on) { Note(on); }
  void SetCurvatureOption(bool on) { Note(on); }
  void SetAdditionalOption(bool on) { Note(on); }

  VertexImage GetVertexImage(const ZOLCell_var& vertex) const;
  double GetMaxDeviation() const { return deviation_ ? deviation_->value : 0; }
  /// Where the curve has moved most; none when it has not moved.
  const std::optional<Deviation>& GetDeviationPoints() const { return deviation_; }

  struct Rules {
    double gap = 0, kink = 0, curvatureRatio = 1;
    ZOLContinuityOrder order = ZOLContinuityOrder::kTangency;
    double deviation = ZOLTolerance::kResolution, leastReach = ZOLTolerance::kResolution;
    bool simplifies = false, simplifiesClosure = false;
  };

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var curve_, support_;
  ZOLListPtrZOLCell kept_;
  Rules rules_;
  std::unordered_map<ZOLCell_var, VertexImage> images_;
  std::optional<Deviation> deviation_;
};

ZOLVar<ZOLIQBLTopCleanCrvOperator> ZOLQBLCreateTopCleanCrvOperator(const ZOLGeoFactory_var& factory,
                                                                   const ZOLTopData& data, const ZOLBody_var& curve);

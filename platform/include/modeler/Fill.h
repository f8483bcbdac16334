// Filling a loop of curves with a surface.
#pragma once

#include <unordered_map>
#include <vector>

#include "modeler/Operator.h"
#include "modeler/Smoothing.h"

/// The generations of a host's algorithm. This modeler has one.
enum class ZOLTopologicalFillType { kFirst = 0, kSecond = 2, kThird = 6 };

struct ZOLFillBorder {
  ZOLBody_var wire;
  ZOLBody_var support{};
  ZOLContinuityOrder continuity = ZOLContinuityOrder::kPosition;  ///< Counts only with a support.
};
/// Wires that follow each other, whichever way each runs.
using ZOLFillLoop = std::vector<ZOLFillBorder>;

struct ZOLFillDeviation {
  double distance = 0;
  ZOLMathPoint point;
};

/// The face inside the first loop, with the other loops as holes. It is an exact plane where loops, constraints and
/// supports allow; otherwise it is fitted, and its deviation measured. The first wire runs counter-clockwise about it.
///
/// The two sides of a gap are pulled half-way, which counts as deviation. It refuses a fill without a loop, a gap of
/// more than 0.2 and twice the maximum deviation, and tangency along an edge that is not on one face of its support.
/// A border given again, the same wire on the same support, is taken once, with the strongest continuity asked of it;
/// a loop or a constraint given again adds nothing.
class ZOLIQBLTopologicalAutomaticFill final : public ZOLIQBLOperatorBase {
 public:
  /// What Run answers for a result that is less smooth than was asked.
  enum Status { kCurvatureIncompatible = -4, kCurvatureNotKept = -3, kTangencyNotKept = -10 };

  ZOLIQBLTopologicalAutomaticFill(Setting setting, ZOLFillLoop boundary, ZOLTopologicalFillType type)
      : ZOLIQBLOperatorBase(std::move(setting)), boundary_(std::move(boundary)) {
    Note(type, "SetFillType");
  }

  /// Of the border at that position of the boundary, from 1.
  void SetContinuity(std::size_t position, ZOLContinuityOrder order) {
    Set(boundary_.at(position - 1).continuity, order);
  }
  void AddBoundary(ZOLFillLoop loop) { additional_.push_back(std::move(loop)); }
  void SetConstraintCell(const ZOLCell_var& vertex) { Set(vertex_, vertex); }
  void SetConstraintPoints(const ZOLListPtrZOLBody& points) { Set(points_, points); }
  void SetConstraintCurves(const ZOLListPtrZOLBody& curves) { Set(curves_, curves); }
  /// How far a wire may be from the support that the surface is to be tangent to.
  void SetTolerance(double tolerance) { Set(tolerance_, tolerance); }
  void SetMaxDeviation(double deviation) { Set(allowedDeviation_, deviation); }

  // Variants of a host's algorithm.
  void EnableLevel1Option() { Note(true); }
  void EnableLevel5Option() { Note(true); }
  void EnableMode2() { Note(true); }

  /// From the loops and from the constraints.
  double GetMaxDeviation() const { return maxDeviation_; }
  /// Zero for an edge that it was not given.
  ZOLFillDeviation GetMaxDeviationOnEdge(const ZOLCell_var& edge) const;

 private:
  ZOLBody_var Compute() override;

  ZOLFillLoop boundary_;
  std::vector<ZOLFillLoop> additional_;
  ZOLCell_var vertex_;
  ZOLListPtrZOLBody points_, curves_;
  double tolerance_ = ZOLTolerance::kResolution, allowedDeviation_ = 0, maxDeviation_ = 0;
  std::unordered_map<ZOLCell_var, ZOLFillDeviation> deviations_;
};

/// The boundary may be empty.
ZOLVar<ZOLIQBLTopologicalAutomaticFill> ZOLQBLCreateTopologicalAutomaticFill(const ZOLGeoFactory_var& factory,
                                                                             const ZOLTopData& data,
                                                                             const ZOLFillLoop& boundary,
                                                                             ZOLTopologicalFillType type);

/// Cuts each wire of a loop back to the shortest stretch between its two neighbours, and never extends one. A wire is
/// handed back itself when it needs no cut, is in several pieces, or is more than about 0.1 from a neighbour; a wire
/// given again is not its own neighbour, and between the same neighbours it is handed back as the same body.
///
/// It takes no supports: it cuts where the wires come nearest each other in space, which a support cannot move, and it
/// extends nothing. A support could change only a relimitation that extended a wire along it to meet its neighbour.
/// Whether the wires lie on their supports when they are cut is for the caller, which lays them down before or after.
class ZOLStRelimitWiresOperator final : public ZOLIQBLOperatorBase {
 public:
  ZOLStRelimitWiresOperator(Setting setting, ZOLListPtrZOLBody wires)
      : ZOLIQBLOperatorBase(std::move(setting)), wires_(std::move(wires)) {}

  /// In the order of the wires. There is no other result.
  const ZOLListPtrZOLBody& GetRelimitedWires() const { return relimited_; }

 private:
  ZOLBody_var Compute() override;

  ZOLListPtrZOLBody wires_, relimited_;
};

ZOLVar<ZOLStRelimitWiresOperator> ZOLQBLCreateRelimitWires(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLListPtrZOLBody& wires);

#pragma once

#include "modeler/Operator.h"

/// Joins bodies: wires end to end and shells border to border, wherever they are within the merging distance. Gaps are
/// bridged by tolerances, so nothing moves. Branches are allowed. Surface operands that fit within the distance are
/// joined as any other, unless they and the operands within the distance of them make more pairs than the sewing can
/// try in time (a thousand): then the join is refused at once, naming the one with the most. Each domain of the result
/// runs, or faces, like the first operand in it. Points and lumps are taken over as they are, and empty bodies are
/// accepted.
///
/// It raises a ZOLTopOpInError with one of the ids below, whose diagnosis is located on cells of the operands.
class ZOLIQBLHybAssemble final : public ZOLIQBLOperatorBase {
 public:
  enum ErrorId {
    kTooSharpId = 6616,        ///< A new joint is sharper than the threshold.
    kOverlapId = 7555,         ///< Cells of two operands lie on one another.
    kNotOrientableId = 7558,   ///< The shell would have one side only.
    kWithinDistanceId = 7561,  ///< Too many operands near one that fits within the merging distance.
  };

  ZOLIQBLHybAssemble(Setting setting, ZOLListPtrZOLBody bodies)
      : ZOLIQBLOperatorBase(std::move(setting)), bodies_(std::move(bodies)) {}

  /// The resolution unless a greater one is set.
  void SetMergingDistance(double distance) { Set(distance_, distance); }
  /// Whether to simplify the result as ZOLIQBLTopSimplify does.
  void SetSimplify(bool simplify) { Set(simplify_, simplify); }
  /// Whether a cell that lies on one of an earlier operand is left out instead of being refused.
  void SetSuppressMode(bool suppress) { Set(suppress_, suppress); }
  /// Whether to refuse new joints that are sharper than the threshold, in degrees.
  void SetThresholdMode(bool on) { Set(hasThreshold_, on); }
  void SetThresholdValue(double degrees) { Set(threshold_, degrees); }

  // Hints on which joints count as smooth, and on how to group cells. This modeler measures the one and has one way
  // of doing the other.
  void SetAngularTolerance(double radians) { Note(radians); }
  void SetAssembleMode(int mode) { Note(mode); }

  /// A new body on the cells that were left out; none when there are none.
  ZOLBody_var GetSuppressedBody() const;

 private:
  ZOLBody_var Compute() override;

  ZOLListPtrZOLBody bodies_;
  double distance_ = 0, threshold_ = 0;
  bool simplify_ = false, suppress_ = false, hasThreshold_ = false;
  ZOLOrientedCells suppressed_;
};

/// None for an empty list, or one with a body missing.
ZOLVar<ZOLIQBLHybAssemble> ZOLQBLCreateTopAssemble(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                   const ZOLListPtrZOLBody& bodies);
/// A host may have a second algorithm for shells. Here it is the same.
ZOLVar<ZOLIQBLHybAssemble> ZOLQBLCreateNewTopAssemble(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                      const ZOLListPtrZOLBody& bodies);

/// Raises the join's refusal of cells that lie on one another when edges or faces, as the dimension says, of two of the
/// bodies do, within the resolution. A cell that several bodies share is one cell.
void ZOLRefuseOverlaps(const ZOLGeoFactory_var& factory, const ZOLListPtrZOLBody& bodies, ZOLDimension dimension);

/// Merges neighbouring faces on one surface, and neighbouring edges on one curve.
class ZOLIQBLTopSimplify final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopSimplify(Setting setting, ZOLBody_var body)
      : ZOLIQBLOperatorBase(std::move(setting)), body_(std::move(body)) {}

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var body_;
};

ZOLVar<ZOLIQBLTopSimplify> ZOLQBLCreateTopSimplify(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                   const ZOLBody_var& body);

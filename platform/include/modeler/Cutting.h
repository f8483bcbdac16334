// What splits and trims have in common.
//
// An operand falls into pieces where the other one meets it, and each piece lies on a side:
//   - of a cutting surface, plus is the side of its normal;
//   - of a wire that lies on a surface, plus is the side of normal x tangent;
//   - along a wire that is cut by points or wires, plus is after the cut. Further cuts alternate, so that with two
//     cuts plus is the stretch between them. A cut at the very start counts.
// Pieces without a side (those that lie on the cutter, and domains that a point or a wire does not meet) stay with
// whatever is kept.
#pragma once

#include "modeler/Operator.h"

/// The side to keep of the first and of the second operand. A split reads the first.
enum class ZOLHybSelectionMode {
  kPlusPlus = 1,
  kMinusPlus = 2,
  kPlusMinus = 3,
  kMinusMinus = 4,
  kPlus = kPlusPlus,
  kMinus = kMinusMinus,
};

constexpr ZOLHybSelectionMode ZOLSelectionModeOf(ZOLOrientation first, ZOLOrientation second) {
  using enum ZOLHybSelectionMode;
  if (first == kPositive) return second == kPositive ? kPlusPlus : kPlusMinus;
  return second == kPositive ? kMinusPlus : kMinusMinus;
}

/// What happens to a cut that ends inside a shell and leaves it in one piece.
enum class ZOLHybExtrapolationMode {
  kNone = 0,
  kTangent = 1,  ///< It goes straight on to the border of its face. Crossing further faces is not supported.
};

/// The ids of the ZOLTopOpInError of a cut that cannot be made.
enum ZOLCutErrorId : int {
  kCutterMissesId = 7550,
  kCutterDoesNotSeparateId = 7560,
};

/// Chooses pieces by cells, which may be of any body and are matched by position: a cell stands for the pieces that it
/// overlaps, else for the nearest. An operand keeps the pieces to keep, or all when none of them is its own, less those
/// to remove.
struct ZOLKeepRemoveCells {
  ZOLListPtrZOLCell keep{}, remove{};

  bool IsEmpty() const { return keep.IsEmpty() && remove.IsEmpty(); }
};

class ZOLIQBLHybCut : public ZOLIQBLOperatorBase {
 public:
  struct Operands {
    ZOLBody_var first, second;
    std::optional<ZOLHybSelectionMode> sides{};  ///< None: SetKeepRemoveCells chooses.
    ZOLBody_var support{};                       ///< On which two wires lie.
    ZOLHybExtrapolationMode extrapolation = ZOLHybExtrapolationMode::kNone;
    double tolerance = ZOLTolerance::kResolution;  ///< Operands nearer than this meet.
  };

  ZOLIQBLHybCut(Setting setting, Operands operands)
      : ZOLIQBLOperatorBase(std::move(setting)), operands_(std::move(operands)) {}

  void SetKeepRemoveCells(const ZOLListPtrZOLCell& keep, const ZOLListPtrZOLCell& remove) {
    Set(cells_, ZOLKeepRemoveCells{keep, remove});
  }
  /// The error of a cut that cannot be made then locates the second operand, in the context of the first.
  void SetDiagnosisMode(bool on) { Set(isDiagnosed_, on); }

  // Hints for modelers that match cells by identity, or that intersect faster on a support.
  void SetKeepRemoveMode(bool on) { Note(on); }
  void SetSupportOption(bool on) { Note(on); }

 protected:
  [[noreturn]] void Refuse(ZOLCutErrorId id) const;
  /// The sides of a wire on a support are those of the support's faces across it: a support must be a surface.
  void CheckSupport() const;

  Operands operands_;
  ZOLKeepRemoveCells cells_;

 private:
  bool isDiagnosed_ = false;
};

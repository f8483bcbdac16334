#pragma once

#include <vector>

#include "feature/Inputs.h"
#include "modeler/Configuration.h"

class ZOLIRKNSplit;

extern const ZOLSoftwareModification ModifRKNSplit;

enum class ZOLSplitExtrapolation { kNone = 0, kTangent = 1, kNatural = 2 };

namespace model {

/// A cutter of a split, with the side that it keeps.
struct SplitCutter {
  Feature element{};
  /// 1 keeps the minus side of a wire, such as its start, and the plus side of a surface or a volume.
  int orientation = 1;
  Feature intersection{};  ///< A companion: no input, but updated with the split and told of its failure.

  auto Fields() { return std::tie(element); }
};

/// Cuts a wire, a surface or a volume by each cutter in turn. Refuses a point as the cutter of a surface or a volume,
/// an unbounded plane without a closed curve, extending a cut that stops short over further faces, choosing before or
/// after along a branched curve, and a cut that would leave invalid pieces. A cutter that does not meet the element, or
/// enters it without separating it, is refused too; one that only touches an end or a border keeps the whole or
/// nothing.
struct Split {
  using Interface = ZOLIRKNSplit;
  static constexpr ZOLLateType kLateType{"RKNSplit"};

  Feature element{};
  std::vector<SplitCutter> cutters{};
  Feature support{};          ///< On which a wire is cut by wires.
  Features keep{}, remove{};  ///< Choose the pieces, in place of the orientations.
  ZOLSplitExtrapolation extrapolation = ZOLSplitExtrapolation::kTangent;
  bool staysVolume = false;  ///< Else a volume is cut as its skin.
  bool keepIfNoIntersection = false;
  bool newSplit = false;
  Feature otherSide{};  ///< A companion too.

  auto Fields() { return std::tie(element, cutters, support, keep, remove); }
};

}  // namespace model

/// Cutting elements count from 1.
class ZOLIRKNSplit : public ZOLInputs<model::Split> {
 public:
  ZOLISpecObject_var GetElementToCut() const { return in_.element; }
  int GetNbCuttingElements() const { return static_cast<int>(in_.cutters.size()); }
  ZOLISpecObject_var GetCuttingElement(int index) const { return in_.cutters.at(index - 1).element; }
  int GetCuttingOrientation(int index) const { return in_.cutters.at(index - 1).orientation; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  const model::Features& GetElemsToKeep() const { return in_.keep; }
  const model::Features& GetElemsToRemove() const { return in_.remove; }
  ZOLSplitExtrapolation GetExtrapolationType() const { return in_.extrapolation; }
  bool GetVolumeSplitOption() const { return in_.staysVolume; }
  bool GetKeepIfNoIntersection() const { return in_.keepIfNoIntersection; }
  bool GetNewSplitOption() const { return in_.newSplit; }
  ZOLISpecObject_var GetIntersectionFeature(int index) const { return in_.cutters.at(index - 1).intersection; }
  ZOLISpecObject_var GetOtherSideFeature() const { return in_.otherSide; }
};

#pragma once

#include <optional>
#include <vector>

#include "feature/Inputs.h"

class ZOLIRKNTrim;

enum class ZOLTrimMode { kUnset = 0, kStandard = 1, kPieces = 2 };

namespace model {

/// The orientations of the two operands of a step; -1 inverts. Uninverted, a wire keeps its minus side, such as its
/// start, and a surface its plus side.
struct TrimStep {
  int first = 1, second = 1;
};

/// The piece to keep of one element: a number for a wire, a description (see ZOLPieceToKeep) for a surface.
struct TrimPiece {
  std::optional<int> number{};
  ZOLRawCollint others{}, sides{};
  int rank = -1;
};

/// Cuts wires or surfaces by each other and joins what is kept. Refuses what the split and the join refuse.
struct Trim {
  using Interface = ZOLIRKNTrim;
  static constexpr ZOLLateType kLateType{"RKNTrim"};

  Features elements{};
  ZOLTrimMode mode = ZOLTrimMode::kStandard;
  std::optional<bool> extrapolate{};  ///< By default in the standard mode only.
  Feature intersection{};             ///< A companion: no input, but updated with the trim and told of its failure.

  // The standard mode: each step trims the result so far with the next element.
  std::vector<TrimStep> steps{};  ///< Those left out are uninverted.
  Feature support{};              ///< On which wires lie.
  Features keep{}, remove{};      ///< Choose the pieces, in place of the orientations.
  bool operatorOption = false;

  // By pieces: all are cut at once.
  std::vector<TrimPiece> pieces{};   ///< For each element.
  Features inputs{};                 ///< All that cut, if not just the elements.
  std::vector<int> intersections{};  ///< For each input: how often it was met when the pieces were chosen.
  bool defaultPieces = false;        ///< Every piece of surfaces is kept.
  bool checkSingleDomain = true, checkManifold = true;

  auto Fields() { return std::tie(elements, support, keep, remove, inputs); }
};

}  // namespace model

/// Elements, inputs and steps count from 1.
class ZOLIRKNTrim : public ZOLInputs<model::Trim> {
 public:
  ZOLTrimMode GetMode() const { return in_.mode; }
  int GetNbElements() const { return in_.elements.Size(); }
  ZOLISpecObject_var GetElement(int index) const { return index <= GetNbElements() ? in_.elements[index] : nullptr; }
  std::optional<bool> GetExtrapolationOption() const { return in_.extrapolate; }
  ZOLISpecObject_var GetIntersectionFeature() const { return in_.intersection; }

  ZOLISpecObject_var GetFirstElement() const { return GetElement(1); }
  ZOLISpecObject_var GetSecondElement() const { return GetElement(2); }
  int GetFirstOrientation() const { return GetStepFirstOrientation(1); }
  int GetSecondOrientation() const { return GetStepSecondOrientation(1); }
  int GetStepFirstOrientation(int step) const { return At(in_.steps, step).first; }
  int GetStepSecondOrientation(int step) const { return At(in_.steps, step).second; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  const model::Features& GetElemsToKeep() const { return in_.keep; }
  const model::Features& GetElemsToRemove() const { return in_.remove; }
  bool GetOperatorOption() const { return in_.operatorOption; }

  const model::Features& GetMultiTrimInputs() const { return in_.inputs.IsEmpty() ? in_.elements : in_.inputs; }
  /// Negative when none is recorded.
  int GetNbIntersections(int input) const { return At(in_.intersections, input, -1); }
  std::optional<int> GetPieceToKeep(int element) const { return At(in_.pieces, element).number; }
  std::pair<ZOLRawCollint, ZOLRawCollint> GetPieceDefinition(int element) const {
    const model::TrimPiece piece = At(in_.pieces, element);
    return {piece.others, piece.sides};
  }
  int GetPieceOption(int element) const { return At(in_.pieces, element).rank; }
  bool GetDefaultPiecesOption() const { return in_.defaultPieces; }
  bool GetSingleDomainCheckOption() const { return in_.checkSingleDomain; }
  bool GetManifoldCheckOption() const { return in_.checkManifold; }

 private:
  template <class Item>
  static Item At(const std::vector<Item>& items, int index, Item absent = {}) {
    return index <= std::ssize(items) ? items[index - 1] : absent;
  }
};

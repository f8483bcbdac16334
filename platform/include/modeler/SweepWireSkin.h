// Sweeps whose section ends tangent to a surface, the skin. They find all their solutions in one run.
//
// A solution is a line of contact that stays on the skin along the whole spine. Those that leave the skin or run into
// another are not offered, and the run is refused when there are only such. Twists are not looked for.
#pragma once

#include <array>
#include <vector>

#include "modeler/Operator.h"

class ZOLIQBLTopSweepWireSkin : public ZOLIQBLOperatorBase {
 public:
  using ZOLIQBLOperatorBase::ZOLIQBLOperatorBase;

  /// The first two values of the information that a solution must have to give a body; 0 for any.
  void SetFirstChoice(int choice) { Set(choices_[0], choice); }
  void SetSecondChoice(int choice) { Set(choices_[1], choice); }
  /// The skin is cut along the line of contact, prolonged to its borders beyond the ends of the sweep, and the side
  /// that carries on from the sweep is joined to it.
  void SetTrim(bool trim) { Set(trims_, trim); }

  int GetNumberOfSolutions() const { return solutions_.Size(); }
  /// Goes to before the first solution.
  void BeginExploration() { current_ = 0; }
  void NextSolution() { ++current_; }

  /// What tells the current solution from the others, and last its number, which counts from 1.
  const std::vector<int>& GetSolutionInfo() const { return solutions_[current_].information; }
  /// Makes the body of the current solution.
  ZOLBody_var GetResultWithJournal(const ZOLNTXJournalList_var& journal) const;
  ZOLBody_var GetResult() const { return GetResultWithJournal(nullptr); }

 protected:
  using Maker = std::function<ZOLBody_var(const ZOLTopData&)>;

  /// For Compute, which answers no body. `signature` has at least two values.
  void AddSolution(std::vector<int> signature, Maker make);
  bool Trims() const { return trims_; }

 private:
  struct Solution {
    std::vector<int> information;
    Maker make;
  };

  ZOLList<Solution> solutions_;
  int current_ = 0;
  std::array<int, 2> choices_{};
  bool trims_ = false;
};
using ZOLIQBLTopSweepWireSkin_var = ZOLVar<ZOLIQBLTopSweepWireSkin>;

struct ZOLWireSkinOperands {
  ZOLBody_var skin, wire, spine;
};

/// Arcs of a radius from the wire to the skin, the shorter ones first. A solution's first value is 1 when its centre is
/// on the side of the skin's normal, else 2; its second is 1 when it turns counter-clockwise about the spine, else 2.
ZOLIQBLTopSweepWireSkin_var ZOLQBLCreateTopSweepWireSkinCircle(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLWireSkinOperands& operands, double radius);
ZOLIQBLTopSweepWireSkin_var ZOLQBLCreateTopSweepWireSkinCircleVariable(const ZOLGeoFactory_var& factory,
                                                                       const ZOLTopData& data,
                                                                       const ZOLWireSkinOperands& operands,
                                                                       const ZOLLaw_var& radius);

/// Segments from the wire to the skin. A solution's first value is 1 when the skin's normal at the contact is a quarter
/// turn counter-clockwise about the spine from the segment, else 2; its second is 1 when the skin is convex there, seen
/// from its normal, else 2. They come in the order of these values. Where the skin is straight there is no contact.
ZOLIQBLTopSweepWireSkin_var ZOLQBLCreateTopSweepWireSkinSegment(const ZOLGeoFactory_var& factory,
                                                                const ZOLTopData& data,
                                                                const ZOLWireSkinOperands& operands);

/// Segments from one skin to another, tangent to both. A solution's values are the first of the sweep from a wire, for
/// each skin, and then the second for each. Those that have both normals on one side come first. SetTrim trims both.
class ZOLIQBLTopSweepSkinSkinSegment : public ZOLIQBLTopSweepWireSkin {
 public:
  enum class Limitation { kTrimmed = 0, kUntouched = 1 };
  using ZOLIQBLTopSweepWireSkin::ZOLIQBLTopSweepWireSkin;

  void SetFirstTrim(Limitation limitation) { Set(limitations_[0], limitation); }
  void SetSecondTrim(Limitation limitation) { Set(limitations_[1], limitation); }

 protected:
  bool TrimsSkin(std::size_t skin) const { return Trims() || limitations_.at(skin) == Limitation::kTrimmed; }

 private:
  std::array<Limitation, 2> limitations_{Limitation::kUntouched, Limitation::kUntouched};
};

ZOLVar<ZOLIQBLTopSweepSkinSkinSegment> ZOLQBLCreateTopSweepSkinSkinSegment(const ZOLGeoFactory_var& factory,
                                                                           const ZOLTopData& data,
                                                                           const std::array<ZOLBody_var, 2>& skins,
                                                                           const ZOLBody_var& spine);

#pragma once

#include "modeler/Split.h"
#include "relimit/Relimit.h"
#include "shape/features/Split.h"

namespace rkn::relimit {

/// Levels of ModifRKNSplit.
enum SplitLevel {
  kSplitJournalsPoints = 1,  ///< Also the foot of a single cutting point.
  kSplitKeepRemoveMode = 2,
  kSplitRechecksClosedness = 3,
  kSplitInactiveIsEmpty = 4,
  kSplitChecksCutters = 5,
  kSplitOpensAtCurve = 6,
  kSplitChoosesShellPiecesLast = 7,
  kSplitRefusesUncutVolume = 8,
  kSplitConfiguresPoints = 9,
  kSplitSheetModeIfNew = 10,
};

/// Applies the cutting elements of a split one after the other, each to what the last has left.
///
/// Every body that it makes is a temporary of the run, so no step can remove an input or what a later step needs.
class Splitter {
 public:
  struct Levels {
    int split;
    bool opensClosedWires;  ///< The first of several cuts only tells a closed wire where to open.
  };

  Splitter(BuildRun& run, const ZOLIRKNSplit& split, Levels levels);

  /// Applies the cutting element of that index, and answers what is left, which may be none.
  ZOLBody_var Apply(int index);

 private:
  struct Step {
    ZOLBody_var element, cutter;
    ZOLISpecObject_var cuttingElement;
    ZOLOrientation side;
    bool choosesPieces;  ///< It is the last, and there are cells to keep or to remove.
  };
  /// kNotMade: the modeler could not make the operator, so the step cuts nothing and what the last step left stands.
  enum class Cut { kDone, kMissed, kNotMade };

  /// Whether the step gives again the cutter and side of the step before, which left a result that the cutter cannot
  /// change: what it was given, as after a miss, or a shell on the side kept, which the operator gives back whole. Each
  /// repeat would cost a whole cut to give the same. Where there are pieces to choose, each step is made.
  bool RepeatsSettledStep(int index) const;
  Step ReadStep(int index);
  /// The point at which the step is to open a closed wire instead of cutting it, if any.
  ZOLBody_var OpeningPoint(const Step& step);
  ZOLBody_var FootOnWire(const ZOLBody_var& wire, const ZOLBody_var& points, bool isJournaled);
  void OpenAt(const ZOLBody_var& point, const ZOLBody_var& wire);

  Cut CutWireOrShell(Step step);
  ZOLIQBLHybSplit_var CreateWireSplit(const Step& step);
  ZOLIQBLHybSplit_var CreateShellSplit(const Step& step) const;
  void SetOptions(ZOLIQBLHybSplit& op, const Step& step) const;
  /// Returns if the split can go on without this cut, and raises otherwise.
  void HandleOperatorFailure(const ZOLError& error, const Step& step);

  Cut CutVolume(const Step& step);
  Cut ChooseVolumes(const Step& step);
  void KeepUnchanged(const ZOLBody_var& element);
  ZOLRynInternalError MissError(const Step& step, ZOLSourcePosition position = ZOLSourcePosition::Here()) const;

  BuildRun& run_;
  const ZOLIRKNSplit& split_;
  Levels levels_;
  double tolerance_;
  ZOLKeepRemoveCells cells_;
  ZOLBody_var original_, result_;
  bool isOpened_ = false;
  bool isSettled_ = false;  ///< The cutter of the last step would leave its result as it is.
};

}  // namespace rkn::relimit

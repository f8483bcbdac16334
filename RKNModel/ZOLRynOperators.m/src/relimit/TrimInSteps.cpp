// The standard trim: two elements against each other, or several, a pair at a time.
#include "common/AsShell.h"
#include "common/LayDown.h"
#include "modeler/JournalTools.h"
#include "modeler/Trim.h"
#include "relimit/Trim.h"

namespace rkn::relimit {
namespace {

// The body need not be the element's own: in a trim of several steps it can be the result so far,
// while the element still serves for messages and for laying wires on the support.
struct Operand {
  ZOLISpecObject_var element;
  ZOLBody_var body;
  int orientation;
};

/// Trims one pair of operands.
class PairTrim {
 public:
  /// Checks the operands, and collects the cells that choose among their pieces.
  PairTrim(const TrimRun& trim, Operand first, Operand second, bool ownCellsOnly)
      : trim_(trim), run_(trim.run), first_(std::move(first)), second_(std::move(second)) {
    first_.body = AsShell(run_, first_.body);
    second_.body = AsShell(run_, second_.body);
    // Both operands must have the same highest dimension, and with a support both must be wires.
    // Two surfaces on a support blame the first element; operands that differ blame the second.
    const bool areAlike = Dimension() == GetHigherDimFromBody(second_.body);
    if (support_ && !(areAlike && Dimension() == kCurveDimension)) {
      throw Naming(InputError("RKNMODELINPUT_ERR_6400"), areAlike ? first_.element : second_.element);
    }
    if (!areAlike) throw Naming(InputError("RKNMODELINPUT_ERR_6500"), second_.element);

    cells_ = CollectCells(trim.trim.GetElemsToKeep(), trim.trim.GetElemsToRemove(), [&](const ZOLBody& body) {
      // From level 5 on only cells of the body's own dimension count, so the vertices and edges
      // that bound a chosen face no longer take part.
      const ZOLListPtrZOLCell cells =
          body.GetAllCells(trim.level >= kTrimHighestCellsOnly ? body.GetDimension() : kAnyDimension);
      const auto isOwn = [&](const ZOLCell_var& cell) {
        return cell->BelongsTo(first_.body) || cell->BelongsTo(second_.body);
      };
      // In a step of several, an element gives its cells only if all of them belong to this pair.
      // When A and B are trimmed before C, a piece of C therefore gives none, and if no other
      // cells remain the pair is trimmed by its sides.
      return !ownCellsOnly || std::all_of(cells.begin(), cells.end(), isOwn) ? cells : ZOLListPtrZOLCell();
    });
  }

  ZOLDimension Dimension() const { return GetHigherDimFromBody(first_.body); }
  /// Wires that are laid on a support no longer have their own cells.
  std::string_view ReportKey() const { return support_ && cells_.IsEmpty() ? kNoCopy : kCopy; }

  /// Leaves the latest result as it was when there is no operator for the pair.
  void Run(const ZOLTopData& data, bool laysFirstBodyDown) const {
    // Any cell to keep or remove replaces the choice by sides, and the orientations are then not
    // used.
    if (const ZOLIQBLHybTrim_var op = cells_.IsEmpty() ? CreateBySides(data, laysFirstBodyDown) : CreateByCells(data)) {
      if (trim_.trim.GetOperatorOption()) op->SetOperatorOption(true);
      if (supportBody_) op->SetSupportOption(true);
      if (IsDiagnosisModeOn()) op->SetDiagnosisMode(true);
      trim_.latest = run_.Temporary(ResultOf(op));
    }
    // This follows the pair, not the operator, so the intersection feature is updated even when no
    // operator could be made.
    if (ZOLUILevelManager::FWB_SPLIT_INTERSECT()) ZOLRynUtilitiesServices::Update(trim_.trim.GetIntersectionFeature());
  }

 private:
  ZOLOrientation SideOf(const Operand& operand) const {
    // A wire that is not inverted keeps its negative side and a shell its positive one; a negative
    // orientation turns either round.
    const ZOLOrientation uninverted = Dimension() == kCurveDimension ? kNegative : kPositive;
    return operand.orientation == kNegative ? Reversed(uninverted) : uninverted;
  }

  ZOLHybExtrapolationMode Extrapolation() const {
    // An unset option counts as tangent extrapolation.
    return trim_.trim.GetExtrapolationOption().value_or(true) ? ZOLHybExtrapolationMode::kTangent
                                                              : ZOLHybExtrapolationMode::kNone;
  }

  ZOLIQBLHybTrim_var CreateBySides(const ZOLTopData& data, bool laysFirstBodyDown) const {
    const ZOLHybSelectionMode sides = ZOLSelectionModeOf(SideOf(first_), SideOf(second_));
    if (Dimension() == kSurfaceDimension) {
      return ZOLQBLCreateTopTrimShell(run_.Factory(), data, first_.body, second_.body, sides, Extrapolation());
    }
    // Operands that are neither wires nor surfaces get no operator, so the latest result stays as
    // it was.
    if (Dimension() != kCurveDimension) return nullptr;
    if (!supportBody_) return ZOLQBLCreateTopTrimWire(run_.Factory(), data, first_.body, second_.body, sides);

    const double tolerance = LayDownToleranceOf(run_.Feature());
    const auto laid = [&](const Operand& operand) {
      // Laying down writes to the run's own data, while the trim below uses the data of the step,
      // which may carry a child journal.
      return ZOLRynUtilitiesOperators::IsWireLyingOnSupport(run_.Factory(), run_.Data(), operand.element, support_,
                                                            tolerance);
    };
    const CurveOnSupport soFar{.curve = {first_.body, first_.element}, .support = {supportBody_, support_}};
    // Laying the first body down keeps what earlier steps have cut. The other way starts again
    // from the element's own wire, which is right for a trim of just two elements.
    const ZOLBody_var first = laysFirstBodyDown ? LayDown(run_, soFar, tolerance).body : run_.Temporary(laid(first_));
    const ZOLBody_var second = run_.Temporary(laid(second_));
    return ZOLQBLCreateTopTrimOnSupport(run_.Factory(), data, first, SideOf(first_), second, SideOf(second_),
                                        supportBody_);
  }

  ZOLIQBLHybTrim_var CreateByCells(const ZOLTopData& data) const {
    ZOLIQBLHybTrim_var op;
    if (Dimension() == kCurveDimension) {
      op = ZOLQBLCreateTopTrimWireWithKeepRemove(run_.Factory(), data, first_.body, second_.body);
    } else if (Dimension() == kSurfaceDimension) {
      op = ZOLQBLCreateTopTrimShellWithKeepRemove(run_.Factory(), data, first_.body, second_.body, Extrapolation());
    }
    if (op && trim_.level >= kTrimKeepRemoveMode) op->SetKeepRemoveMode(true);
    // The cells must be handed over here, since creating the operator does not take them.
    if (op) op->SetKeepRemoveCells(cells_.keep, cells_.remove);
    return op;
  }

  const TrimRun& trim_;
  BuildRun& run_;
  Operand first_, second_;
  // Members are initialised in the order of their declaration: the support is read through the
  // trim, and its body through the support. Both must stay in this order, and are ready before the
  // constructor's body checks them.
  ZOLISpecObject_var support_ = trim_.trim.GetSupport();
  ZOLBody_var supportBody_ = GetFirstBody(support_);
  ZOLKeepRemoveCells cells_;
};

// The level also decides which feature is reported with the body: from level 1 the one found with
// it, before that the input itself.
SpecBody Read(const TrimRun& trim, const ZOLISpecObject_var& input) {
  return trim.level >= kTrimAccumulates ? GetBodyFromSpec(input) : SpecBody{GetFirstBody(input), input};
}

/// Whether the feature is inactive, and so has its result. An older one then stands for one of its elements.
bool BuildInactive(const TrimRun& trim) {
  const ZOLISpecObject_var first = trim.trim.GetFirstElement(), second = trim.trim.GetSecondElement();
  ZOLISpecObject_var candidate;
  // Only below level 4, and not for a volume feature, may an element stand in. The first is
  // preferred; the second gets its turn only if the first is a volume. Otherwise the candidate
  // stays empty.
  if (trim.level < kTrimInactiveIsEmpty && !IsVolumeFeature(trim.run.Feature())) {
    if (CanStandFor(first)) {
      candidate = first;
    } else if (ZOLRynUtilitiesServices::IsAVolumeBehavior(first) && CanStandFor(second)) {
      candidate = second;
    }
  }
  return ZOLRynBaseBuild::BuildGeneralizedInactiveResult(trim.run.Feature(), candidate);
}

void StoreResult(const TrimRun& trim, ZOLDimension operands) {
  trim.run.StoreConfiguration();
  if (!trim.latest) throw NoResultError();
  // Level 8 refuses any infinite result. From level 9 the check needs operands of surface
  // dimension or more, so an infinite line passes there but not at level 8.
  if (trim.level == kTrimRefusesInfinite || (trim.level >= kTrimAllowsInfiniteWires && operands >= kSurfaceDimension)) {
    RefuseInfiniteResult(trim);
  }
  trim.run.StoreResult(trim.latest);
}

/// Opens the one report of all steps.
void OpenReportOnElements(const TrimRun& trim) {
  const ZOLISpecObject_var support = trim.trim.GetSupport();
  ZOLReportInputs inputs;
  for (int i = 1; i <= trim.trim.GetNbElements(); ++i) {
    inputs.Append({GetBodyFromSpec(trim.trim.GetElement(i)).feature, support ? kNoCopy : kCopy});
  }
  // The last entry is there even without a support or below level 3, then with no feature, so
  // three elements give four entries.
  inputs.Append({trim.level >= kTrimReportsSupport ? GetBodyFromSpec(support).feature : nullptr, kNoCopy});
  trim.run.OpenReport(inputs);
}

void CompleteJournal(const TrimRun& trim) {
  if (trim.level >= kTrimDropsFalseDeletions) ZOLMfJournalToolsBox::RemoveDeletionIfModification(trim.run.Journal());
  if (trim.level < kTrimCompletesJournal) return;
  ZOLListPtrZOLBody bodies;
  for (int i = 1; i <= trim.trim.GetNbElements(); ++i) bodies.Append(GetFirstBody(trim.trim.GetElement(i)));
  bodies.Append(GetFirstBody(trim.trim.GetSupport()));
  // Elements or a support without a body would leave empty entries, which are taken out before the
  // tools get the list.
  bodies.RemoveIf([](const ZOLBody_var& body) { return !body; });
  ZOLQBLTopJournalTools tools(trim.run.Journal(), trim.latest);
  tools.SetBodies(std::move(bodies));
  tools.Run();
}

}  // namespace

void TrimTwoElements(const TrimRun& trim) {
  const ZOLISpecObject_var firstElement = Mandatory(trim.trim.GetFirstElement());
  const ZOLISpecObject_var secondElement = Mandatory(trim.trim.GetSecondElement());
  if (BuildInactive(trim)) {
    if (trim.level >= kTrimInactiveIsEmpty) ZOLRynUtilitiesServices::Update(trim.trim.GetIntersectionFeature());
    return;
  }
  const SpecBody first = Read(trim, firstElement), second = Read(trim, secondElement);
  // Built before the report is opened, so operands that do not fit raise their error first, and so
  // that the cells can decide the key of each entry.
  const PairTrim pair(trim, {firstElement, first.body, trim.trim.GetFirstOrientation()},
                      {secondElement, second.body, trim.trim.GetSecondOrientation()}, /*ownCellsOnly=*/false);

  ZOLReportInputs inputs{{first.feature, pair.ReportKey()}, {second.feature, pair.ReportKey()}, {nullptr, kNoCopy}};
  if (const ZOLISpecObject_var support = Read(trim, trim.trim.GetSupport()).feature) {
    // Features of these levels were named with the support in the first element's place, and must stay so.
    const bool displacesFirst = trim.level >= kTrimAccumulates && trim.level < kTrimReportsSupport;
    // Entries count from 1. Levels 1 and 2 overwrite the first, while level 0 and levels from 3 on
    // fill the third, which was left free for this.
    inputs[displacesFirst ? 1 : inputs.Size()].feature = support;
  }
  trim.run.OpenReport(inputs);
  pair.Run(trim.run.Data(), /*laysFirstBodyDown=*/false);
  StoreResult(trim, pair.Dimension());
}

void TrimSuccessively(const TrimRun& trim) {
  const int count = trim.trim.GetNbElements();
  // All elements are checked before the first cut, so a missing one cannot stop the trim halfway.
  for (int i = 1; i <= count; ++i) Mandatory(trim.trim.GetElement(i));
  if (BuildInactive(trim)) return;

  const bool accumulates = trim.level >= kTrimAccumulates;
  if (accumulates) OpenReportOnElements(trim);
  ZOLReportInputs inputsOfSteps;
  ZOLDimension dimension = kNoDimension;
  for (int step = 1; step < count; ++step) {
    const ZOLISpecObject_var first = trim.trim.GetElement(step), second = trim.trim.GetElement(step + 1);
    // With three elements there are two steps: the first trims 1 with 2, the second trims that
    // result with 3. Below level 1 the second step reads element 2 afresh.
    const ZOLBody_var firstBody = accumulates && step > 1 ? trim.latest : Read(trim, first).body;
    const PairTrim pair(trim, {first, firstBody, trim.trim.GetStepFirstOrientation(step)},
                        {second, Read(trim, second).body, trim.trim.GetStepSecondOrientation(step)},
                        /*ownCellsOnly=*/true);
    if (!accumulates) {
      inputsOfSteps.AppendAll(
          ZOLReportInputs{{first, pair.ReportKey()}, {second, pair.ReportKey()}, {trim.trim.GetSupport(), kNoCopy}});
      // At level 0 the one report waits for the last step, when the entries of all pairs are
      // known: three for each pair, so six for three elements.
      if (step == count - 1) trim.run.OpenReport(inputsOfSteps);
    }
    const ZOLNTXJournalList_var& journal = trim.run.Journal();
    // Each step gets a child journal of its own under the run's journal, or none if the run has
    // none.
    pair.Run(trim.run.Data().WithJournal(journal ? journal->CreateChild() : nullptr),
             trim.level >= kTrimLaysResultDown);
    // The last pair decides whether the result is checked for being infinite. With fewer than two
    // elements no step runs and this stays without a dimension.
    dimension = pair.Dimension();
  }
  // The journal is completed against the final body, so this must follow the last step, and it
  // comes before the result is stored.
  CompleteJournal(trim);
  StoreResult(trim, dimension);
}

}  // namespace rkn::relimit

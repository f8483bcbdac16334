/*
 * Cuts an element by a row of cutting elements, where each step takes what the last one left. A
 * step is read and checked first, then either opens a closed wire or goes to the operator for its
 * dimension: wire, shell or volume. The running result, the note that a wire has been opened and
 * the note that a result is settled pass from step to step, so steps must be applied in order from
 * index 1. A cutter that misses ends in an error, an unchanged copy or the result as it stands,
 * depending on the options and the level.
 */
#include "relimit/Splitter.h"

#include "common/AsShell.h"
#include "common/LayDown.h"
#include "common/OperatorErrors.h"
#include "modeler/ClosureVertex.h"
#include "modeler/Distance.h"
#include "modeler/DynTransformation.h"
#include "modeler/Intersect.h"
#include "modeler/VolumeCuts.h"
#include "modeler/WireQueries.h"

namespace rkn::relimit {

// The run and the split are held by reference and must outlive this object. Cells of all
// dimensions are collected here, once, and serve all steps.
Splitter::Splitter(BuildRun& run, const ZOLIRKNSplit& split, Levels levels)
    : run_(run),
      split_(split),
      levels_(levels),
      tolerance_(LayDownToleranceOf(run.Feature())),
      cells_(CollectCells(split.GetElemsToKeep(), split.GetElemsToRemove(),
                          [](const ZOLBody& body) { return body.GetAllCells(); })),
      original_(MandatoryBody(split.GetElementToCut()).body) {}

ZOLBody_var Splitter::Apply(int index) {
  if (RepeatsSettledStep(index)) return result_;
  const Step step = ReadStep(index);
  const ZOLDimension dimension = step.element->GetDimension();
  Cut cut = Cut::kDone;
  // Cleared before the cut, so a step that only opens a wire is never taken as settled: the same
  // cutter and side in the next step then really cut.
  isSettled_ = false;
  if (const ZOLBody_var point = OpeningPoint(step)) {
    OpenAt(point, step.element);
  } else if (dimension == kVolumeDimension && step.choosesPieces) {
    cut = ChooseVolumes(step);
  } else if (dimension == kVolumeDimension) {
    cut = CutVolume(step);
  } else if (dimension != kNoDimension) {
    cut = CutWireOrShell(step);
    isSettled_ = cut == Cut::kDone && dimension == kSurfaceDimension;
  }
  // A copy of the step's element replaces whatever the missed cut left in the result. An operator
  // that could not be made counts as neither a miss nor a cut, so nothing is copied then.
  if (cut == Cut::kMissed && split_.GetKeepIfNoIntersection()) KeepUnchanged(step.element);
  // A volume that a cut misses may be the operator's remake of it; whatever else a miss leaves is what it was given.
  isSettled_ |= cut == Cut::kMissed && (split_.GetKeepIfNoIntersection() || dimension != kVolumeDimension);
  return result_;
}

bool Splitter::RepeatsSettledStep(int index) const {
  // The settled flag is tested first. It is false before the first step, so index 0 is never asked
  // of the split.
  return isSettled_ && cells_.IsEmpty() && split_.GetCuttingElement(index) == split_.GetCuttingElement(index - 1) &&
         split_.GetCuttingOrientation(index) == split_.GetCuttingOrientation(index - 1);
}

Splitter::Step Splitter::ReadStep(int index) {
  const ZOLISpecObject_var cuttingElement = split_.GetCuttingElement(index);
  // Index 1 starts from the input and later indexes from the running result, which is why the
  // steps cannot be applied out of order.
  const ZOLBody_var whole = index == 1 ? original_ : result_;
  const ZOLBody_var element = split_.GetVolumeSplitOption() ? whole : AsShell(run_, whole);
  const ZOLBody_var cutter = AsShell(run_, MandatoryBody(cuttingElement).body);

  const ZOLDimension ofElement = element->GetDimension(), ofCutter = cutter->GetDimension();
  if (ofElement == kVolumeDimension && ofCutter < kSurfaceDimension) throw InputError("RKNMODELINPUT_ERR_6201");
  // What passes is a wire cut by a point or more, a shell cut by a curve or more, and a volume cut
  // by a surface or a volume.
  if (ofElement == kPointDimension || (ofElement == kSurfaceDimension && ofCutter == kPointDimension)) {
    throw InputError("RKNMODELINPUT_ERR_6200");
  }
  // A support only makes sense for a wire cut by a wire. The error names the cutter when that is
  // no wire, and otherwise the element to cut.
  if (split_.GetSupport() && (ofElement != kCurveDimension || ofCutter != kCurveDimension)) {
    throw Naming(InputError("RKNMODELINPUT_ERR_6300"),
                 ofCutter != kCurveDimension ? cuttingElement : split_.GetElementToCut());
  }
  // Wires count their sides the other way round: a positive cutting orientation gives the negative
  // side on a wire but the positive one on a shell or volume, and any other orientation gives the
  // reverse.
  const ZOLOrientation usual = ofElement == kCurveDimension ? kNegative : kPositive;
  return {.element = element,
          .cutter = cutter,
          .cuttingElement = cuttingElement,
          .side = split_.GetCuttingOrientation(index) == kPositive ? usual : Reversed(usual),
          .choosesPieces = index == split_.GetNbCuttingElements() && !cells_.IsEmpty()};
}

ZOLBody_var Splitter::OpeningPoint(const Step& step) {
  // Opening uses up a whole step, so it needs at least two cutters and happens once at most.
  if (!levels_.opensClosedWires || isOpened_ || split_.GetNbCuttingElements() < 2) return nullptr;
  const ZOLBody_var judged = levels_.split >= kSplitRechecksClosedness ? step.element : original_;
  if (!ZOLRynUtilitiesBody::IsAClosedWire(judged)) return nullptr;

  ZOLBody_var point = step.cutter;
  // A cutter of curve dimension or more opens the wire only where it meets it in a single point. A
  // line that crosses a circle twice gives two domains, so the step cuts as usual.
  if (point->GetDimension() >= kCurveDimension && levels_.split >= kSplitOpensAtCurve && !split_.GetSupport()) {
    point = run_.Temporary(ZOLRynUtilitiesOperators::Intersect(run_.Factory(), run_.Data(), step.element, step.cutter));
  }
  return GetHigherDimFromBody(point) == kPointDimension && point->GetNbDomains() == 1 ? point : nullptr;
}

ZOLBody_var Splitter::FootOnWire(const ZOLBody_var& wire, const ZOLBody_var& points, bool isJournaled) {
  const bool isConfigured = isJournaled && levels_.split >= kSplitConfiguresPoints;
  const ZOLTopData data(isConfigured ? run_.Configuration() : nullptr, isJournaled ? run_.Journal() : nullptr);
  const ZOLBody_var feet = run_.Temporary(ZOLRynUtilitiesBody::GetDistanceMinBody(run_.Factory(), data, wire, points));
  // Without a nearest point the given points themselves are used, so the caller still gets
  // something to cut or open with.
  return feet ? feet : points;
}

void Splitter::OpenAt(const ZOLBody_var& point, const ZOLBody_var& wire) {
  const ZOLBody_var foot = FootOnWire(wire, point, /*isJournaled=*/true);
  const ZOLClosureResult closure = ZOLQBLTopInsertClosureVertex(run_.Factory(), wire, foot, run_.Data());
  // Any other status leaves the flag down, so a later step may try to open the wire again. The
  // wire that came back becomes the result in either case.
  isOpened_ = closure.status == ZOLClosureStatus::kDone;
  result_ = run_.Temporary(closure.wire);
}

Splitter::Cut Splitter::CutWireOrShell(Step step) {
  if (step.cutter->GetDimension() == kPointDimension) {
    // One cutting point at level 0 gets an unjournaled foot; with two cutters, or from level 1 on,
    // the foot goes into the journal.
    const bool isJournaled = levels_.split >= kSplitJournalsPoints || split_.GetNbCuttingElements() > 1;
    step.cutter = FootOnWire(step.element, step.cutter, isJournaled);
  }
  try {
    const bool isWire = step.element->GetDimension() == kCurveDimension;
    const ZOLIQBLHybSplit_var op = Made(isWire ? CreateWireSplit(step) : CreateShellSplit(step));
    SetOptions(*op, step);
    // Assigned only once the operator has succeeded. After a miss the result is still that of the
    // step before.
    result_ = run_.Temporary(ResultOf(op));
    return Cut::kDone;
  } catch (const ZOLError& error) {
    HandleOperatorFailure(error, step);
    return Cut::kMissed;
  }
}

ZOLIQBLHybSplit_var Splitter::CreateWireSplit(const Step& step) {
  const ZOLGeoFactory_var& factory = run_.Factory();
  // Cells to keep or remove take precedence over both the support and the side.
  if (!cells_.IsEmpty()) return ZOLQBLCreateTopSplitWireWithKeepRemove(factory, run_.Data(), step.element, step.cutter);

  if (const ZOLISpecObject_var support = split_.GetSupport()) {
    const auto laid = [&](const ZOLISpecObject_var& wire) {
      return run_.Temporary(
          ZOLRynUtilitiesOperators::IsWireLyingOnSupport(factory, run_.Data(), wire, support, tolerance_));
    };
    // Each step starts again from the element's own wire; stored models rely on that.
    const ZOLBody_var wire = laid(split_.GetElementToCut()), cutter = laid(step.cuttingElement);
    return ZOLQBLCreateTopSplitOnSupport(factory, run_.Data(), wire, step.side, cutter, GetFirstBody(support));
  }
  const auto create = split_.GetNewSplitOption() ? ZOLQBLCreateTopNewSplitWire : ZOLQBLCreateTopSplitWire;
  return create(factory, run_.Data(), step.element, step.cutter, ZOLSelectionModeOf(step.side, step.side));
}

ZOLIQBLHybSplit_var Splitter::CreateShellSplit(const Step& step) const {
  // Shells know just two modes, so natural extrapolation becomes tangent here, while a volume cut
  // tells the two apart.
  const ZOLHybExtrapolationMode extrapolation = split_.GetExtrapolationType() == ZOLSplitExtrapolation::kNone
                                                    ? ZOLHybExtrapolationMode::kNone
                                                    : ZOLHybExtrapolationMode::kTangent;
  // With cells and three cutters, level 6 uses this operator in all three steps, but level 7 only
  // in the third; the first two then cut by side.
  if (step.choosesPieces || (!cells_.IsEmpty() && levels_.split < kSplitChoosesShellPiecesLast)) {
    return ZOLQBLCreateTopSplitShellWithKeepRemove(run_.Factory(), run_.Data(), step.element, step.cutter,
                                                   extrapolation, tolerance_);
  }
  const auto create = split_.GetNewSplitOption() ? ZOLQBLCreateTopNewSplitShell : ZOLQBLCreateTopSplitShell;
  return create(run_.Factory(), run_.Data(), step.element, step.cutter, ZOLSelectionModeOf(step.side, step.side),
                extrapolation, tolerance_);
}

void Splitter::SetOptions(ZOLIQBLHybSplit& op, const Step& step) const {
  if (split_.GetSupport()) op.SetSupportOption(true);
  if (step.element->GetDimension() == kCurveDimension && split_.GetNbCuttingElements() > 1) {
    op.SetClosedWireOption(ZOLIQBLHybSplit::ClosedWire::kOpensAtClosureVertex);
  }
  if (IsDiagnosisModeOn()) op.SetDiagnosisMode(true);
  if (step.cutter->GetDimension() == kSurfaceDimension) op.SetNewSplitOption(split_.GetNewSplitOption());
  // The cells go to the operator in the last step only, since earlier steps still have cuts to
  // come.
  if (!step.choosesPieces) return;
  if (levels_.split >= kSplitKeepRemoveMode) op.SetKeepRemoveMode(true);
  op.SetKeepRemoveCells(cells_.keep, cells_.remove);
}

void Splitter::HandleOperatorFailure(const ZOLError& error, const Step& step) {
  const bool isMiss = error.GetId() == kCutterMissesId || error.GetId() == kCutterDoesNotSeparateId;
  if (!IsOperatorError(error) || !isMiss) error.Throw();
  // The caller answers this miss with a copy of the step's element.
  if (split_.GetKeepIfNoIntersection()) return;
  // A cutter whose place on the element an earlier step has cut away is not at fault.
  if (!run_.Temporary(ZOLRynUtilitiesOperators::Intersect(run_.Factory(), run_.Data(), original_, step.cutter))) {
    throw MissError(step);
  }
}

Splitter::Cut Splitter::CutVolume(const Step& step) {
  using Operator = ZOLIQBLDynSplit;
  const auto op = ZOLQBLCreateDynSplit(run_.Factory(), run_.Data(), step.element,
                                       step.side == kPositive ? ZOLDynSplitType::kPlus : ZOLDynSplitType::kMinus);
  if (!op) return Cut::kNotMade;
  const bool isNewSplit = split_.GetNewSplitOption();
  // Below level 10 the cutter's property alone selects the sheet mode; from there on the new split
  // option must be set too.
  const bool isSheet = GetCutterProperty(*step.cutter) && (levels_.split < kSplitSheetModeIfNew || isNewSplit);
  op->SetCuttingBody(step.cutter);
  op->SetCutterMode(isSheet ? Operator::CutterMode::kSingleSheet : Operator::CutterMode::kGeneral);
  const ZOLSplitExtrapolation type = split_.GetExtrapolationType();
  op->SetExtrapolationType(type == ZOLSplitExtrapolation::kTangent   ? Operator::Extrapolation::kTangent
                           : type == ZOLSplitExtrapolation::kNatural ? Operator::Extrapolation::kNatural
                                                                     : Operator::Extrapolation::kNone);
  // Stored before the outcome is known, so even a missed cut replaces the result with what the
  // operator answers.
  result_ = run_.Temporary(ResultOf(op));
  // With the new split option a cut counts as done whatever the operator reports, so it can
  // neither raise a miss nor lead to a copy.
  if (op->IsSplitDone() || isNewSplit) return Cut::kDone;
  if (levels_.split >= kSplitRefusesUncutVolume && !split_.GetKeepIfNoIntersection()) throw MissError(step);
  return Cut::kMissed;
}

Splitter::Cut Splitter::ChooseVolumes(const Step& step) {
  const auto op = ZOLQBLCreateDynBooleanTrim(run_.Factory(), run_.Data(), step.element, step.cutter);
  if (!op) return Cut::kNotMade;
  op->SetCellsToKeepAndRemove(cells_);
  // No miss is looked for here: once the operator exists, its result stands as a finished cut,
  // even with the option to keep a missed element.
  result_ = run_.Temporary(ResultOf(op));
  return Cut::kDone;
}

void Splitter::KeepUnchanged(const ZOLBody_var& element) {
  const auto copy = ZOLQBLCreateDynTransformation(run_.Factory(), run_.Data(), element);
  // Without an operator the result stays as the missed cut left it.
  if (!copy) return;
  copy->SetMode(false);
  copy->SetSecondMode(false);
  result_ = run_.Temporary(ResultOf(copy));
}

ZOLRynInternalError Splitter::MissError(const Step& step, ZOLSourcePosition position) const {
  return InternalError("RKNMODELINTERNAL_ERR_2600", {step.cuttingElement, split_.GetElementToCut()}, position);
}

}  // namespace rkn::relimit

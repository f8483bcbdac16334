#include "modeler/Split.h"

#include "modeler/cutting/Locator.h"
#include "modeler/cutting/Pieces.h"
#include "modeler/kernel/adapters/Convert.h"

using namespace kernel;
using namespace kernel::cutting;

ZOLBody_var ZOLIQBLHybSplit::Compute() {
  const auto& [element, cutter, sides, support, extrapolation, tolerance] = operands_;
  const ZOLDimension dimension = element->GetDimension();
  if (dimension != kCurveDimension && dimension != kSurfaceDimension) {
    throw ModelerError<ZOLTopOpInError>("TopOpInCut_ERR_Dimension");
  }
  if (cutter->GetDimension() == kNoDimension) Refuse(kCutterMissesId);
  CheckSupport();

  JournalRecorder recorder(Journal(), {.changed = {element}, .used = {cutter}});
  const ImprintSetting setting{.recorder = recorder,
                               .tolerance = std::max(Finite(tolerance, "tolerance"), Precision::Confusion()),
                               .prolongs = extrapolation == ZOLHybExtrapolationMode::kTangent};
  Imprint imprint =
      dimension == kCurveDimension
          ? ImprintOnWire(element, cutter, setting)
          : std::move(ImprintBodies({element}, {CutterShape(*cutter, *element, recorder)}, setting).front());
  if (dimension == kCurveDimension && closedWire_ == ClosedWire::kOpensAtClosureVertex) OpenAtClosureVertices(imprint);

  Division division = TakeDivision(imprint);
  if (division.outcome == Outcome::kMissed) Refuse(kCutterMissesId);
  if (division.outcome == Outcome::kEntered) Refuse(kCutterDoesNotSeparateId);
  const Pieces kept =
      sides ? KeepSide(SidedPieces(imprint, std::move(division.pieces), TopCells(*cutter), support, setting.tolerance),
                       FirstSide(*sides))
            : KeepChosen({division.pieces}, cells_);
  return recorder.Finish(MakeBody(Factory(), CompoundOf(kept)));
}

namespace {

ZOLIQBLHybSplit_var CreateSplit(ZOLIQBLOperatorBase::Setting setting, ZOLIQBLHybCut::Operands operands) {
  if (!operands.first || !operands.second) return nullptr;
  return ZOLCreateOperator<ZOLIQBLHybSplit>(std::move(setting), std::move(operands));
}

}  // namespace

ZOLIQBLHybSplit_var ZOLQBLCreateTopSplitWire(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const ZOLBody_var& wire, const ZOLBody_var& cutter,
                                             ZOLHybSelectionMode side) {
  return CreateSplit({"TopSplitWire", factory, data}, {wire, cutter, side});
}

ZOLIQBLHybSplit_var ZOLQBLCreateTopNewSplitWire(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                const ZOLBody_var& wire, const ZOLBody_var& cutter,
                                                ZOLHybSelectionMode side) {
  return CreateSplit({"TopNewSplitWire", factory, data}, {wire, cutter, side});
}

ZOLIQBLHybSplit_var ZOLQBLCreateTopSplitWireWithKeepRemove(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& wire, const ZOLBody_var& cutter) {
  return CreateSplit({"TopSplitWireWithKeepRemove", factory, data}, {wire, cutter});
}

ZOLIQBLHybSplit_var ZOLQBLCreateTopSplitOnSupport(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                  const ZOLBody_var& wire, ZOLOrientation side,
                                                  const ZOLBody_var& cutter, const ZOLBody_var& support) {
  if (!support) return nullptr;
  return CreateSplit({"TopSplitOnSupport", factory, data}, {wire, cutter, ZOLSelectionModeOf(side, side), support});
}

ZOLIQBLHybSplit_var ZOLQBLCreateTopSplitShell(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                              const ZOLBody_var& shell, const ZOLBody_var& cutter,
                                              ZOLHybSelectionMode side, ZOLHybExtrapolationMode extrapolation,
                                              double tolerance) {
  return CreateSplit({"TopSplitShell", factory, data}, {shell, cutter, side, nullptr, extrapolation, tolerance});
}

ZOLIQBLHybSplit_var ZOLQBLCreateTopNewSplitShell(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                 const ZOLBody_var& shell, const ZOLBody_var& cutter,
                                                 ZOLHybSelectionMode side, ZOLHybExtrapolationMode extrapolation,
                                                 double tolerance) {
  return CreateSplit({"TopNewSplitShell", factory, data}, {shell, cutter, side, nullptr, extrapolation, tolerance});
}

ZOLIQBLHybSplit_var ZOLQBLCreateTopSplitShellWithKeepRemove(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                            const ZOLBody_var& shell, const ZOLBody_var& cutter,
                                                            ZOLHybExtrapolationMode extrapolation, double tolerance) {
  return CreateSplit({"TopSplitShellWithKeepRemove", factory, data},
                     {.first = shell, .second = cutter, .extrapolation = extrapolation, .tolerance = tolerance});
}

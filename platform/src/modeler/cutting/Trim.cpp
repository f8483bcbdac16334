#include "modeler/Trim.h"

#include "modeler/cutting/Locator.h"
#include "modeler/cutting/Pieces.h"

using namespace kernel;
using namespace kernel::cutting;

ZOLBody_var ZOLIQBLHybTrim::Compute() {
  const ZOLBody_var &first = operands_.first, &second = operands_.second;
  const ZOLDimension dimension = first->GetDimension();
  if ((dimension != kCurveDimension && dimension != kSurfaceDimension) || second->GetDimension() != dimension) {
    throw ModelerError<ZOLTopOpInError>("TopOpInCut_ERR_Dimension");
  }
  CheckSupport();
  Lineage lineage(Journal(), {.changed = {first, second}});
  const ImprintSetting setting{.lineage = lineage,
                               .prolongs = operands_.extrapolation == ZOLHybExtrapolationMode::kTangent,
                               .prefersCorners = true};
  std::vector<Imprint> imprints = dimension == kCurveDimension ? ImprintWires({first, second}, setting)
                                                               : ImprintBodies({first, second}, {}, setting);
  for (Imprint& imprint : imprints) {
    if (dimension == kCurveDimension && OutcomeOf(imprint) == Outcome::kEntered) OpenAtClosureVertices(imprint);
    const Outcome outcome = OutcomeOf(imprint);
    if (outcome == Outcome::kMissed) Refuse(kCutterMissesId);
    if (outcome == Outcome::kEntered) Refuse(kCutterDoesNotSeparateId);
  }
  if (!operands_.sides) {
    return lineage.Finish(JoinPieces(Factory(), KeepChosen({PiecesOf(imprints[0]), PiecesOf(imprints[1])}, cells_)));
  }

  const auto keep = [&](const Imprint& imprint, const ZOLBody& other, ZOLOrientation side) {
    if (OutcomeOf(imprint) == Outcome::kTouched) return PiecesOf(imprint);
    return KeepSide(SidedPieces(imprint, TopCells(other), operands_.support, setting.tolerance), side);
  };
  Pieces kept = keep(imprints[0], *second, FirstSide(*operands_.sides));
  for (Piece& piece : keep(imprints[1], *first, SecondSide(*operands_.sides))) kept.push_back(std::move(piece));
  return lineage.Finish(JoinPieces(Factory(), std::move(kept)));
}

namespace {

ZOLIQBLHybTrim_var CreateTrim(ZOLIQBLOperatorBase::Setting setting, ZOLIQBLHybCut::Operands operands) {
  if (!operands.first || !operands.second) return nullptr;
  return ZOLCreateOperator<ZOLIQBLHybTrim>(std::move(setting), std::move(operands));
}

}  // namespace

ZOLIQBLHybTrim_var ZOLQBLCreateTopTrimWire(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                           const ZOLBody_var& first, const ZOLBody_var& second,
                                           ZOLHybSelectionMode sides) {
  return CreateTrim({"TopTrimWire", factory, data}, {first, second, sides});
}

ZOLIQBLHybTrim_var ZOLQBLCreateTopTrimWireWithKeepRemove(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLBody_var& first, const ZOLBody_var& second) {
  return CreateTrim({"TopTrimWireWithKeepRemove", factory, data}, {first, second});
}

ZOLIQBLHybTrim_var ZOLQBLCreateTopTrimOnSupport(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                const ZOLBody_var& first, ZOLOrientation firstSide,
                                                const ZOLBody_var& second, ZOLOrientation secondSide,
                                                const ZOLBody_var& support) {
  if (!support) return nullptr;
  return CreateTrim({"TopTrimOnSupport", factory, data},
                    {first, second, ZOLSelectionModeOf(firstSide, secondSide), support});
}

ZOLIQBLHybTrim_var ZOLQBLCreateTopTrimShell(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                            const ZOLBody_var& first, const ZOLBody_var& second,
                                            ZOLHybSelectionMode sides, ZOLHybExtrapolationMode extrapolation) {
  return CreateTrim({"TopTrimShell", factory, data}, {first, second, sides, nullptr, extrapolation});
}

ZOLIQBLHybTrim_var ZOLQBLCreateTopTrimShellWithKeepRemove(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                          const ZOLBody_var& first, const ZOLBody_var& second,
                                                          ZOLHybExtrapolationMode extrapolation) {
  return CreateTrim({"TopTrimShellWithKeepRemove", factory, data},
                    {.first = first, .second = second, .extrapolation = extrapolation});
}

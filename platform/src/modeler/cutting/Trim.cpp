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
  JournalRecorder recorder(Journal(), {.changed = {first, second}});
  const ImprintSetting setting{.recorder = recorder,
                               .prolongs = operands_.extrapolation == ZOLHybExtrapolationMode::kTangent,
                               .prefersCorners = true};
  std::vector<Imprint> imprints = dimension == kCurveDimension ? ImprintWires({first, second}, setting)
                                                               : ImprintBodies({first, second}, {}, setting);
  std::vector<Division> divisions;
  divisions.reserve(imprints.size());
  for (Imprint& imprint : imprints) {
    Division& division = divisions.emplace_back(TakeDivision(imprint));
    if (dimension == kCurveDimension && division.outcome == Outcome::kEntered) {
      OpenAtClosureVertices(imprint);
      division = DivisionOf(imprint);
    }
    if (division.outcome == Outcome::kMissed) Refuse(kCutterMissesId);
    if (division.outcome == Outcome::kEntered) Refuse(kCutterDoesNotSeparateId);
  }
  if (!operands_.sides) {
    return recorder.Finish(JoinPieces(Factory(), KeepChosen({divisions[0].pieces, divisions[1].pieces}, cells_)));
  }

  const auto keep = [&](std::size_t operand, const ZOLBody& other, ZOLOrientation side) {
    Division& division = divisions[operand];
    if (division.outcome == Outcome::kTouched) return std::move(division.pieces);
    Pieces sided = SidedPieces(imprints[operand], std::move(division.pieces), TopCells(other), operands_.support,
                               setting.tolerance);
    return KeepSide(std::move(sided), side);
  };
  Pieces kept = keep(0, *second, FirstSide(*operands_.sides));
  for (Piece& piece : keep(1, *first, SecondSide(*operands_.sides))) kept.push_back(std::move(piece));
  return recorder.Finish(JoinPieces(Factory(), std::move(kept)));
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

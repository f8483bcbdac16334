// The sweep of an explicit profile: along one guide, turned by a reference, or between two, by its anchor points.
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "sweep/TwistedAreas.h"
#include "sweep/profile/Anchors.h"
#include "sweep/profile/Track.h"

namespace rkn::sweep::profile {
namespace {

// Sweep reads the level of this flag once and hands it on in Inputs, so one value governs the
// track, the placement and the operator of a build.
const ZOLSoftwareModification ModifRKNSweepUnspecBuild("ModifRKNSweepUnspecBuild",
                                                       "081B76D6-6648-11D5-AB3A-001083FF0519", 9);

// The guide is laid down in one place only. Below kOperatorLaysDown the track does it, and from
// that level on MakeOperator gives the operator a tolerance instead, so the two tests must keep
// the same threshold. With two guides the track is never told to lay a guide down.
TrackRules TrackRulesOf(const Inputs& inputs) {
  return {.retry = Retry::kWithSidesExchanged,
          .orientsPlane = inputs.level >= kOrientPlaneAndRefuseTwist,
          .laysGuideDown = inputs.level < kOperatorLaysDown && !inputs.HasTwoGuides(),
          .refusesUndefinedDirection = inputs.level >= kRefuseUndefinedDirection};
}

// A position given by the user wins over the anchors. Scaling needs both a second guide and the
// two-point mode; one without the other leaves the profile in place.
ZOLProfilePositioning PositioningOf(const Inputs& inputs) {
  if (inputs.IsPositioned()) return ZOLProfilePositioning::kInGivenAxis;
  const bool scales = inputs.HasTwoGuides() && inputs.feature.GetAnchoringMode() == ZOLAnchoringMode::kTwoPoints;
  return scales ? ZOLProfilePositioning::kScaledOnAnchors : ZOLProfilePositioning::kInPlace;
}

/// Where the profile lies on the whole guide, as an operator sees it that is never run. None leaves it to the real one.
std::optional<ZOLMathAxis> FixedPlacement(BuildRun& run, const Inputs& inputs, const Track& track) {
  // This compares the bodies themselves: once the track has put another body in place of the first
  // guide, the placement on the whole guide is not computed.
  const bool isGuideWhole = track.guide == inputs.guides.First();
  if (inputs.level < kFixPlacementBeforehand || inputs.HasTwoGuides() || inputs.IsPositioned() || !isGuideWhole) {
    return std::nullopt;
  }
  const auto op =
      ZOLQBLCreateFrFTopologicalSweep(run.Factory(), run.Data().WithoutJournal(), {track.guide}, inputs.profile);
  // A null operator is no error here. MakeOperator then falls back on PositioningOf, which gives
  // kInPlace for a single guide without a given position.
  if (!op) return std::nullopt;
  if (track.Reference()) op->SetReferenceElement(track.Reference());
  if (track.NeedsLayDown()) op->SetLayDownTolerance(LayDownToleranceOf(run.Feature()));
  op->SetProfilePositioning(ZOLProfilePositioning::kInPlace);
  return op->GetProfileAxis();
}

// For 30 degrees the sectors give -30 (opposite), 210 (half turn on) and 150 (supplementary); any
// other sector keeps 30. Nothing is brought back into one turn, so 200 with a half turn on becomes
// 380.
double InSector(double degrees, ZOLAngleSector sector) {
  constexpr double kHalfTurn = 180;
  if (sector == ZOLAngleSector::kOpposite) return -degrees;
  if (sector == ZOLAngleSector::kHalfTurnOn) return degrees + kHalfTurn;
  return sector == ZOLAngleSector::kSupplementary ? kHalfTurn - degrees : degrees;
}

ZOLLaw_var MakeAngleLaw(BuildRun& run, const ZOLIRKNSweepUnspec& feature) {
  const ZOLSweepLaw law = feature.GetAngleLaw();
  double start = StoredValueOr(law.start, 0);
  // The sector moves only a start that is given, and only for law types up to kConstant, so the
  // order of that enumeration matters. A missing start stays 0, where the supplementary sector
  // would have made it 180. The end value is never moved.
  if (law.start && law.type <= ZOLRKNBasicLawType::kConstant) start = InSector(start, feature.GetSolutionCode());
  return run.Temporary(ZOLRynUtilitiesLaw::ComputeZOLLaw(run.Factory(), law.knowledgeLaw, law.type, start,
                                                         StoredValueOr(law.end, 0), law.inverted));
}

// Gives null when the subtype asks for more than one guide but two guides are not there. It takes
// the data as a parameter, so that the caller can have an operator made for the data it chooses.
ZOLIQBLFrFTopologicalSweep_var MakeOperator(SweepRun& sweep, const ZOLTopData& data, const Inputs& inputs,
                                            const Track& track) {
  if (inputs.feature.GetSubType() != ZOLSweepUnspecSubType::kOneGuide && !inputs.HasTwoGuides()) return nullptr;
  const std::optional<ZOLMathAxis> placement = FixedPlacement(sweep.run, inputs, track);
  ZOLListPtrZOLBody guides = inputs.guides;
  // The track's guide, which may differ from the one read, replaces the first in a local list.
  // Inputs keeps the original.
  guides[1] = track.guide;
  auto op = Made(ZOLQBLCreateFrFTopologicalSweep(sweep.run.Factory(), data, guides, inputs.profile));

  if (inputs.HasTwoGuides()) SetAnchors(*op, inputs);
  if (placement) op->SetProfileAxis(*placement);
  // An axis found beforehand is handed over as a given one, so the operator does not work out the
  // place again on a guide that may have been changed since.
  op->SetProfilePositioning(placement ? ZOLProfilePositioning::kInGivenAxis : PositioningOf(inputs));
  SetCommonOptions(*op, *sweep.common,
                   {.refusesTwist = inputs.level >= kOrientPlaneAndRefuseTwist,
                    .givesLayDownTolerance = track.NeedsLayDown() && inputs.level >= kOperatorLaysDown,
                    .givesSwitches = !inputs.HasTwoGuides()});
  SetTrack(*op, inputs.feature, track);
  // Without a reference the angle law of the feature is not even read.
  if (track.Reference()) op->SetAngleLaw(MakeAngleLaw(sweep.run, inputs.feature));
  if (inputs.feature.GetClosedProfileMode()) op->SetClosedProfile();
  return op;
}

// Turns the operator's complaint about anchors into an error that names the profile, but only
// where the anchors matter: with two guides and no given position. In other cases it returns, and
// the error stays as it was.
void BlameProfileForAnchors(const ZOLError& error, const Inputs& inputs) {
  const bool isAboutAnchors = IsAKindOf<ZOLTopOpInError>(error) && error.GetId() == kUnusableAnchorsId;
  if (isAboutAnchors && inputs.HasTwoGuides() && !inputs.IsPositioned()) {
    throw InternalError("RKNMODELINPUT_ERR_2350", {inputs.feature.GetProfile()});
  }
}

class ZOLRKNSweepUnspec final : public SweepType<ZOLIRKNSweepUnspec> {
  ZOLBody_var Sweep(SweepRun& sweep, const ZOLIRKNSweepUnspec& feature) override {
    Known(feature.GetSubType());
    BuildRun& run = sweep.run;
    run.RecordFlags({ModifRKNSweepUnspecBuild});
    const Inputs inputs = ReadInputs(feature, *sweep.common, run.Level(ModifRKNSweepUnspecBuild));
    sweep.OpenReport(ReportInputsOf(inputs, *sweep.common));
    // The track is prepared once, after the report is opened, and each operator made below shares
    // it.
    const Track track = PrepareTrack(run, feature, inputs.path, TrackRulesOf(inputs));

    ZOLBody_var result = RunWithTwistedAreas(
        sweep, {.make = [&](const ZOLTopData& data) { return MakeOperator(sweep, data, inputs, track); },
                .onFirstRefusal = [&](const ZOLError& error) { BlameProfileForAnchors(error, inputs); }});
    sweep.ShowOperator(SweepRun::Display::kOperator);
    return result;
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNSweepType, ZOLRKNSweepUnspec, "RKNSweepUnspec");

}  // namespace rkn::sweep::profile

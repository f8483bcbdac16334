// The positioning companion of the explicit sweep. It makes no geometry: it asks operators that are never run for the
// two axis systems by which the profile can be positioned. When anything fails it keeps what it had, without an error.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "common/SilentFailure.h"
#include "object/Settings.h"
#include "shape/Queries.h"
#include "shape/Sketch.h"
#include "sweep/WireRelimitation.h"
#include "sweep/profile/DefaultPositions.h"
#include "sweep/profile/Track.h"

namespace rkn::sweep::profile {
namespace {

using namespace ZOLRynUtilitiesBody;

const ZOLSoftwareModification ModifRKNSweepUnspecPosInputsBuild("ModifRKNSweepUnspecPosInputsBuild",
                                                                "DC02D7F0-6648-11D5-AB3A-001083FF0519", 6);
// Levels add up, and two of them take something away: from kFrameWithoutAngle the angle is left
// out, and from kOperatorsLayDown the track no longer lays the guide down. At level 3, for
// example, the plane is oriented and the second guide followed without an angle, while the track
// still lays the guide down and a closed profile is not anchored.
enum CompanionLevel {
  kOrientPlane = 1,
  kFrameWithoutAngle = 2,
  kFollowSecondGuide = 3,
  kProfileInPlace = 4,
  kOperatorsLayDown = 5,
  kAnchorClosedProfile = 6,
};

// Whatever the type of the law, the operator gets a constant one at its start value, since only
// the frame at the start is wanted. The end value and the angle sector play no part. Without a
// type or a start, the operator gets no law.
void SetFirstAngle(ZOLIQBLFrFTopologicalSweep& op, BuildRun& run, const ZOLSweepLaw& angle) {
  if (angle.type == ZOLRKNBasicLawType::kNone || !angle.start) return;
  op.SetAngleLaw(run.Temporary(run.Factory()->CreateConstantLaw(0, 1, angle.start->GetStoredValue())));
}

// Anchors go in as a pair: if the centre of one cannot be found, neither is set.
void SetGivenAnchors(ZOLIQBLFrFTopologicalSweep& op, const ZOLIRKNSweepUnspec& feature) {
  const auto first = EstimateFirstCellCenter(feature.GetAnchorPoints()[0]);
  const auto second = EstimateFirstCellCenter(feature.GetAnchorPoints()[1]);
  if (first && second) op.SetAnchorPoints(*first, *second);
}

/// What a dialog shows: the frames at both ends, that of the profile, and the plane that stands in for a reference.
void ShowPlanes(ZOLIQBLFrFTopologicalSweep& op, const ZOLIRKNSweepUnspec& feature, const ZOLIRKNSweep& common) {
  std::vector<ZOLMathPlane> planes;
  // This changes the operator for good, so the caller must have read the frame it wants to store
  // before.
  op.SetProfilePositioning(ZOLProfilePositioning::kInPlace);
  for (const auto& axis : {op.ComputeMovingFrame(0), op.ComputeMovingFrame(1), op.GetProfileAxis()}) {
    // An axis that cannot be computed is left out, so the list holds from none to three planes
    // here, and their position in it does not tell which is which.
    if (axis) planes.emplace_back(axis->GetOrigin(), axis->GetFirstDirection(), axis->GetSecondDirection());
  }
  // The default reference is shown only when neither a surface nor a second guide takes its place.
  // Its plane is put at the centre of the spine, or of the first guide when there is no spine.
  if (!feature.GetReferenceSurface() && !GetFirstBody(feature.GetGuide(2))) {
    const auto center = EstimateFirstCellCenter(common.GetSpine() ? common.GetSpine() : feature.GetFirstGuide());
    if (const auto normal = op.GetDefaultReference(); normal && center) planes.emplace_back(*center, *normal);
  }
  const auto data = ZOLNew<ZOLRynBuildDiagnosisDataSweep>();
  data->SetListOfAxes(std::move(planes));
  feature.Feature()->SetDiagnosisData(data);
}

// A sketch whose axis mode is on answers from its own axes, with the third direction made from the
// other two, and the operator is left untouched. Otherwise the operator is switched to kInOwnAxis,
// which is why it must not be the one that computes the moving frame.
std::optional<ZOLMathAxis> AxisOfProfile(ZOLIQBLFrFTopologicalSweep& op, const ZOLIRKNSweepUnspec& feature) {
  if (const ZOLISketch_var sketch{feature.GetProfile()}; sketch && feature.GetProfileSketchAxisMode()) {
    const ZOLISketch::AxisData data = sketch->GetAxisData();
    const ZOLMathDirection u = data.h, v = data.v;
    return ZOLMathAxis(data.origin, u, v, Cross(u, v));
  }
  op.SetProfilePositioning(ZOLProfilePositioning::kInOwnAxis);
  return op.GetProfileAxis();
}

/// The levels go into the configuration of the sweep's type object, and it is for the sweep to store that.
void ProposePositions(ZOLISpecObject& companion) {
  // Build runs on the companion, but the inputs, flags and levels belong to its father, the sweep.
  // This second run is opened on that one, and the companion is needed again only to store the
  // result.
  BuildRun run = BuildRun::OfTypeObject(companion.GetFather());
  const auto feature = run.As<ZOLIRKNSweepUnspec>();
  const auto common = run.As<ZOLIRKNSweep>();
  if (!feature || !common) return;
  run.RecordFlags({ModifRKNSweepUnspecPosInputsBuild});
  AddWireRelimitationModification(run.Data());
  const int level = run.Level(ModifRKNSweepUnspecPosInputsBuild);

  const ZOLBody_var profile = GetFirstBody(feature->GetProfile());
  // Only a profile in one piece is positioned. Like the other early returns, this one stores
  // nothing.
  if (!profile || profile->GetNbDomains() != 1) return;
  // Unlike the sweep itself, the companion never retries with the sides exchanged.
  const Track track = PrepareTrack(
      run, *feature, ReadPath(*common),
      {.retry = Retry::kNever, .orientsPlane = level >= kOrientPlane, .laysGuideDown = level < kOperatorsLayDown});

  // Both operators share the profile and the lay-down tolerance; they differ in their guides and
  // in what is set on them afterwards.
  const auto makeOperator = [&](const ZOLListPtrZOLBody& guides) {
    auto op = Made(ZOLQBLCreateFrFTopologicalSweep(run.Factory(), run.Data(), guides, profile));
    if (track.NeedsLayDown() && level >= kOperatorsLayDown) op->SetLayDownTolerance(LayDownToleranceOf(run.Feature()));
    return op;
  };
  ZOLListPtrZOLBody guides{track.guide};
  if (const auto second = GetFirstBody(feature->GetGuide(2)); second && level >= kFollowSecondGuide) {
    guides.Append(second);
  }
  // Two operators are needed because each is put in a positioning mode of its own. The one for the
  // frame may follow both guides and gets the track; the one for the profile has the first guide
  // alone and is asked just for the profile's axis.
  const auto forFrame = makeOperator(guides), forProfile = makeOperator({track.guide});
  SetTrack(*forFrame, *feature, track);
  if (track.Reference() && level < kFrameWithoutAngle) SetFirstAngle(*forFrame, run, feature->GetAngleLaw());
  forFrame->SetProfilePositioning(level >= kProfileInPlace ? ZOLProfilePositioning::kInPlace
                                                           : ZOLProfilePositioning::kInGivenAxis);
  if (level >= kAnchorClosedProfile && IsAClosedWire(profile)) SetGivenAnchors(*forFrame, *feature);

  const std::optional<ZOLMathAxis> frame = forFrame->ComputeMovingFrame(0);
  // This comes after the frame is computed, because showing the planes switches the operator to
  // kInPlace, which would change the frame at levels below kProfileInPlace.
  if (IsDiagnosisModeOn()) ShowPlanes(*forFrame, *feature, *common);
  const std::optional<ZOLMathAxis> profileAxis = AxisOfProfile(*forProfile, *feature);
  // The two axes describe one positioning, so they are stored together or not at all.
  if (profileAxis && frame) StoreDefaultPositions(companion, *profileAxis, *frame);
}

// Build computes and stores the two positions; the getters only read what is stored and start no
// computation. The class is registered once for each of these two roles.
class ZOLRKNSweepUnspecPosInputs final : public ZOLRynBaseBuild, public ZOLIBuild, public ZOLIRKNDefaultPositioner {
 public:
  long Build() override {
    return RunBuild(Feature(), FailSilently(), [](BuildRun& run) { ProposePositions(*run.Feature()); });
  }

  long GetFirstDefaultAxis(ZOLMathAxis& axis) override {
    return ReadDefaultPosition(*Feature(), DefaultPosition::kProfileAxis, axis);
  }
  long GetSecondDefaultAxis(ZOLMathAxis& axis) override {
    return ReadDefaultPosition(*Feature(), DefaultPosition::kMovingFrame, axis);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNSweepUnspecPosInputs, "RKNSweepUnspecPosInputs");
ZOL_REGISTER_TIE(ZOLIRKNDefaultPositioner, ZOLRKNSweepUnspecPosInputs, "RKNSweepUnspecPosInputs");

}  // namespace rkn::sweep::profile

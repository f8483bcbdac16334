// The extrusion of a profile along a direction, and the cylinder, which is that of a circle.
#include "common/BuildRoad.h"
#include "common/JournalWalk.h"
#include "extrude/Capping.h"
#include "extrude/Direction.h"
#include "modeler/BasicBodyFactory.h"
#include "modeler/BodyQueries.h"
#include "modeler/Prism.h"
#include "object/Settings.h"

namespace rkn {
namespace {

using namespace extrude;
using namespace ZOLRynUtilitiesBody;

// Sweeps a profile along a direction between two lengths or limiting elements, for extrusions and
// cylinders alike. ReadExtrusion and ReadCylinder fill the same ExtrudeInputs, and a radius in it
// marks a cylinder. BuildExtrusion then opens the report, computes the direction, makes the
// profile ready by drawing a circle or capping it, and hands it to Extrusion, whose prism gives
// the body that the report stores. Many steps depend on the level of the modification, so a change
// to one must keep the behaviour of the lower levels.
const ZOLSoftwareModification ModifRKNExtrudeBuild2("ModifRKNExtrudeBuild2", "72635110-D52A-11D5-803E-0010B5D44DFF", 1);
enum ExtrudeLevel2 { kRefuseUnreadableDirection = 1 };

const ZOLSoftwareModification ModifRKNExtrudeBuild("ModifRKNExtrudeBuild", "78F9F0C6-7A1A-11D6-805B-0010B5D44DFF", 12);
enum ExtrudeLevel {
  kHealProfile = 1,  ///< Also refuses an unreadable direction.
  kRecheckInputs = 2,
  kRefuseInfiniteProfile = 3,
  kLeaveSurfaceUnkeyed = 4,
  kSketchGivesDirection = 5,
  kCapRepairedProfile = 6,
  kReportLimits = 7,
  kReportCircleDeleted = 8,
  kKeyLimits = 9,
  kLocalInverseIsSketch = 10,
  kLimitPlaneFromPoint = 11,
  kLimitAfterHealing = 12,
};

struct ExtrudeInputs {
  DirectionInputs direction;
  Limits limits;
  // ReadCylinder leaves this at its default, so a cylinder is swept as a surface and its circle is
  // not capped.
  ZOLProfileContext context = ZOLProfileContext::kSurface;
  std::optional<double> radius{};  ///< Of a cylinder, whose profile is its centre.
};

ExtrudeInputs ReadExtrusion(const ZOLIRKNExtrude& extrusion, const DirectionRules& rules) {
  const DirectionInputs direction{{BodyOf(extrusion.GetProfile()), extrusion.GetProfile()},
                                  extrusion.GetDirection(),
                                  extrusion.GetAutomaticDirectionMode(),
                                  extrusion.GetInversion()};
  // This check uses only the profile and direction inputs, and refuses them before the lengths and
  // limits are read.
  CheckProfileCanGiveDirection(direction, rules);
  const double first = StoredValueOr(extrusion.GetFirstLength(), 0);
  return {direction, ReadLimits(extrusion, first, StoredValueOr(extrusion.GetSecondLength(), 0)),
          extrusion.GetContext()};
}

// The cylinder's own steps are kept out of line, so that an extrusion's run through the shared build stays short.
[[gnu::noinline]] ExtrudeInputs ReadCylinder(const ZOLIRKNCylinder& cylinder) {
  const DirectionInputs direction{
      {BodyOf(cylinder.GetCenter()), cylinder.GetCenter()}, cylinder.GetDirection(), {}, cylinder.GetInversion()};
  if (!direction.IsDefined()) throw InternalError1100();
  // The second length is measured backwards from the centre, hence the minus sign: a first length
  // of 10 and a second of 5 give a sweep from -5 to 10.
  const Limits limits{-StoredValueOr(cylinder.GetSecondLength(), 0), StoredValueOr(cylinder.GetFirstLength(), 0)};
  // What counts is that the two ends differ, not that each length is positive. Lengths of 10 and
  // -10 both end at 10 and are refused, as are two lengths of 0.
  if (limits.start == limits.end) throw InternalError900();
  return {.direction = direction, .limits = limits, .radius = StoredValueOr(cylinder.GetRadius(), 0)};
}

/// None when the centre has no vertex or the direction no line: the centre itself is then swept.
[[gnu::noinline]] ZOLBody_var MakeCircle(BuildRun& run, const DirectionInputs& inputs, double radius) {
  const basic::CircleAcrossEdge construction{GetFirstCellFromBody(inputs.profile.body, kPointDimension),
                                             GetFirstCellFromSpec(inputs.object->Feature(), kCurveDimension), radius};
  if (!construction.center || !construction.edge) return nullptr;
  const ZOLBody_var circle = ZOLIBasicBodyFactory_var(run.Factory())->CreateBasicBody(run.Data(), construction);
  // Both the vertex and the line exist at this point, so a missing circle is a failure and not a
  // reason to sweep the centre.
  if (!circle) throw InternalError2100(inputs.profile.feature);
  return run.Temporary(circle);
}

/// The sweep of a profile that is ready for it.
class Extrusion {
 public:
  Extrusion(BuildRun& run, int level, const ExtrudeInputs& inputs, const ZOLMathDirection& direction)
      : run_(run), level_(level), inputs_(inputs), direction_(direction) {}

  ZOLBody_var Sweep(const Capped& profile) {
    // The prism is created and checked before any healing, so a profile that passes is swept as it
    // was given.
    ZOLVar<ZOLIQBLTopPrism> prism = Made(CreatePrism(profile.body));
    const std::vector<ZOLTopOpInError> errors = prism->CheckInputs();
    // Below level 12 the limits go on the first prism only. If that one is then replaced by a
    // healed prism, the sweep runs by its lengths alone. From level 12 on they are set after the
    // replacement, on the prism that is really swept.
    if (level_ < kLimitAfterHealing) SetLimits(*prism);
    if (!errors.empty()) prism = HealedPrism(profile, errors);
    if (level_ >= kLimitAfterHealing) SetLimits(*prism);
    // The limits take no part in the check, so only a healed profile can answer otherwise than before.
    if (level_ >= kRecheckInputs && !errors.empty()) {
      // Healing does not prove that the profile is now accepted, so from level 2 on the first
      // remaining error is thrown. Below that level the healed prism is swept without a second
      // check.
      if (const auto remaining = prism->CheckInputs(); !remaining.empty()) remaining.front().Throw();
    }
    ZOLBody_var swept = Made(ResultOf(prism));
    // One warning covers both kinds of change to the profile, the repair made while capping and
    // the healing made here. It is given only after the sweep has returned, and only in diagnosis
    // mode.
    if ((profile.isRepaired || !errors.empty()) && IsDiagnosisModeOn()) run_.Warn(Warning("RKNMODELINTERNAL_ERR_4700"));
    return swept;
  }

 private:
  ZOLVar<ZOLIQBLTopPrism> CreatePrism(const ZOLBody_var& profile) {
    const Limits& limits = inputs_.limits;
    return ZOLQBLCreateTopPrism(run_.Factory(), run_.Data(), profile, direction_, limits.start, limits.end);
  }

  /// The prism of the healed profile, for a profile that the prism refuses: rare, so out of the usual path.
  [[gnu::cold]] ZOLVar<ZOLIQBLTopPrism> HealedPrism(const Capped& profile, const std::vector<ZOLTopOpInError>& errors) {
    // At level 0 no healing is tried. The null prism then leads to the throw below, which reports
    // the first error of the original profile and not one from the healing.
    ZOLVar<ZOLIQBLTopPrism> prism =
        level_ >= kHealProfile ? CreatePrism(Healed(run_, run_.Data(), profile.body)) : nullptr;
    if (!prism) errors.front().Throw();
    return prism;
  }

  /// A volume goes on beyond an element by the length of that side; a surface stops at it.
  void SetLimits(ZOLIQBLTopPrism& prism) {
    for (const Limits::Element& limit : inputs_.limits.elements) {
      // The start is negative on the second side, so its sign is turned to give a length: limits
      // from -5 to 10 give 10 for the first side and 5 for the other.
      const double length = limit.side == ZOLLimitSide::kFirst ? inputs_.limits.end : -inputs_.limits.start;
      prism.SetLimit(limit.side, limit.IsPoint() ? PlaneThrough(limit.body) : limit.body,
                     inputs_.context == ZOLProfileContext::kVolume ? length : 0);
    }
  }

  /// A limit given by a point is rare: out of line.
  [[gnu::cold]] ZOLBody_var PlaneThrough(const ZOLBody_var& point) {
    const ZOLIBasicBodyFactory_var factory(run_.Factory());
    // The plane is made in two steps: one across the direction, which fixes only the orientation,
    // and then the one parallel to it that passes through the point.
    const ZOLBody_var across = Made(run_.Temporary(factory->CreatePlane(run_.Data(), direction_, 0)));
    ZOLBody_var plane =
        Made(run_.Temporary(factory->CreateBasicBody(run_.Data(), basic::PlaneParallelToPlane{point, across})));
    if (level_ >= kLimitPlaneFromPoint) ReportCreatedFrom(GetFirstCellFromBody(point, kPointDimension), *plane);
    return plane;
  }

  /// Adds the vertex to the sources of the plane's faces.
  void ReportCreatedFrom(const ZOLCell_var& vertex, const ZOLBody& plane) {
    const ZOLListPtrZOLCell faces = plane.GetAllCells(kSurfaceDimension);
    // An item is not edited in place. Its sources are taken into a new list, the vertex is added,
    // the old item is switched off, and a new creation with the same results is reported instead.
    ForEachItem(run_.Journal(), ItemType::kCreation, [&](ZOLNTXJournalItem& item, ZOLNTXJournalList& list) {
      if (!faces.Contains(item.GetConstructedObject())) return;
      ZOLListPtrZOLCell sources(item.GetFirstObjs());
      if (!sources.Contains(vertex)) sources.Append(vertex);
      item.SetActiveMode(false);
      list.Report(ItemType::kCreation, sources, item.GetLastObjs());
    });
  }

  BuildRun& run_;
  int level_;
  // Held by reference, as the run is, so the inputs must outlive this object. BuildExtrusion meets
  // this by using the object within a single statement while its own inputs are still alive.
  const ExtrudeInputs& inputs_;
  ZOLMathDirection direction_;
};

// Below level 7 the limiting elements are left out of the report, and below level 9 the two ends
// of the sweep get no key of their own. These choices affect how the result is named, so they must
// stay tied to their levels.
Report OpenReport(BuildRun& run, int level, const ExtrudeInputs& inputs) {
  const bool keysLimits = level >= kKeyLimits;
  return {run,
          inputs.context,
          inputs.direction.profile,
          level >= kReportLimits ? inputs.limits.elements : std::vector<Limits::Element>(),
          {level >= kLeaveSurfaceUnkeyed, keysLimits ? MfKeyTop : MfKeyNone, keysLimits ? MfKeyBottom : MfKeyNone}};
}

void BuildExtrusion(BuildRun& run) {
  run.RecordFlags({ModifRKNExtrudeBuild2, ModifRKNExtrudeBuild});
  const int level = run.Level(ModifRKNExtrudeBuild);
  // An unreadable direction is refused when either modification asks for it: the first from level
  // 1 on, or the second at level 1, even if the first is still at 0.
  const DirectionRules rules{
      .sketchGivesDirection = level >= kSketchGivesDirection,
      .localInverseIsSketch = level >= kLocalInverseIsSketch,
      .refusesUnreadable = level >= kHealProfile || run.Level(ModifRKNExtrudeBuild2) == kRefuseUnreadableDirection};

  const auto cylinder = run.As<ZOLIRKNCylinder>();
  const ExtrudeInputs inputs =
      cylinder ? ReadCylinder(*cylinder) : ReadExtrusion(*Mandatory(run.As<ZOLIRKNExtrude>()), rules);
  const Profile& profile = inputs.direction.profile;
  if (level >= kRefuseInfiniteProfile && IsInfinite(profile.body)) throw InputError("RKNMODELINPUT_ERR_8100");

  const Report report = OpenReport(run, level, inputs);
  const ZOLMathDirection direction = ComputeDirection(inputs.direction, rules);
  // The test asks whether a radius is held, not whether it differs from zero. A cylinder whose
  // radius falls back to 0 still goes to MakeCircle, while an extrusion holds none and skips it.
  const ZOLBody_var circle = inputs.radius ? MakeCircle(run, inputs.direction, *inputs.radius) : nullptr;
  const Capped capped = inputs.context == ZOLProfileContext::kVolume
                            ? CapForExtrusion(run, profile, direction, /*usesRepair=*/level >= kCapRepairedProfile)
                            : Capped{circle ? circle : profile.body};

  const ZOLBody_var swept = Extrusion(run, level, inputs, direction).Sweep(capped);
  // The circle is a construction of this build and not an input. It can go only after the sweep
  // has used it, and its removal is written to the journal that the report relies on when it
  // stores the result.
  if (circle && level >= kReportCircleDeleted) run.Factory()->RemoveWithJournal(circle, run.Journal());
  report.Store(swept);
}

class ZOLRKNExtrude final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override { return RunBuild(Feature(), {}, BuildExtrusion); }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNExtrude, "RKNExtrude");
// The same class also serves cylinder features, which is why BuildExtrusion first asks whether the
// feature is one.
[[maybe_unused]] static const bool kBuildsCylinders = ZOLMetaClass::SetExtensionOf("ZOLRKNExtrude", "RKNCylinder");

}  // namespace rkn

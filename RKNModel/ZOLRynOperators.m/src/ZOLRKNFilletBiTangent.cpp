// The fillet between two surfaces: of one radius, of a radius that follows a law, or along a curve on one of them.
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "fillet/FilletType.h"
#include "shape/Queries.h"
#include "shape/Reference.h"
#include "shape/features/IntegratedLaw.h"

namespace rkn {
namespace {

using namespace ZOLRynUtilitiesBody;

// Computes the fillet between two supports by describing it as a ribbon and passing that to the
// modeler's fillet operator. ReadInputs gathers and checks the feature's data, and MakeRibbon
// turns it into one of three ribbons: along a curve, with a radius law, or of constant radius.
// Compute opens the report before the ribbon is made, because laying a curve on a support can
// itself write to the journal. It stores the body only after the check for an infinite result.
const ZOLSoftwareModification ModifRKNFilletBiTangentBuild("ModifRKNFilletBiTangentBuild",
                                                           "28FE9A2A-89CC-11D6-BE37-0002B35CCDE5", 6);
enum BiTangentLevel {
  kReportLayDown = 1,
  kRefuseTwoInfiniteSupports = 2,
  kFaceFaceStart = 3,
  kNoFaceFaceStartOnCurve = 4,
  kCheckLawPoints = 5,
  // Shares its number with the check of the law's points, so a feature gets both behaviours
  // together or neither.
  kNewerAlgorithmOnCurve = 5,
  kLawAgainstSpine = 6,
};

const ZOLSoftwareModification ModifRKNFilletBiTangentBuild2("ModifRKNFilletBiTangentBuild2",
                                                            "D0D0601D-7117-456D-A32C-7EA057ADC709", 1);
enum BiTangentLevel2 { kRefuseInfiniteResult = 1 };

/// The ratios on the spine between which the law runs.
struct LawRange {
  double from = 0, to = 1;
};

struct Inputs {
  ZOLISpecObject_var first, second;
  std::vector<ZOLFilletSupport> supports{};
  double radius = 0;
  SpecBody curve{};
  ZOLBody_var spine{};
  ZOLISpecObject_var law{};  ///< Only with a spine.
  LawRange range{};
  bool isChordal = false;
  std::optional<double> conicParameter{};

  // A curve alone is not enough, the spine must be there too. Tests elsewhere look at the curve by
  // itself: ReadSection refuses a conic section as soon as a curve is given, with or without a
  // spine.
  bool FollowsCurve() const { return spine && curve.body; }
};

void ReadSupportFaces(const ZOLIRKNFilletBiTangent& feature, Inputs& in) {
  for (const ZOLISpecObject_var& element : feature.GetSupportFaces()) {
    const ZOLIMfBRep_var reference(element);
    const ZOLISpecObject_var owner = reference ? reference->GetFeature() : nullptr;
    // A face that belongs to neither support is passed over without an error. The supports must
    // already be in place, in the order first and second, because the face is added to one of them
    // by index.
    if (owner != in.first && owner != in.second) continue;
    in.supports[owner == in.first ? 0 : 1].faces.Append(GetFirstCellFromSpec(element, kSurfaceDimension));
  }
}

LawRange ReadLawRange(const ZOLIRKNFilletBiTangent& feature, const Inputs& in, int level) {
  const ZOLISpecObject_var from = feature.GetLawFirstPoint(), to = feature.GetLawSecondPoint();
  if (level >= kCheckLawPoints) {
    // A constant law has the same value all along the spine, so it needs no points and runs over
    // the full range from 0 to 1.
    if (ZOLIRKNIntegratedLaw_var(in.law)->GetLawType() == ZOLRKNBasicLawType::kConstant) return {};
    // The first point is required, but the second may be missing on a closed spine, where the law
    // can run round to the end.
    if (!from || (!to && !IsAClosedWire(in.spine))) throw InputError("RKNMODELINPUT_ERR_10020");
    if (IsInfiniteBody(in.spine)) throw InputError("RKNMODELINPUT_ERR_10030");
  }
  // The ratios are taken on the feature's own spine, not on the smoothed one used for the ribbon.
  // A first point at ratio 0.2 with no second point gives a range from 0.2 to 1.
  return {GetRatioFromSpecPoint(from, feature.GetSpine()).value_or(0),
          GetRatioFromSpecPoint(to, feature.GetSpine()).value_or(1)};
}

void ReadSection(const ZOLIRKNFilletBiTangent& feature, Inputs& in) {
  in.isChordal = feature.GetRadiusType() == ZOLFilletRadiusType::kChord;
  // A chord length goes only with the plain ribbon, so it is refused as soon as a spine or a curve
  // is present.
  if (in.isChordal && (feature.GetSpine() || in.curve.feature)) throw InputError("RKNMODELINPUT_ERR_10060");
  if (feature.GetSectionType() != ZOLFilletSectionType::kConic) return;
  const double parameter = feature.GetConicParameter()->GetStoredValue();
  // Both ends are excluded: 0.5 is accepted, while 0 and 1 are refused.
  if (parameter <= 0 || parameter >= 1) throw InputError("RKNMODELINPUT_ERR_10040");
  if (in.curve.feature) throw InputError("RKNMODELINPUT_ERR_10050");
  in.conicParameter = parameter;
}

Inputs ReadInputs(BuildRun& run, const ZOLIRKNFilletBiTangent& feature, int level) {
  Inputs in{Mandatory(feature.GetFirstSupport()), Mandatory(feature.GetSecondSupport())};
  if (level >= kRefuseTwoInfiniteSupports && IsInfinite(in.first) && IsInfinite(in.second)) {
    throw InputError("RKNMODELINPUT_ERR_10010");
  }
  in.supports =
      fillet::ReadSupports({{in.first, feature.GetFirstOrientation()}, {in.second, feature.GetSecondOrientation()}});
  in.radius = feature.GetRadius()->GetStoredValue();
  in.curve = {GetFirstBody(feature.GetSupportCurve()), feature.GetSupportCurve()};
  if (feature.GetSpine()) {
    // The law is read only inside this branch, so a radius law on a feature without a spine has no
    // effect and the constant radius is used.
    in.spine = run.Temporary(Mandatory(ZOLRynUtilitiesLaw::GetSmoothSpine(feature.GetSpine())));
    in.law = feature.GetRadiusLaw();
  }
  ReadSupportFaces(feature, in);
  // Needs the spine and the law set above, just as ReadSection needs the curve, so these two calls
  // must stay at the end.
  if (in.law) in.range = ReadLawRange(feature, in, level);
  ReadSection(feature, in);
  return in;
}

struct Ribbon {
  ZOLDynFaceFaceFilletRibbon definition;
  bool isSwapped = false;  ///< The feature's second support is its first.
};

/// The support that carries the curve comes first.
Ribbon RibbonOnCurve(BuildRun& run, const Inputs& in, int level) {
  // Below level 1 the laying down leaves no trace in the journal, and the result is named without
  // it.
  const ZOLTopData data = level >= kReportLayDown ? run.Data() : run.Data().WithoutJournal();
  for (const bool isSwapped : {false, true}) {
    const ZOLFilletSupport &carrier = in.supports[isSwapped ? 1 : 0], &other = in.supports[isSwapped ? 0 : 1];
    const ZOLLaidDown laid = ZOLRynUtilitiesOperators::LayDown(run.Factory(), data, in.curve.body, carrier.body,
                                                               LayDownToleranceOf(run.Feature()));
    // A curve that cannot be laid on the first support is no error yet, the second is tried next.
    // Only when neither takes it does the function throw.
    if (!run.Temporary(laid.body)) continue;
    WarnIfPartlyLaidDown(run, {in.curve, {carrier.body, isSwapped ? in.second : in.first}}, laid);
    ZOLDynFaceFaceFilletRibbon ribbon(laid.body, carrier, other, in.spine);
    ribbon.SetFilletTool(true);
    // The swap is passed back because the trimming mode speaks of the feature's first and second
    // support, while the ribbon may now hold them the other way round.
    return {ribbon, isSwapped};
  }
  throw InternalError("RKNMODELINTERNAL_ERR_1201");
}

Ribbon RibbonWithLaw(BuildRun& run, const Inputs& in, int level) {
  const ZOLIWobLaw_var source(in.law);
  ZOLLaw_var law = run.Temporary(source ? source->GetGeometricLaw() : nullptr);
  ZOLLaw_var mapping = run.Temporary(ZOLDynVariableFilletLaw::GetMappingLaw(run.Factory()));
  LawRange range = in.range;
  // A law whose points run against the spine is turned round together with its range. From 0.8 to
  // 0.2 becomes from 0.2 to 0.8, and the reversed mapping keeps each value at its place.
  if (level >= kLawAgainstSpine && range.from > range.to) {
    mapping = run.Temporary(ZOLQBLLawUtilities::CreateReversedLaw(mapping));
    range = {1 - range.from, 1 - range.to};
  }
  // An interpolated law has points of its own on the spine.
  const ZOLRKNBasicLawType type = ZOLIRKNIntegratedLaw_var(in.law)->GetLawType();
  if (type != ZOLRKNBasicLawType::kInterpolated) {
    law = run.Temporary(ZOLDynVariableFilletLaw::ExtendVariableFilletLaw(law, range.from, range.to));
  }
  ZOLDynFaceFaceFilletRibbon ribbon(in.supports[0], in.supports[1], in.spine, mapping, law);
  ribbon.SetFilletTool(true);
  ribbon.SetLawSmoothingOption(type == ZOLRKNBasicLawType::kKnowledge);
  return {ribbon};
}

ZOLDynFaceFaceFilletRibbon MakeRibbon(BuildRun& run, const ZOLIRKNFilletBiTangent& feature, const Inputs& in,
                                      int level) {
  // The order of the tests matters: a curve with a spine wins over a law, and the constant radius
  // is used only when neither applies.
  auto [ribbon, isSwapped] = in.FollowsCurve() ? RibbonOnCurve(run, in, level)
                             : in.law          ? RibbonWithLaw(run, in, level)
                                               : Ribbon{{in.supports[0], in.supports[1], in.radius}};
  // An unknown mode leaves the trimming to the modeler.
  const ZOLFilletTrimMode trim = feature.GetTrimMode();
  if (trim >= ZOLFilletTrimMode::kNone && trim <= ZOLFilletTrimMode::kSecond) {
    fillet::SetTrimming(ribbon, trim, isSwapped);
  }
  fillet::SetEnds(ribbon, feature.GetRibbonRelimitation());
  ribbon.SetReconfigFillFunction(ZOLDynFilletRibbon::FillFunction::ZOLDynC1SingleFaceFilling);
  // At level 3 this start is used for each ribbon without a law. From level 4 on it is also left
  // out for one that follows a curve.
  if (level >= kFaceFaceStart && !in.law && (level < kNoFaceFaceStartOnCurve || !in.FollowsCurve())) {
    ribbon.SetFaceFaceInitMode(true);
  }
  ribbon.SetFilletRadiusType(in.isChordal);
  if (in.conicParameter) ribbon.SetFilletSectionType(*in.conicParameter);
  return ribbon;
}

[[noreturn]] void RefuseInfinite(const ZOLBody_var& result) {
  constexpr std::string_view kKey = "RKNMODELINTERNAL_ERR_1250";
  auto diagnosis = MakeError<ZOLNTXDiagnosis>(kKey);
  // The infinite body is attached as context so that ShowRefusal, which takes this type of error,
  // can store it on the feature for display.
  diagnosis.SetLocation({.bodies = {}, .context = {result}});
  auto error = MakeError<ZOLTopOpInError>(kKey);
  error.SetDiagnosisList({diagnosis});
  throw error;
}

class ZOLRKNFilletBiTangent final : public fillet::FilletType {
  void Compute(BuildRun& run, ZOLBody_var& body) override {
    run.RecordFlags({ModifRKNFilletBiTangentBuild, ModifRKNFilletBiTangentBuild2});
    const int level = run.Level(ModifRKNFilletBiTangentBuild);
    const auto feature = run.As<ZOLIRKNFilletBiTangent>();
    const Inputs in = ReadInputs(run, *feature, level);

    ZOLReportInputs reported = fillet::ReportSupports(in.first, in.second, feature->GetTrimMode());
    if (in.FollowsCurve()) reported.Append({in.curve.feature, kNoCopy});
    run.OpenReport(reported);

    const ZOLDynFaceFaceFilletRibbon ribbon = MakeRibbon(run, *feature, in, level);
    if (const auto op = ZOLQBLCreateDynAdvancedFillet(run.Factory(), run.Data())) {
      // Here the curve's body counts even without a spine, unlike in FollowsCurve. Chord lengths
      // and conic sections turn the option on at every level.
      if ((level >= kNewerAlgorithmOnCurve && in.curve.body) || in.isChordal || in.conicParameter) {
        op->SetModeOption(true);
      }
      op->AppendFaceFaceRibbon(ribbon);
      body = ResultOf(op);
    }
    if (run.Level(ModifRKNFilletBiTangentBuild2) >= kRefuseInfiniteResult && IsInfiniteBody(body)) RefuseInfinite(body);
    run.StoreConfiguration();
    StoreRKNProcReport(run.Feature(), Made(body), reported);
  }

  void ShowRefusal(BuildRun& run, const ZOLTopOpInError& error) override {
    StoreNTXDiagnosisBodiesOnFeature(error, run.Feature());
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNFilletType, ZOLRKNFilletBiTangent, "RKNFilletBiTangent");

}  // namespace rkn

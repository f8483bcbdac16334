// The extrapolation: a curve or a surface extended beyond a boundary, by a length or up to a limit.
#include <cstdint>

#include "common/BuildRoad.h"
#include "common/DiagnosisText.h"
#include "common/Inputs.h"
#include "common/JournalWalk.h"
#include "extrapol/Steps.h"
#include "modeler/Assemble.h"
#include "object/Dictionary.h"
#include "shape/Extensions.h"

namespace rkn {
namespace {

using namespace extrapol;

const ZOLSoftwareModification ModifRKNExtrapolBuild5("ModifRKNExtrapolBuild5", "034D11EC-735E-11D4-9F19-00508B130755",
                                                     1);
const ZOLSoftwareModification ModifRKNExtrapolBuild9("ModifRKNExtrapolBuild9", "BB67AC00-3ED6-11D5-9F5F-00508B130755",
                                                     1);
/// Looks for the end of a curve among linked points too. The modeler has none, so both levels find the same.
const ZOLSoftwareModification ModifRKNExtrapolBuild3("ModifRKNExtrapolBuild3", "B459BD4D-CDDA-11D5-8043-0010B5D4491C",
                                                     1);
const ZOLSoftwareModification ModifRKNExtrapolBuild4("ModifRKNExtrapolBuild4", "6DBF532E-A873-11D6-8079-0010B5D4491C",
                                                     1);
// Unlike the flags read as on or off, this one carries the version number. ValueOf reads it and
// SetApplicativeConfiguration forces it, so its level is also the applicative configuration.
const ZOLSoftwareModification ModifRKNExtrapolBuild2("ModifRKNExtrapolBuild2", "C6A1FA02-A91E-11D6-8079-0010B5D4491C",
                                                     kLatestVersion);
const ZOLSoftwareModification ModifRKNExtrapolBuild8("ModifRKNExtrapolBuild8", "ABE801AC-5180-0000-0280-031592000000",
                                                     1);
const ZOLSoftwareModification ModifRKNExtrapolBuild7("ModifRKNExtrapolBuild7", "B0E19EAA-B7B5-0000-0280-031551000000",
                                                     1);
const ZOLSoftwareModification ModifRKNExtrapolBuild("ModifRKNExtrapolBuild", "BA4DC34F-DE91-4D6A-8797-C4236227D7BE", 1);
const ZOLSoftwareModification ModifRKNExtrapolBuild6("ModifRKNExtrapolBuild6", "6F98218D-EC3F-4022-971F-70AA1458F45D",
                                                     1);
const ZOLSoftwareModification ModifRKNExtrapolBuild10("ModifRKNExtrapolBuild10", "48F569D7-133D-4763-B7BD-EE66C0E46553",
                                                      kCompareDistances);

/// Before there was a version, these flags made the applicative configuration: each is a bit of its hundreds.
const std::array kOldestFlags{&ModifRKNExtrapolBuild5, &ModifRKNExtrapolBuild9, &ModifRKNExtrapolBuild3,
                              &ModifRKNExtrapolBuild4};
// The place in the array above gives the weight: ModifRKNExtrapolBuild5 counts for 100,
// ModifRKNExtrapolBuild9 for 200, ModifRKNExtrapolBuild3 for 400 and ModifRKNExtrapolBuild4 for
// 800. Reordering the array would change the meaning of stored values.
constexpr unsigned kOldestFlagsUnit = 100;

// The flags are recorded first and their levels read afterwards, so the steps work from one fixed
// set of answers. ModifRKNExtrapolBuild3 is recorded but has no member here, as its levels make no
// difference.
Levels RecordLevels(BuildRun& run) {
  run.RecordFlags({ModifRKNExtrapolBuild5, ModifRKNExtrapolBuild9, ModifRKNExtrapolBuild3, ModifRKNExtrapolBuild4,
                   ModifRKNExtrapolBuild2, ModifRKNExtrapolBuild8, ModifRKNExtrapolBuild7, ModifRKNExtrapolBuild,
                   ModifRKNExtrapolBuild6, ModifRKNExtrapolBuild10});
  return {.version = run.Level(ModifRKNExtrapolBuild2),
          .refinement = run.Level(ModifRKNExtrapolBuild10),
          .renumbersBoundary = run.Level(ModifRKNExtrapolBuild5) > 0,
          .addsEdges = run.Level(ModifRKNExtrapolBuild9) > 0,
          .propagatesInTangency = run.Level(ModifRKNExtrapolBuild4) > 0,
          .hasTwoLimits = run.Level(ModifRKNExtrapolBuild8) > 0,
          .extendsStraightLimit = run.Level(ModifRKNExtrapolBuild7) > 0,
          .reportsExtendedBorders = run.Level(ModifRKNExtrapolBuild) > 0,
          .checksSide = run.Level(ModifRKNExtrapolBuild6) > 0};
}

// Order of the inputs: the curve that limits the first end, then boundary, element and support,
// then the curve and the boundary of the second end. Without a support the element alone replaces
// the middle group, and it is copied.
ZOLReportInputs CurveReportInputs(const Inputs& in, const Levels& levels) {
  ZOLReportInputs inputs;
  const auto addLimitingCurve = [&](const Limit& limit) {
    if (!levels.hasTwoLimits || !limit.IsUpTo()) return;
    // A limit that is a surface or a point is not listed; only a curve is reported as an input.
    if (MandatoryFirstBody(limit.upTo)->GetDimension() == kCurveDimension) inputs.Append({limit.upTo});
  };
  addLimitingCurve(in.first);
  if (in.support.feature) {
    inputs.AppendAll(ZOLReportInputs{{in.first.boundary.feature}, {in.element.feature}, {in.support.feature}});
  } else {
    inputs.Append({in.element.feature, kCopy});
  }
  addLimitingCurve(in.second);
  if (levels.hasTwoLimits && in.support.feature) inputs.Append({in.second.boundary.feature});
  return inputs;
}

/// Stored names rely on this list, which has the first of several boundaries twice and lacks the last.
ZOLReportInputs SurfaceReportInputs(const Inputs& in) {
  ZOLReportInputs inputs{{in.first.boundary.feature}};
  const ZOLListValZOLISpecObject_var boundaries = in.feature->GetBoundaries();
  // The strict bound is what leaves out the last one. Boundaries B1, B2, B3 give B1, B1, B2 and
  // then the element; a single boundary gives B1 and the element, as the loop does not run.
  for (int position = 1; position < boundaries.Size(); ++position) inputs.Append({boundaries[position]});
  inputs.Append({in.element.feature, in.assemble ? kCopy : kNoCopy});
  return inputs;
}

/// Whether the steps have made the extension alone, where the whole is wanted.
bool NeedsAssembly(const Inputs& in, const Levels& levels) {
  // An extension that is not tangent is never assembled here. A tangent surface is when the user
  // asks for it, and a tangent curve only if it has a support and the level of two limits is off.
  if (!in.first.IsTangent()) return false;
  return in.IsSurface() ? in.assemble : !levels.hasTwoLimits && in.support.feature;
}

/// Names the cells of the extension after those that they prolong.
void ReportAsExtendedBorders(const ZOLNTXJournalList_var& journal, const Levels& levels) {
  constexpr int kNewCellInfo = 10;
  journal->Tass();
  ForEachItem(journal, ItemType::kCreation, [&](ZOLNTXJournalItem& item, ZOLNTXJournalList&) {
    // From version kSeparateJournals on, a creation whose info is 10 or absent stays a creation;
    // one with another info becomes a modification. In older versions every creation becomes one.
    const bool staysCreation =
        levels.version >= kSeparateJournals && item.GetAssociatedInfo().value_or(kNewCellInfo) == kNewCellInfo;
    if (!staysCreation) item.ChangeType(ItemType::kModification);
    // Cleared after the choice above has read it, for both kinds of item.
    item.SetAssociatedInfo({});
  });
  // The deletions are switched off, not removed from the journal.
  ForEachItem(journal, ItemType::kDeletion,
              [](ZOLNTXJournalItem& item, ZOLNTXJournalList&) { item.SetActiveMode(false); });
}

ZOLBody_var Assemble(BuildRun& run, const Inputs& in, const Levels& levels, const ZOLBody_var& extension) {
  ZOLBody_var whole =
      Made(run.Temporary(ResultOf(ZOLQBLCreateTopAssemble(run.Factory(), run.Data(), {in.element.body, extension}))));
  // The renaming works on the journal that the assembly has just filled, so it has to come after
  // it. It needs the option of the feature, the level and a journal all three.
  if (in.feature->GetExtendBorders() && levels.reportsExtendedBorders && run.Journal()) {
    ReportAsExtendedBorders(run.Journal(), levels);
  }
  return whole;
}

void Extrapolate(BuildRun& run) {
  // The order matters: the levels decide whether a second limit is read, and the list of inputs
  // for the report includes that limit, so the report is opened last.
  Inputs in = ReadInputs(run);
  const Levels levels = RecordLevels(run);
  const bool isCurve = in.element.body->GetDimension() == kCurveDimension;
  if (isCurve && levels.hasTwoLimits) in.second = ReadSecondLimit(in);
  run.OpenReport(isCurve ? CurveReportInputs(in, levels) : SurfaceReportInputs(in));

  const ZOLBody_var result =
      Made(in.IsSurface() ? ExtrapolateSurface(run, in, levels) : ExtrapolateCurve(run, in, levels));
  // The steps may answer the extension alone; it is then joined to the element before being
  // stored.
  run.Store(NeedsAssembly(in, levels) ? Assemble(run, in, levels, result) : result);
}

void OnFailure(Failure& failure) {
  // Only the two kinds of operator error reset the cache. Of these, a refused input also gets its
  // message replaced and its bodies shown, provided that it brought diagnoses.
  const auto* refusal = failure.As<ZOLTopOpInError>();
  failure.resetCache = refusal || failure.As<ZOLTopOpIntError>();
  if (refusal && !refusal->GetDiagnosisList().empty()) {
    failure.message = DiagnosisText(*refusal);
    ShowLocatedBodies(failure.run, *refusal);
  }
  // Comes last and holds for any kind of failure: in this mode the error is left as it is and the
  // build answers E_FAIL.
  if (IsDiagnosisModeOn()) {
    failure.outcome = Failure::Outcome::kLeave;
    failure.code = E_FAIL;
  }
}

/// The level of the newest flag is a 16-bit number.
unsigned ValueOf(ZOLSoftwareConfiguration& configuration) {
  // The cast brings back the sign: a level of 65535 becomes -1, and leaves as the unsigned
  // 4294967295.
  const auto version = static_cast<std::int16_t>(configuration.GetModificationLevel(ModifRKNExtrapolBuild2));
  // A version other than 0 wins, and the oldest flags are then not looked at.
  if (version != 0) return static_cast<unsigned>(version);
  unsigned bits = 0;
  for (std::size_t bit = 0; bit < kOldestFlags.size(); ++bit) {
    // With ModifRKNExtrapolBuild5 and ModifRKNExtrapolBuild3 at level 1, the bits are 1 + 4 = 5
    // and the value is 500.
    bits += configuration.GetModificationLevel(*kOldestFlags[bit]) << bit;
  }
  return kOldestFlagsUnit * bits;
}

/// Also for every feature that the process makes from now on.
void Force(ZOLSoftwareConfiguration& configuration, const ZOLSoftwareModification& flag, int level) {
  flag.SetCurrentLevel(level);
  configuration.ForceModification(flag, level);
}

class ZOLRKNExtrapol final : public ZOLRynBaseBuild, public ZOLIBuild, public ZOLIRKNApplicativeConfiguration {
 public:
  long Build() override { return RunBuild(Feature(), {.onFailure = OnFailure}, Extrapolate); }

  long GetApplicativeConfiguration(unsigned& value) override {
    // Without a configuration the caller's value stays as it was, yet the call succeeds.
    if (const auto configuration = Configuration()) value = ValueOf(*configuration);
    return S_OK;
  }

  long GetLatestApplicativeConfiguration(unsigned& value) override {
    value = kLatestVersion;
    return S_OK;
  }

  /// A negative value goes the same way: its hundreds, in two's complement, pick the oldest flags.
  long SetApplicativeConfiguration(int value) override {
    const auto configuration = Configuration();
    // A value above the latest version is ignored, and the caller still gets S_OK.
    if (!configuration || value > static_cast<int>(kLatestVersion)) return S_OK;
    // Asking for the present value changes nothing and makes no new configuration. The cast lets a
    // negative value match what ValueOf gives for it.
    if (static_cast<unsigned>(value) == ValueOf(*configuration)) return S_OK;
    // 500 gives 5, binary 101, and forces the first and third flags. The division rounds towards
    // zero, so -100 gives -1, whose bits are all set, and all four are forced. A bit that is 0
    // leaves its flag as it is instead of switching it off.
    const int hundreds = value / static_cast<int>(kOldestFlagsUnit);
    for (std::size_t bit = 0; bit < kOldestFlags.size(); ++bit) {
      if ((hundreds & (1 << bit)) != 0) Force(*configuration, *kOldestFlags[bit], 1);
    }
    // The version takes the entire value, not just what the hundreds leave over. After 500,
    // ValueOf therefore finds 500 here and does not add up the flags.
    Force(*configuration, ModifRKNExtrapolBuild2, static_cast<std::int16_t>(value));
    // Done after the last change, so that the feature receives the configuration with both the
    // flags and the version in it.
    ZOLMfAlgoConfigServices::ForceNewConfiguration(Feature(), configuration);
    return S_OK;
  }

 private:
  ZOLSoftwareConfiguration_var Configuration() const {
    // Null for a feature that is not an extrapolation; the getter and the setter above then do
    // nothing.
    return ZOLVar<ZOLIRKNExtrapol>(Feature()) ? ZOLRKNGetConfiguration(Feature()) : nullptr;
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNExtrapol, "RKNExtrapol");
ZOL_REGISTER_TIE(ZOLIRKNApplicativeConfiguration, ZOLRKNExtrapol, "RKNExtrapol");

}  // namespace rkn

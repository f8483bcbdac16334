// The offset of a surface, exact or rough. Faces that cannot be offset may be left out, pass by pass.
#include "common/Errors.h"
#include "common/Inputs.h"
#include "object/Dictionary.h"
#include "offset/Steps.h"

namespace rkn {
namespace {

using namespace offset;

// Offsets a surface in one or more passes, all sharing the state held in Pass. RunPass reads the
// inputs and hands them to the rough or the exact operator. When the operator refuses,
// PrepareRetry may add faces to the feature's list; the report and cache are then cleared and a
// fresh pass reads the feature again. In the exact case BodyToOffset first takes the listed faces
// out of the body, and SetSmoothing sets up the operator before its result is stored. The levels
// below decide which behavior each of these steps follows.
const ZOLSoftwareModification ModifRKNOffsetBuild("ModifRKNOffsetBuild", "08062000-1961-0001-9EF6-00508B1307D3", 1);
/// The compatibility level of the exact operator.
const ZOLSoftwareModification ModifRKNOffsetBuild2("ModifRKNOffsetBuild2", "19012001-1961-0001-9EF6-00508B1307D3", 1);
const ZOLSoftwareModification ModifRKNOffsetBuild3("ModifRKNOffsetBuild3", "21122001-1961-0001-9EF6-00508B1307D3", 1);
const ZOLSoftwareModification ModifRKNOffsetBuild4("ModifRKNOffsetBuild4", "09092003-1961-0001-9EF6-00508B1307D3", 1);
/// The compatibility level of the rough operator.
const ZOLSoftwareModification ModifRKNOffsetBuild5("ModifRKNOffsetBuild5", "11062004-1961-0001-9EF6-00508B1307D3", 1);
const ZOLSoftwareModification ModifRKNOffsetBuild6("ModifRKNOffsetBuild6", "09072004-1961-0001-9EF6-00508B1307D3", 1);
const ZOLSoftwareModification ModifRKNOffsetBuild7("ModifRKNOffsetBuild7", "13072005-1961-0001-9EF6-00508B1307D3", 3);

/// Level of ModifRKNOffsetBuild: the surface's cells live on in the report.
constexpr int kCopySurfaceCells = 1;
/// Level of ModifRKNOffsetBuild3: offset cells are reported as created.
constexpr int kReportCreations = 1;
/// Level of ModifRKNOffsetBuild4: the modeler removes the faces, where the domains used to be rebuilt without them.
constexpr int kModelerRemovesFaces = 1;
/// Level of ModifRKNOffsetBuild6: smoothing is only local.
constexpr int kSmoothLocallyOnly = 1;
/// Levels of ModifRKNOffsetBuild7.
enum OffsetLevel { kRefuseBodilessFaces = 1, kRetryWhateverIsListed = 2, kPassModeOption = 3 };

void ReadInputs(const ZOLIRKNOffset& offset, Pass& pass) {
  // The surface is noted first, since both the retry and the failure handler work from the pass.
  pass.surface = Mandatory(offset.GetSurface());
  pass.isAutomatic = offset.GetAutomaticFaceRemoval();
  pass.body = BodyOf(pass.surface);
  if (!offset.GetOffset()) throw InputError("RKNMODELINPUT_ERR_5010");
  // The orientation gives the sign: a stored 5 becomes 5 when it is set and -5 when it is not.
  pass.distance = (offset.GetOrientation() ? 1 : -1) * offset.GetOffset()->GetStoredValue();
  pass.isRough = offset.GetOffsetMode() == ZOLOffsetMode::kRough;
}

// Gives the body without the faces listed on the feature, or the surface's own body when none are
// listed. It also notes in the pass what was removed.
ZOLBody_var BodyToOffset(BuildRun& run, const ZOLIRKNOffset& offset, Pass& pass) {
  const int level = run.Level(ModifRKNOffsetBuild7);
  const ZOLListValZOLISpecObject_var& listed = offset.GetFacesToRemove();
  // Below kRetryWhateverIsListed, a pass counts as the last once as many faces are listed as the
  // body has domains, say 2 faces for 2 domains. From that level on it is not marked so.
  pass.isLast = level < kRetryWhateverIsListed && listed.Size() >= pass.body->GetNbDomains();
  pass.hasFacesToRemove = !listed.IsEmpty();
  if (listed.IsEmpty()) return pass.body;
  pass.removedFaces = FacesOf(listed, /*skipsBodiless=*/level < kRefuseBodilessFaces);
  const ZOLListPtrZOLCell& faces = pass.removedFaces;
  return run.Level(ModifRKNOffsetBuild4) >= kModelerRemovesFaces ? RemoveFaces(run, pass.body, faces)
                                                                 : RebuildDomainsWithout(run, pass.body, faces);
}

bool IsSmoothed(const ZOLIRKNOffset& offset) {
  const ZOLOffsetMode mode = offset.GetOffsetMode();
  return mode == ZOLOffsetMode::kSmoothed || mode == ZOLOffsetMode::kSmoothedWithinDeviation;
}

// Tells the user that an option switched on has no effect, because SetSmoothing passes it on only
// from kPassModeOption. It speaks up only in diagnosis mode and for a smoothed offset.
void WarnOfIgnoredOption(BuildRun& run, const ZOLIRKNOffset& offset) {
  const bool isAsked = IsSmoothed(offset) && offset.GetModeOption() == ZOLOffsetModeOption::kOn;
  if (isAsked && IsDiagnosisModeOn() && run.Level(ModifRKNOffsetBuild7) < kPassModeOption) {
    run.Warn(Warning("RKNMODELINPUT_ERR_5030"));
  }
}

void SetSmoothing(BuildRun& run, const ZOLIRKNOffset& offset, const Pass& pass) {
  ZOLIQBLThickPlus& thick = *pass.thick;
  if (!IsSmoothed(offset)) return thick.SetModeFlags(/*smooths=*/false, /*smoothsLocally=*/false);
  // Older levels make this call and the one after it, in this order; newer ones make only the
  // second.
  if (run.Level(ModifRKNOffsetBuild6) < kSmoothLocallyOnly) {
    thick.SetModeFlags(/*smooths=*/true, /*smoothsLocally=*/false);
  }
  thick.SetModeFlags(/*smooths=*/true, /*smoothsLocally=*/true);
  if (offset.GetOffsetMode() == ZOLOffsetMode::kSmoothedWithinDeviation) {
    const double deviation = StoredValueOr(offset.GetDeviation(), 0);
    // The deviation must be at least the resolution and smaller than the offset, whatever its
    // sign: for a distance of -5, 4.9 passes and 5 is refused. A missing one reads as 0 and is
    // refused as well.
    if (deviation < run.Factory()->GetResolution() || deviation >= std::abs(pass.distance)) {
      throw InputError("RKNMODELINPUT_ERR_5020");
    }
    thick.SetDeviation(deviation);
  }
  const ZOLOffsetModeOption option = offset.GetModeOption();
  // An unset option is not passed at all, so the operator keeps its own default.
  if (option != ZOLOffsetModeOption::kUnset && run.Level(ModifRKNOffsetBuild7) >= kPassModeOption) {
    thick.SetModeOption(option == ZOLOffsetModeOption::kOn);
  }
}

void BuildExactOffset(BuildRun& run, const ZOLIRKNOffset& offset, Pass& pass) {
  // ModifRKNOffsetBuild5 is absent because it belongs to the rough operator; RunPass hands it to
  // BuildRoughOffset.
  run.RecordFlags({ModifRKNOffsetBuild, ModifRKNOffsetBuild2, ModifRKNOffsetBuild3, ModifRKNOffsetBuild4,
                   ModifRKNOffsetBuild6, ModifRKNOffsetBuild7});
  run.OpenReport({{pass.surface, run.Level(ModifRKNOffsetBuild) >= kCopySurfaceCells ? kCopy : kNoCopy}});
  const ZOLBody_var body = BodyToOffset(run, offset, pass);
  WarnOfIgnoredOption(run, offset);
  // Removing the listed faces may leave nothing to offset. That is caught here, before an operator
  // is made for an empty body.
  if (!body || body->GetAllCells(kSurfaceDimension).IsEmpty()) throw InternalError900();

  // Kept in the pass and not in a local variable, so it is still at hand for PrepareRetry and
  // MakeOperatorUpdateError after a refusal.
  pass.thick = Made(ZOLQBLCreateThickPlus(run.Data(), body));
  SetSmoothing(run, offset, pass);
  pass.thick->SetOffsetValue(pass.distance);
  pass.thick->SetOperatorOption(true);
  pass.thick->SetCompatibilityLevel(run.Level(ModifRKNOffsetBuild2));
  if (run.Level(ModifRKNOffsetBuild3) >= kReportCreations) {
    pass.thick->SetOperatorCode(ZOLNTXJournal::Type::kCreation);
  }
  run.Store(ResultOf(pass.thick));
}

/// Answers false when the offset is to be tried again, without the faces that the pass has added to the feature.
bool RunPass(BuildRun& run, Pass& pass) {
  // Fetched anew in each pass, as the list of faces to remove may have grown since the last one.
  const auto offset = Mandatory(run.As<ZOLIRKNOffset>());
  try {
    ReadInputs(*offset, pass);
    pass.isRough ? BuildRoughOffset(run, *offset, pass, ModifRKNOffsetBuild5) : BuildExactOffset(run, *offset, pass);
    return true;
  } catch (const ZOLTopOpInError& refusal) {
    // Only a refusal by the operator can lead to another pass. If no retry can be prepared, the
    // same error goes on to the caller; other errors are not caught here.
    if (!PrepareRetry(run, pass, refusal)) throw;
  }
  // The refused pass has already opened a report, and the next one opens its own.
  run.DiscardReport();
  // Done by hand because the policy in Build tells RunBuild never to reset the cache. It needs the
  // surface, so it comes before Build empties the pass.
  ZOLMfAlgoConfigServices::ResetCache(pass.surface);
  return false;
}

class ZOLRKNOffset final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    // Declared outside the run so that the failure handler sees the pass that failed. Before each
    // retry it is emptied, so no removed faces or operator carry over.
    Pass pass;
    const BuildPolicy policy{.resetCache = ResetCache::kNever,
                             .onFailure = [&](Failure& failure) { MakeOperatorUpdateError(failure, pass); }};
    return RunBuild(Feature(), policy, [&](BuildRun& run) {
      while (!RunPass(run, pass)) pass = {};
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNOffset, "RKNOffset");

}  // namespace rkn

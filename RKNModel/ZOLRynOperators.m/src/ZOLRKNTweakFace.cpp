// The tweak face: faces of a shape are replaced, moved or thickened. One computation serves the build and the previews
// of a drag, between which the operator is kept and only given its new parameter.
#include <unordered_map>

#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/JournalWalk.h"
#include "common/OutOfMemory.h"
#include "common/PartBody.h"
#include "tweak/Inputs.h"

namespace rkn {
namespace {

using tweak::Replaces;
using tweak::Selection;
using Parameter = ZOLIQBLQuilformOpe::Parameter;

const ZOLSoftwareModification ModifRKNTweakFaceBuild("ModifRKNTweakFaceBuild", "14C7BB6B-D399-4964-B1D4-BF0329D20EE9",
                                                     1);
enum TweakLevel { kJournalAsItIs = 1 };

constexpr int kNoStatus = -1;

/// An operator, with what it was made for.
struct KeptOperator {
  // Mode and selection are what Prepare compares to decide whether the operator still fits. The
  // parameter is left out because it can change without a new operator.
  ZOLTweakMode mode;
  Selection selection;
  // The operator is created on this journal, so the two are kept and replaced together. Store
  // copies nothing from the operator itself: it inserts this list into the run's journal.
  ZOLNTXJournalList_var journal = ZOLNew<ZOLNTXJournalList>();
  ZOLIQBLQuilformOpe_var op{};
};

/// Edges and vertices can only be moved, so a thickness leaves them where they are.
ZOLIQBLQuilformOpe_var CreateOperator(BuildRun& run, const KeptOperator& job, const Parameter& parameter) {
  const ZOLTopData data = run.Data().WithJournal(job.journal);
  const auto& [body, faces, lesserCells] = job.selection;
  const auto* motion = std::get_if<ZOLMathTransformation>(&parameter);
  // A replacement ignores the parameter here; the replacing body reaches the operator later
  // through SetParameter.
  if (Replaces(job.mode)) return ZOLQBLCreateGMQuilformReplaceFaceOpe(run.Factory(), data, body, faces);
  // Edges and vertices take precedence: when some are selected, the faces are not handed to the
  // operator.
  if (!lesserCells.IsEmpty()) {
    return ZOLQBLCreateGMQuilformVariationalTransformCellOpe(run.Factory(), data, body, lesserCells,
                                                             motion ? *motion : ZOLMathTransformation());
  }
  if (motion) return ZOLQBLCreateGMQuilformTransformFaceOpe(run.Factory(), data, body, faces, *motion);
  // Reached only without a motion and outside replacement, so the parameter must hold a double;
  // std::get throws otherwise.
  return ZOLQBLCreateGMQuilformThicknessFaceOpe(run.Factory(), data, body, faces, std::get<double>(parameter));
}

/// A cell that is created from deleted cells alone becomes their modification.
void TurnCreationsIntoModifications(const ZOLNTXJournalList_var& journal) {
  journal->Tass();
  std::unordered_map<ZOLCell_var, ZOLNTXJournalItem*> deletions;
  ForEachItem(journal, ItemType::kDeletion, [&](ZOLNTXJournalItem& item, ZOLNTXJournalList&) {
    // Only deletions of a single cell count, and the first one found for a cell is kept.
    if (item.GetFirstObjs().Size() == 1) deletions.try_emplace(item.GetFirstObjs().First(), &item);
  });
  ForEachItem(journal, ItemType::kCreation, [&](ZOLNTXJournalItem& item, ZOLNTXJournalList&) {
    const ZOLNTXJournalCells sources = item.GetFirstObjs();
    // If F1 and F2 are both deleted and G is created from them, G becomes their modification and
    // both deletions go inactive. If F2 were not deleted, the creation would stay.
    if (!std::all_of(sources.begin(), sources.end(), [&](auto& cell) { return deletions.contains(cell); })) return;
    item.ChangeType(ItemType::kModification);
    // An info that is already there is kept; a missing one becomes 1.
    item.SetAssociatedInfo(item.GetAssociatedInfo().value_or(1));
    // The lookup cannot fail, since each source was found among the deletions above.
    for (const ZOLCell_var& cell : sources) deletions.at(cell)->SetActiveMode(false);
  });
}

bool IsOneFaceWithFreeEdge(const Selection& selection) {
  if (selection.faces.Size() != 1) return false;
  const ZOLListPtrZOLCell& edges = selection.faces.First()->CreateBoundaryIterator();
  // An edge that bounds exactly one cell of the body lies on its border, so one such edge is
  // enough.
  return std::any_of(edges.begin(), edges.end(),
                     [&](auto& edge) { return edge->GetNbBoundedCells(selection.body) == 1; });
}

/// An inactive step in the history of a solid passes the solid on.
bool BuildIfInactive(const BuildRun& run) {
  // True tells the caller to stop, because the inactive result has then been built.
  if (!ZOLRynBaseBuild::BuildGeneralizedInactiveResult(run.Feature())) return false;
  if (const auto step = run.As<ZOLIShapeFeatureBody>()) PassOnPartBody(*step);
  return true;
}

class ZOLRKNTweakFace final : public ZOLRynBaseBuild, public ZOLIBuild, public ZOLIRKNTweakFacePreview {
 public:
  long Build() override {
    // A build that follows a live preview starts afresh. After ResetPreview, which leaves the
    // operator in place, the build inherits it instead, and Prepare checks whether it still fits.
    if (isPreview_) {
      kept_.reset();
      isPreview_ = false;
      RemovePreviewBody();
    }
    // A build takes the operator over, so that none is left however it ends.
    std::optional<KeptOperator> kept = std::exchange(kept_, std::nullopt);
    return ComputeTweakFace(kept);
  }

  void SetPreviewModeOn() override { isPreview_ = true; }
  bool IsPreviewMode() const override { return isPreview_; }
  bool IsOperatorMissing() const override { return isOperatorMissing_; }
  int GetOperatorStatus() const override { return status_; }

  long ComputePreview(ZOLBody_var& body) override {
    // SetPreviewModeOn has to come first, or the preview is refused.
    if (!isPreview_) return E_FAIL;
    // Removed before the new computation, so that a failed preview leaves no outdated body behind.
    RemovePreviewBody();
    long code = S_OK;
    try {
      code = ComputeTweakFace(kept_);
    } catch (const ZOLError& error) {
      code = ZOLError::GetReturn(error);
    }
    // Read after success and failure alike. If Prepare throws while an older operator is kept,
    // that one stays and the status is its own.
    isOperatorMissing_ = !kept_;
    status_ = kept_ ? kept_->op->GetStatus() : kNoStatus;
    // When no preview body came out, the caller's body is left untouched.
    if (previewBody_) body = previewBody_;
    return code;
  }

  long ResetPreview() override {
    isPreview_ = false;
    status_ = kNoStatus;
    RemovePreviewBody();
    return S_OK;
  }

 private:
  // The exchange empties the member as the body is handed over, so the same body is not removed
  // twice.
  void RemovePreviewBody() { ZOLRKNGetCurrentGeoFactory(Feature())->Remove(std::exchange(previewBody_, nullptr)); }

  long ComputeTweakFace(std::optional<KeptOperator>& kept) {
    // While dragging, only the mode is compared and the selection is not read again. A changed
    // mode goes through Prepare, which makes a new operator.
    const bool isReusing = isPreview_ && kept && kept->mode == ZOLVar<ZOLIRKNTweakFace>(Feature())->GetMode();
    const BuildPolicy policy{.inactiveTest = InactiveTest::kInSteps,
                             .resetCache = ResetCache::kUnlessReportError,
                             .checkAttributeMapping = false,
                             .onFailure = [&](Failure& failure) { Explain(failure, kept, isReusing); }};
    return RunBuild(Feature(), policy, [&](BuildRun& run) {
      if (BuildIfInactive(run)) return;
      run.RecordFlags({ModifRKNTweakFaceBuild});
      const auto inputs = run.As<ZOLIRKNTweakFace>();
      const Parameter parameter = isReusing ? tweak::ReadParameter(*inputs) : Prepare(run, *inputs, kept);
      // Needed for a reused operator, which still holds the parameter of its previous run.
      kept->op->SetParameter(parameter);
      kept->op->SetRunOptions({.isPreview = isPreview_});
      const ZOLBody_var result = Made(ResultOf(kept->op));
      run.StoreConfiguration();
      if (isPreview_) {
        // A preview keeps its body here and stores neither result nor journal on the feature.
        previewBody_ = result;
      } else {
        Store(run, result, kept->journal);
      }
    });
  }

  /// Reads all inputs, opens the report of a build, and makes an operator unless the kept one is for the same edit.
  Parameter Prepare(BuildRun& run, const ZOLIRKNTweakFace& inputs, std::optional<KeptOperator>& kept) const {
    const ZOLISpecObject_var edited = tweak::ReadEditedFeature(inputs);
    Parameter parameter = tweak::ReadParameter(inputs);
    const auto [body, reported] = GetBodyFromSpec(edited);
    KeptOperator job{inputs.GetMode(), tweak::ReadSelection(inputs, Mandatory(body))};
    ZOLReportInputs reportInputs{{reported, kCopy}};
    if (Replaces(job.mode)) {
      // For a replacement, the body of the replacing element takes the place of the parameter read
      // above, and that element joins the report.
      parameter = Mandatory(GetBodyFromSpec(inputs.GetReplacingElement()).body);
      reportInputs.Append({inputs.GetReplacingElement(), kCopy});
    }
    // Comes before the early return below, so that a build with an inherited operator also has its
    // report.
    if (!isPreview_) run.OpenReport(reportInputs);
    if (kept && kept->mode == job.mode && kept->selection == job.selection) return parameter;

    job.op = Made(CreateOperator(run, job, parameter));
    const auto industry = run.As<ZOLISurfacicIndustryContext>();
    job.op->SetDRepBehavior({industry ? industry->GetIndustryType() : 0});
    // Assigned only once the operator is made and set up; if either step throws, the earlier
    // operator remains.
    kept = std::move(job);
    return parameter;
  }

  static void Store(BuildRun& run, const ZOLBody_var& result, const ZOLNTXJournalList_var& journal) {
    if (run.Journal()) {
      run.Journal()->InsertJournal(journal);
      // Runs after the insertion, as it needs the operator's deletions and creations in the run's
      // journal. Level 0 converts them; level 1 leaves the journal as it came.
      if (run.Level(ModifRKNTweakFaceBuild) < kJournalAsItIs) TurnCreationsIntoModifications(run.Journal());
    }
    run.StoreResult(result);
    if (const auto step = run.As<ZOLIShapeFeatureBody>()) StartPartBody(run, *step);
  }

  void Explain(Failure& failure, const std::optional<KeptOperator>& kept, bool isReusing) {
    if (const auto* refusal = failure.As<ZOLTopOpInError>()) {
      StoreNTXDiagnosisBodiesOnFeature(*refusal, Feature());
      // The diagnosis bodies are stored for every such refusal, but only this message is replaced
      // by a more telling one.
      if (refusal->GetMsgId() != kImpossibleEditKey) return;
      // A single face on the border of the shape gets a message of its own when it is being
      // replaced; every other impossible edit gets the general one with the feature.
      const bool isAtBorder = kept && Replaces(kept->mode) && IsOneFaceWithFreeEdge(kept->selection);
      const ZOLRynInputError reason =
          isAtBorder ? InputError("RKNMODELINPUT_ERR_17000") : InputError("RKNMODELINPUT_ERR_150", {Feature()});
      failure.message = reason.GetNLSMessage();
    } else if (failure.As<ZOLNTXInputError>() && failure.error.GetId() == kOutOfMemoryId) {
      failure.message = MessageFor(failure.error);
      // Without a reused operator, running out of memory remains a failure and only its message
      // changes.
      if (!isReusing) return;
      // A drag goes on with whatever the operator came to.
      previewBody_ = kept->op->GetResult();
      failure.outcome = Failure::Outcome::kIgnore;
    }
  }

  bool isPreview_ = false;
  ZOLBody_var previewBody_;
  std::optional<KeptOperator> kept_;
  bool isOperatorMissing_ = false;
  int status_ = kNoStatus;
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNTweakFace, "RKNTweakFace");
ZOL_REGISTER_TIE(ZOLIRKNTweakFacePreview, ZOLRKNTweakFace, "RKNTweakFace");

}  // namespace rkn

/*
 * Runs the steps of a build between guards that undo their own effects, and turns a raised
 * ZOLError into the outcome that the policy and its hook settle on. RunBuild catches the error and
 * puts the last result back, Assess describes the failure and lets the hook change it, and Fail
 * carries it out. The failure refers to the caught error and to the run, so all of this happens
 * inside the handler.
 */
#include "common/BuildRoad.h"

#include "common/OperandsAtFault.h"
#include "object/Settings.h"

namespace rkn {
namespace {

/// Sets the flag, and puts back what it was: a build may be updating another feature.
class ForeignExceptionScope {
 public:
  // The initializer of `before_` has read the old flag by the time this body sets the new one.
  ForeignExceptionScope() { ZOLRynForeignExceptionMode::ZOLRKNSetTryCatchForeignExceptionFlag(true); }
  ForeignExceptionScope(const ForeignExceptionScope&) = delete;
  ForeignExceptionScope& operator=(const ForeignExceptionScope&) = delete;
  ~ForeignExceptionScope() { ZOLRynForeignExceptionMode::ZOLRKNSetTryCatchForeignExceptionFlag(before_); }

 private:
  bool before_ = ZOLRynForeignExceptionMode::ZOLRKNGetTryCatchForeignExceptionFlag();
};

/// What a feature had before its build, for a failure to put back: a feature that fails keeps its last result.
class LastResult {
 public:
  explicit LastResult(const ZOLISpecObject& feature)
      : result_(ResultHeld(feature)), report_(feature.GetStoredReport()) {}

  // Result and report go back as a pair, even if only one of them changed. If neither did, the
  // feature is not touched.
  void PutBack(ZOLISpecObject& feature) const {
    if (ResultHeld(feature) != result_ || feature.GetStoredReport() != report_) feature.SetResult(result_, report_);
  }

 private:
  static ZOLGeometry_var ResultHeld(const ZOLISpecObject& feature) {
    return feature.GetBody() ? feature.GetBody() : feature.GetGeometry();
  }

  ZOLGeometry_var result_;
  ZOLProcReport_var report_;
};

Failure Assess(const ZOLError& error, BuildRun& run, const BuildPolicy& policy) {
  // With kUnlessReportError, a ZOLReportInternalError keeps the cache and other errors reset it.
  // This is only the proposal: the hook below can still overrule it.
  const bool resetCache =
      policy.resetCache == ResetCache::kAlways ||
      (policy.resetCache == ResetCache::kUnlessReportError && !IsAKindOf<ZOLReportInternalError>(error));
  const ZOLListValZOLISpecObject_var operands = OperandsAtFault(error, *run.Feature());
  const std::string message = operands.IsEmpty() ? error.GetNLSMessage() : MessageNaming(error, operands);
  Failure failure{.error = error, .run = run, .message = message, .resetCache = resetCache};
  if (policy.onFailure) policy.onFailure(failure);
  return failure;
}

void SetUpdateError(const Failure& failure, const BuildPolicy& policy, ZOLSourcePosition position) {
  // Both kinds exist so that one reference can stand for either; only the chosen one is filled and
  // set.
  ZOLMfErrUpdate plain;
  ZOLRynErrNoSolution noSolution;
  ZOLMfErrUpdate& error = failure.isNoSolution ? noSolution : plain;
  error.SetDiagnostic(failure.message);
  error.SetSourcePosition(position);
  for (const ZOLISpecObject_var& sick : failure.sickFeatures) error.AddSickFeature(sick);
  if (policy.addSickFeatures && failure.As<ZOLReportInternalError>()) {
    ZOLRynBaseBuild::AddSickBRepFeatures(failure.run.Feature(), error);
  }
  failure.run.Feature()->SetUpdateError(error);
}

long Fail(const Failure& failure, const BuildPolicy& policy, ZOLSourcePosition position) {
  const ZOLISpecObject_var& feature = failure.run.Feature();
  if (failure.resetCache) {
    const ZOLISpecObject_var& typeObject = feature->GetInternalTypeObject();
    // Without an internal type object the feature's own cache is reset, whatever the policy says.
    const bool ofTypeObject = typeObject && policy.cacheHolder == CacheHolder::kTypeObject;
    ZOLMfAlgoConfigServices::ResetCache(ofTypeObject ? typeObject : feature);
  }
  if (policy.discardReport) failure.run.DiscardReport();

  if (failure.outcome == Failure::Outcome::kPassOn) failure.error.Throw();
  if (failure.outcome == Failure::Outcome::kPassOnFromBuild) {
    // The error is const here, so it is raised first and the position is set on the object in
    // flight. The bare `throw` then passes on that same object with its class intact.
    try {
      failure.error.Throw();
    } catch (ZOLError& raised) {
      raised.SetSourcePosition(position);
      throw;
    }
  }
  // From here on only kRaise, kLeave and kIgnore remain. kRaise throws the update error just set,
  // so `code` is answered for the other two.
  if (failure.outcome != Failure::Outcome::kIgnore) SetUpdateError(failure, policy, position);
  if (failure.outcome == Failure::Outcome::kRaise) feature->GetUpdateError()->Throw();
  return failure.code;
}

}  // namespace

long RunBuild(const ZOLISpecObject_var& feature, const BuildPolicy& policy, const std::function<void(BuildRun&)>& steps,
              ZOLSourcePosition position) {
  const auto tests = [&](InactiveTest test) { return policy.inactiveTest == test; };
  // An inactive feature that is left alone before the transaction keeps the error of its last update.
  if (tests(InactiveTest::kDestroyed) && ZOLRynBaseBuild::BuildDestroyedInactiveResult(feature)) return S_OK;
  feature->ResetUpdateError();

  // Destruction runs in reverse order: the run goes first with its temporaries, then the flag is
  // restored, and the transaction ends last.
  const Transaction transaction(feature);
  const ForeignExceptionScope foreignExceptions;
  if (tests(InactiveTest::kGeneralized) && ZOLRynBaseBuild::BuildGeneralizedInactiveResult(feature)) return S_OK;

  const LastResult last(*feature);
  // Declared outside the `try`, so that the handlers and the hook still find the run and its
  // temporaries.
  BuildRun run(feature);
  try {
    steps(run);
    // Inside the `try`, so a failure here counts as a failed build even though the steps have
    // finished.
    if (policy.checkAttributeMapping) ZOLRynBaseBuild::CheckOptionalAttributeMapping(feature);
    return S_OK;
  } catch (const ZOLError& error) {
    // Before the hook, which may store a result of its own.
    if (!run.StoredResultStands()) last.PutBack(*feature);
    return Fail(Assess(error, run, policy), policy, position);
  } catch (...) {
    // Other exceptions pass through without an update error, a cache reset or the hook, and the
    // old result returns even if the run let the stored one stand.
    last.PutBack(*feature);
    throw;
  }
}

Transaction::Transaction(ZOLISpecObject_var feature) : feature_(std::move(feature)) {
  ZOLRynBaseBuild::BuildBeginTransaction(feature_);
}

Transaction::~Transaction() { ZOLRynBaseBuild::BuildEndTransaction(feature_); }

}  // namespace rkn

#include "feature/Updater.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

ZOLErrorPtr HostError(std::string_view key, const ZOLISpecObject& feature) {
  ZOLError error(key, "ZOLPlatform");
  error.SetNLSDiagnosticParams({feature.GetName()});
  return error.Clone();
}

/// The refusal of a feature that is among its own inputs, left on it as its update error since no build will.
ZOLErrorPtr RefuseAsCycle(ZOLISpecObject& feature) {
  ZOLMfErrUpdate error;
  error.SetDiagnostic(HostError("Update_ERR_Cycle", feature)->GetNLSMessage());
  feature.SetUpdateError(error);
  return feature.GetUpdateError();
}

/// Every way in which a build can fail, as one error.
ZOLErrorPtr CallBuild(const ZOLISpecObject_var& feature) {
  const ZOLVar<ZOLIBuild> build(feature);
  if (!build) return HostError("Update_ERR_NoBuild", *feature);
  try {
    const long code = build->Build();
    const ZOLErrorPtr recorded = ZOLError::ZOLGetLastError(code);
    if (feature->GetUpdateError()) return feature->GetUpdateError();
    if (code >= 0) return nullptr;
    return recorded ? recorded : HostError("Update_ERR_Failed", *feature);
  } catch (const ZOLError& error) {
    return error.Clone();
  }
}

/// What an update of a feature and its few inputs visits at most at once.
constexpr std::size_t kFewVisits = 16;

}  // namespace

ZOLStamp ZOLNextStamp() {
  static ZOLStamp clock = 0;
  return ++clock;
}

ZOLErrorPtr ZOLISpecObject::Update() { return ZOLUpdater().Update(this); }

// Growing step by step would leave each smaller list of visits unused in the buffer.
ZOLUpdater::ZOLUpdater() { pending_.reserve(kFewVisits); }

ZOLErrorPtr ZOLUpdater::Update(const ZOLISpecObject_var& target) {
  pending_.push_back({target});
  while (!pending_.empty()) {
    const Visit visit = std::move(pending_.back());
    pending_.pop_back();
    if (visit.outcome) {
      visit.outcome->pending = false;
      if (visit.outcome->error) continue;  // Refused as part of a cycle.
      visit.outcome->error = UpdateAfterInputs(visit.feature);
      continue;
    }
    const auto [noted, isNew] = outcomes_.try_emplace(visit.feature);
    if (!isNew) {
      if (noted->second.pending) RefuseCycle(visit.feature);
    } else if (!visit.feature->building_) {  // One that is being built answers for itself.
      noted->second.pending = true;
      pending_.push_back({visit.feature, &noted->second});  // A map's nodes stay where they are.
      const auto first = static_cast<std::ptrdiff_t>(pending_.size());
      visit.feature->WalkInputs({.onFeature = [&](const ZOLISpecObject_var& input) {
        if (input) pending_.push_back({input});
      }});
      std::reverse(pending_.begin() + first, pending_.end());  // So that the first input is done first.
    }
  }
  return outcomes_[target].error;
}

void ZOLUpdater::RefuseCycle(const ZOLISpecObject_var& met) {
  if (outcomes_[met].error) return;  // Its cycle is refused already.
  // Only a faulty model comes here, so plain containers serve. The cycle is what `met` reaches among the features not
  // yet done, and what reaches it back. None that is done can be on it: it would have waited for `met`.
  const auto isOpen = [&](const ZOLISpecObject_var& feature) {
    const auto noted = outcomes_.find(feature);
    return noted == outcomes_.end() || noted->second.pending;
  };
  std::unordered_map<ZOLISpecObject_var, std::vector<ZOLISpecObject_var>> usedBy{{met, {}}};
  for (std::vector<ZOLISpecObject_var> ahead{met}; !ahead.empty();) {
    const ZOLISpecObject_var feature = std::move(ahead.back());
    ahead.pop_back();
    if (feature->building_) continue;
    feature->WalkInputs({.onFeature = [&](const ZOLISpecObject_var& input) {
      if (!input || !isOpen(input)) return;
      const auto [users, isNew] = usedBy.try_emplace(input);
      users->second.push_back(feature);
      if (isNew) ahead.push_back(input);
    }});
  }
  std::unordered_set<ZOLISpecObject_var> cycle{met};
  for (std::vector<ZOLISpecObject_var> back{met}; !back.empty();) {
    const ZOLISpecObject_var feature = std::move(back.back());
    back.pop_back();
    for (const ZOLISpecObject_var& user : usedBy[feature]) {
      if (cycle.insert(user).second) back.push_back(user);
    }
  }
  for (const ZOLISpecObject_var& feature : cycle) outcomes_[feature].error = RefuseAsCycle(*feature);
}

ZOLErrorPtr ZOLUpdater::UpdateAfterInputs(const ZOLISpecObject_var& feature) {
  // One walk: in a long chain the feature's inputs are cold again by the time that they are done.
  const bool checksInputs = !feature->IsInactive();
  ZOLErrorPtr failed = nullptr;
  ZOLStamp latest = 0;
  const auto onFeature = [&](const ZOLISpecObject_var& input) {
    if (!input) return;
    if (checksInputs && !failed) failed = outcomes_[input].error;
    latest = std::max(latest, input->built_);
  };
  const auto onParameter = [&](const auto& input) { latest = std::max(latest, input ? input->GetChangeStamp() : 0); };
  // By reference: their captures would need an allocation.
  feature->WalkInputs({.onFeature = std::cref(onFeature), .onParameter = std::cref(onParameter)});
  if (failed) return failed;
  return !feature->upToDate_ || latest > feature->built_ ? Build(feature) : nullptr;
}

ZOLErrorPtr ZOLUpdater::Build(const ZOLISpecObject_var& feature) {
  struct Building {
    ZOLISpecObject& feature;
    ~Building() {
      feature.building_ = false;
      feature.built_ = ZOLNextStamp();
    }
  } building{*feature};
  feature->building_ = true;
  feature->upToDate_ = false;
  feature->RemoveWarnings();
  feature->DiscardPendingReport();
  ZOLErrorPtr error = CallBuild(feature);
  feature->upToDate_ = !error;
  return error;
}

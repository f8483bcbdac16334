/*
 * Records the state of a scene's inputs so that a caller can spoil them, update the feature and
 * ask what else was hit. The constructor writes the scene, builds and fingerprints the inputs, and
 * keeps what is needed to undo changes. Damage compares with the state noted last, so NoteInputs
 * must run again after the inputs are exchanged on purpose, and before the update under test.
 */
#include "Trial.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "object/Settings.h"

namespace scenes {

std::string Fingerprint(const ZOLBody_var& body) {
  if (!body) return "no body";
  std::ostringstream text;
  text << body->GetNbDomains() << " domains, " << body->GetAllCells().Size() << " cells";
  for (const ZOLCell_var& cell : body->GetAllCells(kPointDimension)) {
    const ZOLMathPoint point = ZOLVertex_var(cell)->GetCellPoint();
    // Counts in millionths. The shift keeps values that end on half a step, where noise would flip
    // the rounding, away from the border: 0.5 becomes 0.623 and rounds to 1 even if it is slightly
    // off.
    for (const double value : {point.x, point.y, point.z}) text << ' ' << std::llround(value * 1e6 + 0.123);
  }
  return text.str();
}

std::string JournalText(const ZOLISpecObject_var& feature) {
  if (!feature->GetStoredReport()) return "no report";
  std::unordered_map<ZOLCell_var, std::size_t> numbers;
  // The size is read before the cell goes in, so numbers run from 0 without gaps, and a cell met
  // again keeps its own. Numbers instead of addresses make the texts of two documents comparable.
  for (const ZOLCell_var& cell : feature->GetBody()->GetAllCells()) numbers.try_emplace(cell, numbers.size());
  std::ostringstream text;
  for (const auto& item : feature->GetStoredReport()->journal->GetAllItems()) {
    text << '\n' << static_cast<int>(item->GetType()) << item->IsActive() << item->GetAssociatedInfo().value_or(0);
    for (const ZOLNTXJournalCells side : {item->GetFirstObjs(), item->GetLastObjs()}) {
      text << " |";
      for (const ZOLCell_var& cell : side) text << ' ' << numbers.try_emplace(cell, numbers.size()).first->second;
    }
  }
  return text.str();
}

std::unordered_set<const ZOLISpecObject*> Upstream(const ZOLISpecObject_var& feature) {
  std::unordered_set<const ZOLISpecObject*> reached{feature.get()};
  std::vector<ZOLISpecObject_var> next{feature};
  while (!next.empty()) {
    // Taken out before the pop, as the pushes below may move the vector's storage.
    const ZOLISpecObject_var current = std::move(next.back());
    next.pop_back();
    // A father is noted but not queued, so the walk does not go on to its inputs from here.
    if (const ZOLISpecObject_var father = current->GetFather()) reached.insert(father.get());
    for (const ZOLISpecObject_var& input : current->GetInputFeatures()) {
      // An input is queued just when it is new, so shared inputs are walked once and a cycle ends.
      if (reached.insert(input.get()).second) next.push_back(input);
    }
  }
  return reached;
}

// True also for a feature and itself, since the walk starts with it.
bool IsUpstreamOf(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& other) {
  return Upstream(other).contains(feature.get());
}

// The scene is written while the members are initialised, so document_ must stay declared before
// feature_.
Trial::Trial(const Scene& scene) : feature_(scene.write(document_)) {
  NoteInputs();
  for (const ZOLISpecObject_var& written : document_.GetFeatures()) {
    written_.emplace_back(written, written->IsInactive());
    for (const auto& inputSet : written->GetInputSets()) restorers_.push_back(inputSet->Snapshot());
  }
  // Inputs that the scene leaves empty are skipped, so the noted slots can be read without a
  // check.
  const auto note = [](auto& slot, auto& slots) {
    if (slot) slots.push_back(&slot);
  };
  feature_->WalkInputs({.onFeature = [&](ZOLISpecObject_var& slot) { note(slot, features); },
                        .onParameter = [&](ZOLIWobParm_var& slot) { note(slot, parameters); }});
}

void Trial::NoteInputs() {
  for (const auto& input : feature_->GetInputFeatures()) {
    const auto isNoted = [&](const Input& noted) { return noted.feature == input; };
    if (std::none_of(inputs_.begin(), inputs_.end(), isNoted)) inputs_.push_back({input, nullptr, {}});
  }
  // Updating an input that is built from the feature would update the feature.
  std::erase_if(inputs_, [&](const Input& input) { return IsUpstreamOf(feature_, input.feature); });
  // Runs over the older entries too, so their baseline is renewed.
  for (auto& [input, body, fingerprint] : inputs_) {
    input->Update();
    body = input->GetBody();
    fingerprint = Fingerprint(body);
  }
}

std::vector<std::string> Trial::LeftOpen() const {
  std::vector<std::string> open;
  if (document_.GetFactory()->IsInTransaction()) open.emplace_back("A transaction is open.");
  if (ZOLRynForeignExceptionMode::ZOLRKNGetTryCatchForeignExceptionFlag()) {
    open.emplace_back("The flag that catches foreign exceptions is set.");
  }
  return open;
}

std::vector<std::string> Trial::Damage() const {
  std::vector<std::string> damage = document_.GetFactory()->GetCensus().faults;
  for (const auto& [input, body, fingerprint] : inputs_) {
    // Compares identity first: a rebuilt body counts as damage even if its shape is the same.
    if (input->GetBody() != body) {
      damage.push_back(input->GetName() + " has another body.");
    } else if (Fingerprint(body) != fingerprint) {
      damage.push_back(input->GetName() + " has changed: " + Fingerprint(body) + ", not " + fingerprint + ".");
    }
  }
  return damage;
}

void Trial::Restore() const {
  for (const auto& restore : restorers_) restore();
  for (const auto& [written, isInactive] : written_) {
    written->SetInactive(isInactive);
    written->SetUpdateState(false);
  }
}

}  // namespace scenes

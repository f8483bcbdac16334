#include "Trial.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "object/Settings.h"

namespace scenes {

std::string Fingerprint(const ZOLBody_var& body) {
  if (!body) return "no body";
  std::ostringstream text;
  text << body->GetNbDomains() << " domains, " << body->GetAllCells().Size() << " cells";
  for (const ZOLCell_var& cell : body->GetAllCells(kPointDimension)) {
    const ZOLMathPoint point = ZOLVertex_var(cell)->GetCellPoint();
    for (const double value : {point.x, point.y, point.z}) text << ' ' << std::llround(value * 1e6 + 0.123);
  }
  return text.str();
}

Trial::Trial(const Scene& scene) : feature_(scene.write(document_)) {
  NoteInputs();
  for (const auto& inputSet : feature_->GetInputSets()) restorers_.push_back(inputSet->Snapshot());
  const auto note = [](auto& slot, auto& slots) {
    if (slot) slots.push_back(&slot);
  };
  feature_->WalkInputs({.onFeature = [&](ZOLISpecObject_var& slot) { note(slot, features); },
                        .onParameter = [&](ZOLIWobParm_var& slot) { note(slot, parameters); }});
}

void Trial::NoteInputs() {
  for (const auto& input : feature_->GetInputFeatures()) {
    const auto isNoted = [&](const Input& noted) { return noted.feature == input; };
    if (std::any_of(inputs_.begin(), inputs_.end(), isNoted)) continue;
    input->Update();
    inputs_.push_back({input, input->GetBody(), Fingerprint(input->GetBody())});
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
  feature_->SetUpdateState(false);
}

}  // namespace scenes

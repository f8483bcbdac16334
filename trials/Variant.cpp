#include "Variant.h"

#include <random>

#include "Spoils.h"
#include "Trial.h"
#include "modeler/Measure.h"
#include "shape/features/Boundary.h"

namespace trials {
namespace {

std::mt19937_64 Random(const VariantId& variant) {
  std::seed_seq seeds{static_cast<std::uint32_t>(variant.seed), static_cast<std::uint32_t>(variant.seed >> 32),
                      static_cast<std::uint32_t>(std::hash<std::string>()(variant.scene->name)),
                      static_cast<std::uint32_t>(variant.number)};
  return std::mt19937_64(seeds);
}

/// A boundary whose limit cannot be applied stores its whole border, then fails: the one failure that is meant to
/// replace the last result. The update error carries the message, which opens with the key.
bool ReplacesOnFailure(const ZOLISpecObject_var& feature, const std::string& message, const ZOLBody_var& after) {
  return ZOLVar<ZOLIRKNBoundary>(feature) && after &&
         (message.starts_with("RKNMODELINPUT_ERR_900:") || message.starts_with("RKNMODELINPUT_ERR_1000:"));
}

}  // namespace

Outcome RunVariant(const VariantId& variant, const std::function<void(const std::string&)>& onSpoiled) {
  Outcome outcome;
  const auto note = [&](Fault fault, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) outcome.faults.emplace_back(fault, problem);
  };
  try {
    scenes::Trial trial(*variant.scene);
    const ZOLISpecObject_var& feature = trial.Feature();
    const ZOLBody_var before = feature->Update() ? nullptr : feature->GetBody();

    std::mt19937_64 random = Random(variant);
    const std::string spoils = Spoil(trial.Document(), feature, random);
    trial.NoteInputs();
    onSpoiled(spoils);

    const ZOLErrorPtr error = feature->Update();
    const ZOLBody_var after = feature->GetBody();
    note(Fault::kOpen, trial.LeftOpen());
    note(Fault::kDamaged, trial.Damage());
    if (error) {
      outcome.end = End::kError;
      outcome.message = error->GetNLSMessage();
      if (before && after != before && !ReplacesOnFailure(feature, outcome.message, after)) {
        note(Fault::kLost,
             {after ? "The failed update replaced the last result." : "The failed update dropped the last result."});
      }
    } else if (after) {
      outcome.end = End::kResult;
      if (!ZOLMeasure::IsValid(after)) {
        note(Fault::kInvalid,
             {"The result, of dimension " + std::to_string(after->GetDimension()) + ", is not a valid shape."});
      }
    } else {
      outcome.end = End::kBodiless;
    }
  } catch (const std::exception& exception) {
    outcome.end = End::kCrash;
    outcome.message = exception.what();
    note(Fault::kCrash, {"An exception left the update."});
  }
  return outcome;
}

}  // namespace trials

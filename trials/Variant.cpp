/*
 * Runs one variant from start to finish: builds a scene, spoils its inputs with draws fixed by the
 * variant's id, updates again and judges what came of it. The first build supplies the baseline:
 * its body tells whether a failed update kept the last result, and its fingerprint and journal are
 * what the restored inputs must reproduce. Findings gather in the outcome's fault list, so one
 * variant can report several.
 */
#include "Variant.h"

#include <algorithm>
#include <optional>
#include <random>

#include "Spoils.h"
#include "Trial.h"
#include "modeler/Measure.h"
#include "shape/features/Boundary.h"

namespace trials {
namespace {

std::mt19937_64 Random(const VariantId& variant) {
  // The seed sequence takes 32-bit words, so the 64-bit seed goes in as its low and high halves:
  // 0x100000002 gives 2, then 1.
  std::seed_seq seeds{static_cast<std::uint32_t>(variant.seed), static_cast<std::uint32_t>(variant.seed >> 32),
                      static_cast<std::uint32_t>(std::hash<std::string>()(variant.scene->name)),
                      static_cast<std::uint32_t>(variant.number)};
  return std::mt19937_64(seeds);
}

/// A boundary whose limit cannot be applied stores its whole border, then fails: the one failure that is meant to
/// replace the last result. The update error carries the message, which opens with the key.
bool ReplacesOnFailure(const ZOLISpecObject_var& feature, const std::string& message, const ZOLBody_var& after) {
  // The colon closes the key, so that a longer number such as 9001 does not pass for 900.
  return ZOLVar<ZOLIRKNBoundary>(feature) && after &&
         (message.starts_with("RKNMODELINPUT_ERR_900:") || message.starts_with("RKNMODELINPUT_ERR_1000:"));
}

/// Whether the feature is among its own inputs, however far back.
bool IsInCycle(const ZOLISpecObject_var& feature) {
  for (const ZOLISpecObject_var& input : feature->GetInputFeatures()) {
    if (scenes::IsUpstreamOf(feature, input)) return true;
  }
  return false;
}

// No body counts as not tiny, so callers may pass the null result of a failed or bodiless update.
bool IsTiny(const ZOLBody_var& body) {
  return body && ZOLMeasure::Smallest(body, ZOLTolerance::kResolution) < ZOLTolerance::kResolution;
}

/// A size below the resolution is asked for by a size set to 0, by an input that has one, or by the scene itself.
bool AsksForTiny(const ZOLISpecObject_var& feature, bool collapses, bool wasTiny) {
  // The flags settle it without measuring the body of each input.
  if (collapses || wasTiny) return true;
  const ZOLListValZOLISpecObject_var inputs = feature->GetInputFeatures();
  return std::any_of(inputs.begin(), inputs.end(), [](const auto& input) { return IsTiny(input->GetBody()); });
}

/// The result, and the journal, that restoring the inputs must give again.
struct Built {
  // Kept as text taken at construction, so later updates of the feature cannot change the
  // baseline.
  std::string fingerprint, journal;
  explicit Built(const ZOLISpecObject_var& feature)
      : fingerprint(scenes::Fingerprint(feature->GetBody())), journal(scenes::JournalText(feature)) {}
  bool operator==(const Built&) const = default;
};

std::vector<std::string> Unrestored(const scenes::Trial& trial, const Built& first) {
  trial.Restore();
  const ZOLISpecObject_var& feature = trial.Feature();
  // Failure and a missing body return early, since there is then no result to compare.
  if (const ZOLErrorPtr error = feature->Update()) return {"The restored update failed: " + error->GetNLSMessage()};
  if (!feature->GetBody()) return {"The restored update has no result."};
  const Built again(feature);
  std::vector<std::string> differences;
  if (again.fingerprint != first.fingerprint) {
    differences.push_back("The restored result is " + again.fingerprint + ", not " + first.fingerprint + ".");
  }
  if (again.journal != first.journal) differences.emplace_back("The restored journal differs.");
  return differences;
}

}  // namespace

Outcome RunVariant(const VariantId& variant, const std::function<void(const std::string&)>& onSpoiled) {
  Outcome outcome;
  // An empty list adds no fault, so the checks can hand over their findings directly.
  const auto note = [&](Fault fault, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) outcome.faults.emplace_back(fault, problem);
  };
  try {
    scenes::Trial trial(*variant.scene);
    const ZOLISpecObject_var& feature = trial.Feature();
    // A failed first build leaves this null, which turns off the lost-result check and the restore
    // check below.
    const ZOLBody_var before = feature->Update() ? nullptr : feature->GetBody();
    const std::optional<Built> first = before ? std::optional<Built>(feature) : std::nullopt;
    const bool wasTiny = IsTiny(before);

    std::mt19937_64 random = Random(variant);
    const Spoiling spoils = Spoil(trial.Document(), feature, random);
    trial.NoteInputs();
    // Told before the update, because a crash or hang of the process there would never return an
    // outcome.
    onSpoiled(spoils.text);

    const ZOLErrorPtr error = feature->Update();
    const ZOLBody_var after = feature->GetBody();
    note(Fault::kOpen, trial.LeftOpen());
    note(Fault::kDamaged, trial.Damage());
    if (error) {
      outcome.end = End::kError;
      outcome.message = error->GetNLSMessage();
      // Compares the handles, not the shapes: after a failure the feature must still hold the very
      // body it had before.
      if (before && after != before && !ReplacesOnFailure(feature, outcome.message, after)) {
        note(Fault::kLost,
             {after ? "The failed update replaced the last result." : "The failed update dropped the last result."});
      }
    } else {
      outcome.end = after ? End::kResult : End::kBodiless;
      if (after && !ZOLMeasure::IsValid(after)) {
        note(Fault::kInvalid,
             {"The result, of dimension " + std::to_string(after->GetDimension()) + ", is not a valid shape."});
      }
      // Asked only after a success, as a cycle that ends in an error is no fault. It comes before
      // the size check, so a cyclic result is not reported as tiny too.
      if (IsInCycle(feature)) {
        note(Fault::kCycle, {"The feature was built from its own result."});
      } else if (IsTiny(after) && !AsksForTiny(feature, spoils.collapses, wasTiny)) {
        note(Fault::kTiny, {"The result has a size of " + BuildFromNum(ZOLMeasure::Smallest(after)) + "."});
      }
    }
    // Comes last, because it restores the inputs and updates again, replacing the state that the
    // checks above read.
    if (first) note(Fault::kUnrestored, Unrestored(trial, *first));
  } catch (const std::exception& exception) {
    // Overrides an end set earlier, as when the restored update throws; faults already noted stay.
    outcome.end = End::kCrash;
    outcome.message = exception.what();
    note(Fault::kCrash, {"An exception left the update."});
  }
  return outcome;
}

}  // namespace trials

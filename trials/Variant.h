// One variant of a scene: a fresh model, built, spoiled and updated again, and what the update did.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Scene.h"

namespace trials {

/// How an update can harm the host beyond failing; a crash and a hang are seen from outside the process. A success
/// can be at fault too: built from the feature's own result (cycle), or with a size below the resolution that the
/// inputs did not ask for (tiny). And the inputs restored must give the first result again (unrestored).
enum class Fault { kCrash, kHang, kInvalid, kDamaged, kOpen, kLost, kCycle, kTiny, kUnrestored };
inline constexpr const char* kFaultNames[] = {"crash", "hang",  "invalid", "damaged",   "open",
                                              "lost",  "cycle", "tiny",    "unrestored"};

/// How a variant ends, when it ends.
enum class End { kResult, kError, kBodiless, kCrash };
inline constexpr const char* kEndNames[] = {"result", "error", "bodiless", "crash"};

struct Outcome {
  End end = End::kCrash;
  std::string message;  ///< The update's, when it failed.
  std::vector<std::pair<Fault, std::string>> faults;
};

/// The same variant of the same scene, under the same seed, is spoiled the same way.
struct VariantId {
  std::uint64_t seed;
  const scenes::Scene* scene;
  int number;
};

/// Runs the variant, telling `onSpoiled` what it spoiled before it runs the spoiled update.
Outcome RunVariant(const VariantId& variant, const std::function<void(const std::string&)>& onSpoiled);

}  // namespace trials

// The road that every build takes.
//
//   long Build() override {
//     return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError}, [](BuildRun& run) { ... });
//   }
//
// It leaves an inactive feature alone, opens the transaction, clears the update error, runs the steps, and turns the
// error that they raise into the feature's update error. The transaction ends on every exit. A feature whose steps
// fail keeps the result that it had, whatever they came to store. An inactive feature that is left alone before the
// transaction opens keeps the update error of its last build.
#pragma once

#include <functional>
#include <string>

#include "common/BuildRun.h"

namespace rkn {

enum class InactiveTest {
  kGeneralized,  ///< Within the transaction.
  kDestroyed,    ///< Before the transaction opens.
  kInSteps,      ///< The steps do it, because they need the inputs for it or have more to do.
};

/// After which errors the levels of a first build are forgotten, unless it came to store them.
enum class ResetCache { kAlways, kUnlessReportError, kNever };

/// Whose levels a failure forgets, when the feature has an internal type object.
enum class CacheHolder { kTypeObject, kFeature };

/// A build that has failed, before the road deals with it. A hook may change what is to happen.
struct Failure {
  enum class Outcome {
    kRaise,            ///< Leave an update error on the feature and raise it.
    kLeave,            ///< Leave it, and answer `code`.
    kPassOn,           ///< No update error: raise the error as it is.
    kPassOnFromBuild,  ///< No update error: raise the error itself, from the build's position.
    kIgnore,           ///< No update error: answer `code`.
  };

  const ZOLError& error;
  BuildRun& run;  ///< Its temporaries are still there.

  std::string message;
  bool resetCache;
  bool isNoSolution = false;  ///< The update error is a ZOLRynErrNoSolution.
  ZOLListValZOLISpecObject_var sickFeatures{};
  Outcome outcome = Outcome::kRaise;
  long code = S_OK;

  /// The error, if it is of that class.
  template <class Class>
  const Class* As() const {
    return dynamic_cast<const Class*>(&error);
  }
};

/// Where builds differ on the road.
struct BuildPolicy {
  InactiveTest inactiveTest = InactiveTest::kGeneralized;
  ResetCache resetCache = ResetCache::kAlways;
  CacheHolder cacheHolder = CacheHolder::kTypeObject;
  bool discardReport = true;          ///< On failure.
  bool addSickFeatures = true;        ///< To the update error for a failure of the report.
  bool checkAttributeMapping = true;  ///< On success.
  std::function<void(Failure&)> onFailure{};
};

/// `position` is that of the update error, and should lie in the file of the build's class.
long RunBuild(const ZOLISpecObject_var& feature, const BuildPolicy& policy, const std::function<void(BuildRun&)>& steps,
              ZOLSourcePosition position = ZOLSourcePosition::Here());

/// An open transaction. They nest.
class Transaction {
 public:
  explicit Transaction(ZOLISpecObject_var feature);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

 private:
  ZOLISpecObject_var feature_;
};

/// Runs a step whose failure is no failure of the build, and answers whether it succeeded. Its error is discarded.
template <class Step>
bool Attempt(const Step& step) {
  try {
    step();
    return true;
  } catch (const ZOLError&) {
    return false;
  }
}

}  // namespace rkn

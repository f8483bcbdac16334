// The checks that every scene must pass.
#include <limits>
#include <set>
#include <sstream>

#include "Trial.h"
#include "support/Support.h"

namespace {

/// A frame that is skewed to all axes, some 1,000 from the origin.
const ZOLMathTransformation kFarPlacement(ZOLMathAxis(), ZOLMathAxis({600, -500, 700}, {1, 2, 3}, {-2, 5, 1}));

// Reads the configuration of the feature and that of its internal type object into one set of
// flags and levels. Each set is copied before the merge, so merging takes nothing out of a stored
// configuration.
ZOLLevels LevelsOf(const ZOLISpecObject_var& feature) {
  ZOLLevels levels;
  for (const ZOLISpecObject_var& configured : {feature, feature->GetInternalTypeObject()}) {
    // Either object may be null or carry no stored configuration; it then adds nothing, and the
    // result can be empty.
    if (configured && configured->GetStoredConfiguration()) {
      levels.merge(ZOLLevels(configured->GetStoredConfiguration()->GetLevels()));
    }
  }
  return levels;
}

/// The update may succeed or fail, but must leave the document whole.
void ExpectHarmlessUpdate(Trial& trial) {
  // The returned error is dropped, since a refusal is as good as a result here; only what is left
  // open or damaged fails the test.
  trial.Feature()->Update();
  EXPECT_TRUE(NoneOf(trial.LeftOpen()));
  EXPECT_TRUE(NoneOf(trial.Damage()));
}

/// Restoring the inputs gives the answer again.
void ExpectRecovery(const Trial& trial, const Answer& answer) {
  trial.Restore();
  EXPECT_TRUE(Gives(trial.Feature(), answer)) << "after the inputs were restored";
  // A right body is not enough: the error of the spoiled update must be gone too.
  EXPECT_FALSE(trial.Feature()->GetUpdateError());
}

/// Every level below `current`; of a flag with very many, those at the two ends.
std::set<int> OlderLevels(int current) {
  // Level 3 gives 0, 1 and 2; level 30 still gives all of 0 to 29; level 31 gives only 0, 1, 29
  // and 30. Level 0 gives an empty set, so nothing is tried for that flag.
  constexpr int kMost = 30;
  if (current > kMost) return {0, 1, current - 2, current - 1};
  std::set<int> levels;
  for (int level = 0; level < current; ++level) levels.insert(level);
  return levels;
}

class SceneTest : public testing::TestWithParam<std::string> {
 protected:
  void Try(const std::string& what, const std::function<void(Trial&)>& spoil) {
    SCOPED_TRACE(what);
    // A new trial for each spoiling, so that no damage carries over to the next.
    Trial trial(scene);
    spoil(trial);
    ExpectHarmlessUpdate(trial);
    ExpectRecovery(trial, scene.answer);
  }

  /// Sets up a watch that spoils the operator of the given rank; answers false when the build has no such operator.
  bool TryOperator(int rank, bool isMissing) {
    Trial trial(scene);
    int met = 0;
    {
      // The trace names the spoiled operator in failures of the update. Trace and watch both end
      // with this block, so the recovery below runs with neither.
      std::optional<testing::ScopedTrace> trace;
      const auto isTheOne = [&](std::string_view name) {
        // The count passes the rank just once, so one operator at most is spoiled in an update.
        if (++met == rank) trace.emplace(__FILE__, __LINE__, std::string(name) + (isMissing ? " missing" : " raising"));
        return met == rank;
      };
      ZOLOperatorWatch watch;
      watch.mayCreate = [&](std::string_view name) { return !(isMissing && isTheOne(name)); };
      watch.beforeRun = [&](const ZOLIQBLOperatorBase& op) {
        if (!isMissing && isTheOne(op.GetName())) throw ModelerError<ZOLTopOpIntError>("TopOpInt_ERR_Failed");
      };
      ExpectHarmlessUpdate(trial);
    }
    ExpectRecovery(trial, scene.answer);
    // With three operators met, ranks 1 to 3 answer true; rank 4 spoils nothing, answers false and
    // so ends the caller's loop.
    return met >= rank;
  }

  const Scene& scene = Named(GetParam());
};

TEST_P(SceneTest, GivesItsAnswerWhereverTheDocumentIsPlaced) {
  for (const ZOLMathTransformation& placement : {ZOLMathTransformation(), kFarPlacement}) {
    // A scene tied to the absolute axes has its answer only at the origin.
    if (scene.answer.dependsOnAbsoluteAxes && !placement.IsIdentity()) continue;
    SCOPED_TRACE(placement.IsIdentity() ? "at the origin" : "far from the origin");
    ZOLDocument document(placement);
    const ZOLISpecObject_var feature = scene.write(document);
    ASSERT_TRUE(Gives(feature, scene.answer));
    EXPECT_TRUE(NoneOf(CheckJournal(feature, scene.answer.journal)));
    EXPECT_TRUE(NoneOf(document.GetFactory()->GetCensus().faults));
  }
}

TEST_P(SceneTest, RebuildsTheSame) {
  ZOLDocument document;
  const ZOLISpecObject_var feature = scene.write(document);
  ASSERT_TRUE(Builds(feature));
  const auto state = [&] {
    return std::tuple(Fingerprint(feature->GetBody()), JournalText(feature), LevelsOf(feature));
  };
  const auto first = state();
  const int objects = document.GetFactory()->GetCensus().objects;

  // Marks the feature as out of date; otherwise the comparison could read the first result again.
  feature->SetUpdateState(false);
  ASSERT_TRUE(Gives(feature, scene.answer));
  EXPECT_EQ(state(), first);
  // The count may fall but not grow, so objects left over from the first build would show.
  EXPECT_LE(document.GetFactory()->GetCensus().objects, objects);
}

TEST_P(SceneTest, SurvivesOlderLevels) {
  Trial current(scene);
  ASSERT_TRUE(Builds(current.Feature()));
  for (const auto& [flag, level] : LevelsOf(current.Feature())) {
    for (const int older : OlderLevels(level)) {
      SCOPED_TRACE(flag + " at level " + BuildFromNum(older));
      Trial trial(scene);
      trial.Feature()->StampLevel(flag, older);
      ExpectHarmlessUpdate(trial);
    }
  }
}

TEST_P(SceneTest, SurvivesBadInputs) {
  // Serves only to count the inputs and parameters; each spoiling works on its own trial, where
  // the same index must mean the same input.
  const Trial sound(scene);
  for (std::size_t i = 0; i < sound.features.size(); ++i) {
    const std::string input = "input " + std::to_string(i + 1);
    Try(input + " absent", [&](Trial& trial) { *trial.features[i] = nullptr; });
    Try(input + " without body", [&](Trial& trial) { *trial.features[i] = trial.Document().Add(model::Bodiless{}); });
  }
  for (std::size_t i = 0; i < sound.parameters.size(); ++i) {
    const std::string parameter = "parameter " + std::to_string(i + 1);
    Try(parameter + " absent", [&](Trial& trial) { *trial.parameters[i] = nullptr; });
    // NaN makes every ordered comparison false, so it slips past a check such as value <= 0 that
    // stops zero.
    for (const double value : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
      Try(parameter + " is " + BuildFromNum(value), [&](Trial& trial) {
        *trial.parameters[i] = ZOLNew<ZOLIWobParm>((*trial.parameters[i])->GetMagnitude(), value);
      });
    }
  }
}

TEST_P(SceneTest, SurvivesFailingOperators) {
  for (const bool isMissing : {true, false}) {
    for (int rank = 1; TryOperator(rank, isMissing);) ++rank;
  }
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const Scene& scene : All()) names.push_back(scene.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Every, SceneTest, testing::ValuesIn(SceneNames()), [](auto& info) { return info.param; });

}  // namespace

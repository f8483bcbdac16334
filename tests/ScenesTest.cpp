// The checks that every scene must pass.
#include <limits>
#include <set>
#include <sstream>

#include "support/Support.h"

namespace {

/// A frame that is skewed to all axes, some 1,000 from the origin.
const ZOLMathTransformation kFarPlacement(ZOLMathAxis(), ZOLMathAxis({600, -500, 700}, {1, 2, 3}, {-2, 5, 1}));

ZOLLevels LevelsOf(const ZOLISpecObject_var& feature) {
  ZOLLevels levels;
  for (const ZOLISpecObject_var& configured : {feature, feature->GetInternalTypeObject()}) {
    if (configured && configured->GetStoredConfiguration()) {
      levels.merge(ZOLLevels(configured->GetStoredConfiguration()->GetLevels()));
    }
  }
  return levels;
}

/// Cell counts and vertices: cheap, and changed by anything that tampers with a body.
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

/// The entries, with each cell numbered as it is first met, the result's own first.
std::string JournalText(const ZOLISpecObject_var& feature) {
  if (!feature->GetStoredReport()) return "no report";
  std::unordered_map<ZOLCell_var, std::size_t> numbers;
  for (const ZOLCell_var& cell : feature->GetBody()->GetAllCells()) numbers.try_emplace(cell, numbers.size());
  std::ostringstream text;
  for (const auto& item : feature->GetStoredReport()->journal->GetAllItems()) {
    text << '\n' << static_cast<int>(item->GetType()) << item->IsActive() << item->GetAssociatedInfo().value_or(0);
    for (const ZOLListPtrZOLCell* side : {&item->GetFirstObjs(), &item->GetLastObjs()}) {
      text << " |";
      for (const ZOLCell_var& cell : *side) text << ' ' << numbers.try_emplace(cell, numbers.size()).first->second;
    }
  }
  return text.str();
}

/// A fresh model of a scene, with its inputs built, on which one thing is made to go wrong.
class Trial {
 public:
  explicit Trial(const Scene& scene) : scene_(scene), feature_(scene.write(document_)) {
    for (const auto& input : feature_->GetInputFeatures()) {
      input->Update();
      inputs_.push_back({input, input->GetBody(), Fingerprint(input->GetBody())});
    }
    for (const auto& inputSet : feature_->GetInputSets()) restorers_.push_back(inputSet->Snapshot());
    feature_->WalkInputs({.onFeature = [this](ZOLISpecObject_var& slot) { Note(slot, features); },
                          .onParameter = [this](ZOLIWobParm_var& slot) { Note(slot, parameters); }});
  }

  const ZOLISpecObject_var& Feature() const { return feature_; }
  ZOLDocument& Document() { return document_; }

  /// The update may succeed or fail, but must leave the document whole.
  void ExpectHarmlessUpdate() {
    feature_->Update();
    EXPECT_FALSE(document_.GetFactory()->IsInTransaction());
    EXPECT_FALSE(ZOLRynForeignExceptionMode::ZOLRKNGetTryCatchForeignExceptionFlag());
    for (const auto& [input, body, fingerprint] : inputs_) {
      EXPECT_TRUE(input->GetBody() == body && Fingerprint(body) == fingerprint) << input->GetName() << " has changed.";
    }
    EXPECT_TRUE(NoneOf(document_.GetFactory()->GetCensus().faults));
  }

  void ExpectRecovery() {
    for (const auto& restore : restorers_) restore();
    feature_->SetUpdateState(false);
    EXPECT_TRUE(Gives(feature_, scene_.answer)) << "after the inputs were restored";
    EXPECT_FALSE(feature_->GetUpdateError());
  }

  /// The places of the inputs that are given.
  std::vector<ZOLISpecObject_var*> features;
  std::vector<ZOLIWobParm_var*> parameters;

 private:
  struct Input {
    ZOLISpecObject_var feature;
    ZOLBody_var body;
    std::string fingerprint;
  };

  template <class Slot>
  static void Note(Slot& slot, std::vector<Slot*>& slots) {
    if (slot) slots.push_back(&slot);
  }

  const Scene& scene_;
  ZOLDocument document_;
  ZOLISpecObject_var feature_;
  std::vector<Input> inputs_;
  std::vector<std::function<void()>> restorers_;
};

/// Every level below `current`; of a flag with very many, those at the two ends.
std::set<int> OlderLevels(int current) {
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
    Trial trial(scene);
    spoil(trial);
    trial.ExpectHarmlessUpdate();
    trial.ExpectRecovery();
  }

  /// Sets up a watch that spoils the operator of the given rank; answers false when the build has no such operator.
  bool TryOperator(int rank, bool isMissing) {
    Trial trial(scene);
    int met = 0;
    {
      std::optional<testing::ScopedTrace> trace;
      const auto isTheOne = [&](std::string_view name) {
        if (++met == rank) trace.emplace(__FILE__, __LINE__, std::string(name) + (isMissing ? " missing" : " raising"));
        return met == rank;
      };
      ZOLOperatorWatch watch;
      watch.mayCreate = [&](std::string_view name) { return !(isMissing && isTheOne(name)); };
      watch.beforeRun = [&](const ZOLIQBLOperatorBase& op) {
        if (!isMissing && isTheOne(op.GetName())) throw ModelerError<ZOLTopOpIntError>("TopOpInt_ERR_Failed");
      };
      trial.ExpectHarmlessUpdate();
    }
    trial.ExpectRecovery();
    return met >= rank;
  }

  const Scene& scene = Named(GetParam());
};

TEST_P(SceneTest, GivesItsAnswerWhereverTheDocumentIsPlaced) {
  for (const ZOLMathTransformation& placement : {ZOLMathTransformation(), kFarPlacement}) {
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

  feature->SetUpdateState(false);
  ASSERT_TRUE(Gives(feature, scene.answer));
  EXPECT_EQ(state(), first);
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
      trial.ExpectHarmlessUpdate();
    }
  }
}

TEST_P(SceneTest, SurvivesBadInputs) {
  const Trial sound(scene);
  for (std::size_t i = 0; i < sound.features.size(); ++i) {
    const std::string input = "input " + std::to_string(i + 1);
    Try(input + " absent", [&](Trial& trial) { *trial.features[i] = nullptr; });
    Try(input + " without body", [&](Trial& trial) { *trial.features[i] = trial.Document().Add(model::Bodiless{}); });
  }
  for (std::size_t i = 0; i < sound.parameters.size(); ++i) {
    const std::string parameter = "parameter " + std::to_string(i + 1);
    Try(parameter + " absent", [&](Trial& trial) { *trial.parameters[i] = nullptr; });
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

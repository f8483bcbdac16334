#include <functional>
#include <optional>

#include "shape/Reference.h"
#include "shape/features/Split.h"
#include "shape/features/Translate.h"
#include "support/Support.h"

namespace {

class UpdateTest : public ModelTest {
 protected:
  ZOLISpecObject_var Shifted(const ZOLISpecObject_var& element, const model::Length& x = 1) {
    return document.Add(
        model::Translate{.element = element, .mode = ZOLTranslateMode::kCoordinates, .x = x, .y = 0, .z = 0});
  }
};

TEST_F(UpdateTest, RebuildsOnlyWhatDependsOnAChange) {
  const model::Length step = 1;
  const auto before = Shifted(PointAt(document, 0, 0));
  const auto after = Shifted(Shifted(before, step));
  ASSERT_TRUE(Builds(after));
  const ZOLStamp built = before->GetUpdateStamp();

  step->SetStoredValue(10);
  EXPECT_TRUE(IsNear(ZOLMeasure::Center(Built(after)), {12, 0, 0}));
  EXPECT_EQ(before->GetUpdateStamp(), built);
}

TEST_F(UpdateTest, FollowsAVeryLongChain) {
  auto last = PointAt(document, 0, 0);
  for (int i = 0; i < 20000; ++i) last = Shifted(last);
  EXPECT_TRUE(IsNear(ZOLMeasure::Center(Built(last)), {20000, 0, 0}));
}

TEST_F(UpdateTest, AFailureStopsItsDependentsAndNothingElse) {
  const auto broken = Shifted(nullptr);
  const auto dependent = Shifted(broken);
  const auto sound = Shifted(PointAt(document, 0, 0));
  EXPECT_TRUE((document.Update() == model::Features{broken, dependent}));
  EXPECT_FALSE(dependent->GetUpdateError());
  EXPECT_TRUE(sound->GetBody());
}

TEST_F(UpdateTest, AFeatureAmongItsOwnInputsIsRefusedAndBuildsOnceTheCycleIsBroken) {
  // Each case answers the features of a cycle, the first a translation whose element, given back, closes it.
  using Chain = std::function<model::Features(const model::Feature& first)>;
  const std::vector<std::pair<std::string, Chain>> cases{
      {"directly", [](const model::Feature& first) { return model::Features{first}; }},
      {"through one other",
       [&](const model::Feature& first) {
         return model::Features{first, Shifted(first)};
       }},
      {"through two others",
       [&](const model::Feature& first) {
         const auto second = Shifted(first);
         return model::Features{first, second, Shifted(second)};
       }},
      {"through a list",
       [&](const model::Feature& first) {
         return model::Features{first, document.Add(model::Group{{PointAt(document, 0, 5), first}})};
       }},
      {"through a reference",
       [&](const model::Feature& first) {
         return model::Features{
             first, document.Add(model::Reference{.owner = first, .dimension = kPointDimension, .near = {1, 0, 0}})};
       }},
  };
  for (const auto& [through, chain] : cases) {
    SCOPED_TRACE(through);
    const auto origin = PointAt(document, 0, 0);
    const auto first = Shifted(origin);
    const model::Features cycle = chain(first);
    const auto dependent = Shifted(cycle.Last());
    ASSERT_TRUE(Builds(dependent));
    const ZOLBody_var kept = first->GetBody();
    std::vector<ZOLStamp> built;
    for (const auto& feature : cycle) built.push_back(feature->GetUpdateStamp());

    first->Edit<model::Translate>().element = cycle.Last();
    const ZOLErrorPtr error = dependent->Update();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetNLSMessage(), "Update_ERR_Cycle: " + cycle.Last()->GetName() +
                                          " is among its own inputs, directly or through others, and cannot be built.");
    for (int i = 1; i <= cycle.Size(); ++i) {
      EXPECT_TRUE(FailsWith(cycle[i], "Update_ERR_Cycle", {cycle[i]->GetName()}));
      EXPECT_EQ(cycle[i]->GetUpdateStamp(), built[static_cast<std::size_t>(i - 1)]) << "Nothing on it is built.";
    }
    EXPECT_TRUE(first->GetBody() == kept);

    first->Edit<model::Translate>().element = origin;
    EXPECT_TRUE(Builds(dependent));
    EXPECT_TRUE(Builds(first));
  }
  EXPECT_TRUE(document.Update().IsEmpty());
}

TEST_F(UpdateTest, AReferenceIsTheOwnersOwnCellAndFollowsIt) {
  const auto box = document.Add(model::Box{{0, 0, 0}, {10, 20, 30}});
  const auto top = document.Add(model::Reference{box, kSurfaceDimension, {5, 10, 50}});
  EXPECT_TRUE(Gives(top, {.size = 200, .center = {{5, 10, 30}}}));
  box->Edit<model::Box>().high.z = 40;
  EXPECT_TRUE(Gives(top, {.size = 200, .center = {{5, 10, 40}}}));
  EXPECT_TRUE(ZOLRKNMainGetCellFromBrep(top)->BelongsTo(box->GetBody()));
}

TEST_F(UpdateTest, AStoredConfigurationKeepsItsLevels) {
  const ZOLSoftwareModification known("Known", "1", 3), later("Later", "2", 5);
  const auto feature = AtLevel(PointAt(document, 0, 0), "Known", 2);
  const auto configuration = feature->GetAlgorithmConfiguration();
  EXPECT_EQ(configuration->GetModificationLevel(known), 2);
  EXPECT_TRUE(feature->GetAlgorithmConfiguration() == configuration);

  ZOLMfAlgoConfigServices::StoreConfiguration(feature, configuration);
  configuration->AddModification(later);
  EXPECT_EQ(feature->GetAlgorithmConfiguration()->GetModificationLevel(later), 0);
}

TEST(ConfigurationTest, AFlagMadeWhereAGoneOneWasHasItsOwnLevel) {
  const auto configuration = ZOLNew<ZOLSoftwareConfiguration>();
  std::optional<ZOLSoftwareModification> flag;  // Each flag in the same place.
  flag.emplace("Gone", "gone", 2);
  EXPECT_EQ(configuration->GetModificationLevel(*flag), 2);
  flag.reset();
  flag.emplace("Made", "made", 5);
  EXPECT_EQ(configuration->GetModificationLevel(*flag), 5);
}

TEST(ConfigurationTest, ForcingAFlagChangesItsLevelAlone) {
  const ZOLSoftwareModification forced("Forced", "forced", 4), other("Other", "other", 3);
  const auto configuration = ZOLNew<ZOLSoftwareConfiguration>();
  EXPECT_EQ(configuration->GetModificationLevel(forced), 4);
  EXPECT_EQ(configuration->GetModificationLevel(other), 3);
  configuration->ForceModification(forced, 1);
  EXPECT_EQ(configuration->GetModificationLevel(forced), 1);
  EXPECT_EQ(configuration->GetModificationLevel(other), 3);
}

TEST_F(UpdateTest, TheMemberWalkShowsWhatTheFieldsLeaveOut) {
  const auto cut = document.Add(model::Split{.element = PointAt(document, 0, 0),
                                             .cutters = {{.orientation = 1}, {.orientation = 2}},
                                             .keepIfNoIntersection = true});
  std::vector<bool*> switches;
  std::vector<std::function<void(long)>> integers;
  std::vector<ZOLMemberList> lists;
  cut->GetInputSets().front()->WalkMembers({
      .onSwitch = [&](bool& member) { switches.push_back(&member); },
      .onInteger = [&](const std::function<void(long)>& set) { integers.push_back(set); },
      .onReal = [](double&) { ADD_FAILURE() << "A split has no plain real."; },
      .onList = [&](const ZOLMemberList& list) { lists.push_back(list); },
  });
  const ZOLVar<ZOLIRKNSplit> split(cut);
  ASSERT_EQ(switches.size(), 3);
  EXPECT_TRUE(*switches[1]);
  ASSERT_EQ(integers.size(), 3);  // In the order of the members: the orientation of each cutter, the extrapolation.
  integers[0](99);
  integers[2](-1);
  EXPECT_EQ(split->GetCuttingOrientation(1), 99);
  EXPECT_EQ(static_cast<int>(split->GetExtrapolationType()), -1);
  ASSERT_EQ(lists.size(), 3);  // The cutters, and the pieces to keep and to remove.
  EXPECT_EQ(lists[0].size, 2);
  lists[0].duplicate(0);
  EXPECT_EQ(split->GetNbCuttingElements(), 3);
  EXPECT_EQ(split->GetCuttingOrientation(3), 99);
  lists[0].clear();
  EXPECT_EQ(split->GetNbCuttingElements(), 0);
}

TEST_F(UpdateTest, TheMemberWalkShowsAPointBeforeItsCoordinates) {
  const auto line = document.Add(model::Segment{{1, 2, 3}, {4, 5, 6}});
  std::vector<double> shown;
  line->GetInputSets().front()->WalkMembers({
      .onReal = [&](double& member) { shown.push_back(member); },
      .onPoint = [&](ZOLMathPoint& member) { shown.push_back(-member.x); },
  });
  EXPECT_EQ(shown, (std::vector<double>{-1, 1, 2, 3, -4, 4, 5, 6}));
}

TEST(ErrorTest, TheLastErrorIsNeverAStaleOne) {
  const long code = ZOLError::GetReturn(ZOLNoMoreMemoryError());
  EXPECT_LT(code, 0);
  EXPECT_TRUE(ZOLError::ZOLGetLastError(code));
  ZOLError::GetReturn(ZOLNoMoreMemoryError());
  EXPECT_FALSE(ZOLError::ZOLGetLastError(E_FAIL));
}

}  // namespace

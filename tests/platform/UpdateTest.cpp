/*
 * Checks how features of a document rebuild when what they depend on changes, and the services
 * such a rebuild rests on. The update tests chain translations through the fixture, build the last
 * one, change an input through Edit or a shared length, and then compare bodies, update stamps and
 * errors with those taken before. Further tests read stored configuration levels, write to a
 * feature's inputs through WalkMembers, and grow lists of inputs with scenes::GrowList. The stamps
 * and bodies to compare must be taken after a first build and before the change, or the comparison
 * shows nothing.
 */
#include <functional>
#include <optional>

#include "Growth.h"
#include "shape/Reference.h"
#include "shape/features/Assemble.h"
#include "shape/features/Polyline.h"
#include "shape/features/Split.h"
#include "shape/features/Translate.h"
#include "support/Support.h"

namespace {

class UpdateTest : public ModelTest {
 protected:
  // The length is taken as a model::Length, so a caller that keeps its own handle can change the
  // value after the feature is made. A null element is accepted here and fails only at the update.
  ZOLISpecObject_var Shifted(const ZOLISpecObject_var& element, const model::Length& x = 1) {
    return document.Add(
        model::Translate{.element = element, .mode = ZOLTranslateMode::kCoordinates, .x = x, .y = 0, .z = 0});
  }
};

TEST_F(UpdateTest, RebuildsOnlyWhatDependsOnAChange) {
  const model::Length step = 1;
  const auto before = Shifted(PointAt(document, 0, 0));
  // Two moves follow before: the first by step, the second by the default 1. Only these depend on
  // step.
  const auto after = Shifted(Shifted(before, step));
  ASSERT_TRUE(Builds(after));
  const ZOLStamp built = before->GetUpdateStamp();

  // The point now lies at 1 + 10 + 1 = 12 along x. The stamp of before must stay as it was, since
  // nothing it depends on changed.
  step->SetStoredValue(10);
  EXPECT_TRUE(IsNear(ZOLMeasure::Center(Built(after)), {12, 0, 0}));
  EXPECT_EQ(before->GetUpdateStamp(), built);
}

TEST_F(UpdateTest, FollowsAVeryLongChain) {
  auto last = PointAt(document, 0, 0);
  // Each pass makes the previous feature the input of the next, so building the last one has to
  // get through 20000 levels of inputs. An update that nested one call per level would need a
  // stack that deep.
  for (int i = 0; i < 20000; ++i) last = Shifted(last);
  EXPECT_TRUE(IsNear(ZOLMeasure::Center(Built(last)), {20000, 0, 0}));
}

TEST_F(UpdateTest, AFailureStopsItsDependentsAndNothingElse) {
  const auto broken = Shifted(nullptr);
  const auto dependent = Shifted(broken);
  const auto sound = Shifted(PointAt(document, 0, 0));
  // Update lists the dependent as not built, after the feature that stopped it, yet the dependent
  // carries no error of its own: the cause is found only on broken.
  EXPECT_TRUE((document.Update() == model::Features{broken, dependent}));
  EXPECT_FALSE(dependent->GetUpdateError());
  EXPECT_TRUE(sound->GetBody());
}

TEST_F(UpdateTest, AFeatureAmongItsOwnInputsIsRefusedAndBuildsOnceTheCycleIsBroken) {
  // Each case answers the features of a cycle, the first a translation whose element, given back, closes it.
  using Chain = std::function<model::Features(const model::Feature& first)>;
  // The last feature of each answer is the one fed back into the first. Taken directly, first and
  // last are the same, so the translation becomes its own element.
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
         // The translated origin lies at 1 along x, which is why the reference looks for its point
         // near {1, 0, 0}.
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
    // The whole chain is built while it is still open, so that each feature has a body and a stamp
    // to keep once the cycle closes.
    ASSERT_TRUE(Builds(dependent));
    const ZOLBody_var kept = first->GetBody();
    std::vector<ZOLStamp> built;
    for (const auto& feature : cycle) built.push_back(feature->GetUpdateStamp());

    first->Edit<model::Translate>().element = cycle.Last();
    // The update is asked of a feature outside the cycle. The error it returns names the last
    // feature of the cycle, the one by which the dependent enters it.
    const ZOLErrorPtr error = dependent->Update();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetNLSMessage(), "Update_ERR_Cycle: " + cycle.Last()->GetName() +
                                          " is among its own inputs, directly or through others, and cannot be built.");
    // Features count from 1 and the vector of stamps from 0, hence i - 1. Asked on its own, each
    // feature of the cycle is named in its own error.
    for (int i = 1; i <= cycle.Size(); ++i) {
      EXPECT_TRUE(FailsWith(cycle[i], "Update_ERR_Cycle", {cycle[i]->GetName()}));
      EXPECT_EQ(cycle[i]->GetUpdateStamp(), built[static_cast<std::size_t>(i - 1)]) << "Nothing on it is built.";
    }
    EXPECT_TRUE(first->GetBody() == kept);

    // Giving the origin back opens the cycle again, and no refusal may linger: the dependent and
    // the first feature both build, and the update of the document after the last case finds
    // nothing failed.
    first->Edit<model::Translate>().element = origin;
    EXPECT_TRUE(Builds(dependent));
    EXPECT_TRUE(Builds(first));
  }
  EXPECT_TRUE(document.Update().IsEmpty());
}

TEST_F(UpdateTest, AReferenceIsTheOwnersOwnCellAndFollowsIt) {
  const auto box = document.Add(model::Box{{0, 0, 0}, {10, 20, 30}});
  // The point at z = 50 is above the box, so the nearest face is the top one, 10 by 20. When the
  // box grows to 40 the reference follows the same face up.
  const auto top = document.Add(model::Reference{box, kSurfaceDimension, {5, 10, 50}});
  EXPECT_TRUE(Gives(top, {.size = 200, .center = {{5, 10, 30}}}));
  box->Edit<model::Box>().high.z = 40;
  EXPECT_TRUE(Gives(top, {.size = 200, .center = {{5, 10, 40}}}));
  // The cell has to belong to the box's current body, not to a copy of it.
  EXPECT_TRUE(ZOLRKNMainGetCellFromBrep(top)->BelongsTo(box->GetBody()));
}

TEST_F(UpdateTest, AStoredConfigurationKeepsItsLevels) {
  const ZOLSoftwareModification known("Known", "1", 3), later("Later", "2", 5);
  const auto feature = AtLevel(PointAt(document, 0, 0), "Known", 2);
  const auto configuration = feature->GetAlgorithmConfiguration();
  // The level stored with the feature, 2, takes precedence over the flag's own 3.
  EXPECT_EQ(configuration->GetModificationLevel(known), 2);
  EXPECT_TRUE(feature->GetAlgorithmConfiguration() == configuration);

  ZOLMfAlgoConfigServices::StoreConfiguration(feature, configuration);
  configuration->AddModification(later);
  // The flag was added to the object after it was stored, so the feature does not see it. A flag
  // unknown to a stored configuration reads 0, not its own level of 5.
  EXPECT_EQ(feature->GetAlgorithmConfiguration()->GetModificationLevel(later), 0);
}

TEST(ConfigurationTest, AFlagMadeWhereAGoneOneWasHasItsOwnLevel) {
  const auto configuration = ZOLNew<ZOLSoftwareConfiguration>();
  std::optional<ZOLSoftwareModification> flag;  // Each flag in the same place.
  flag.emplace("Gone", "gone", 2);
  EXPECT_EQ(configuration->GetModificationLevel(*flag), 2);
  flag.reset();
  // The new flag has the address of the gone one. A configuration that remembered levels by
  // address would still answer 2.
  flag.emplace("Made", "made", 5);
  EXPECT_EQ(configuration->GetModificationLevel(*flag), 5);
}

TEST(ConfigurationTest, ForcingAFlagChangesItsLevelAlone) {
  const ZOLSoftwareModification forced("Forced", "forced", 4), other("Other", "other", 3);
  const auto configuration = ZOLNew<ZOLSoftwareConfiguration>();
  // Both levels are read before the forcing, so a level already answered must give way to the
  // forced one.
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
  // The pointers and setters gathered above are used after the walk has returned, so they must
  // reach the members of the feature itself; split reads the same members back.
  const ZOLVar<ZOLIRKNSplit> split(cut);
  ASSERT_EQ(switches.size(), 3);
  EXPECT_TRUE(*switches[1]);
  ASSERT_EQ(integers.size(), 3);  // In the order of the members: the orientation of each cutter, the extrapolation.
  // The setter takes any long without checking it against the enumeration: 99 and -1 are read back
  // as written.
  integers[0](99);
  integers[2](-1);
  EXPECT_EQ(split->GetCuttingOrientation(1), 99);
  EXPECT_EQ(static_cast<int>(split->GetExtrapolationType()), -1);
  ASSERT_EQ(lists.size(), 3);  // The cutters, and the pieces to keep and to remove.
  EXPECT_EQ(lists[0].size, 2);
  // Items count from 0 here and from 1 in the split. The copy of item 0 goes to the end as cutter
  // 3, and carries the 99 because that was written first.
  lists[0].duplicate(0);
  EXPECT_EQ(split->GetNbCuttingElements(), 3);
  EXPECT_EQ(split->GetCuttingOrientation(3), 99);
  const auto plane = document.Add(model::Plane{});
  int slots = 0;
  lists[0].walkItem(2, {.onFeature = [&](ZOLISpecObject_var& slot) {
                      ++slots;
                      slot = plane;
                    }});
  EXPECT_EQ(slots, 1);  // The element; its companion is not an input.
  EXPECT_EQ(split->GetCuttingElement(3), plane);
  // The copy has a slot of its own: filling it leaves the cutter it was copied from without an
  // element.
  EXPECT_EQ(split->GetCuttingElement(1), nullptr);
  lists[0].clear();
  EXPECT_EQ(split->GetNbCuttingElements(), 0);

  std::vector<ZOLMemberList> points;
  document.Add(model::Cloud{{{0, 0, 0}}})
      ->GetInputSets()
      .front()
      ->WalkMembers({.onList = [&](const ZOLMemberList& list) { points.push_back(list); }});
  ASSERT_EQ(points.size(), 1);
  EXPECT_FALSE(points[0].walkItem);  // Its items are plain values.
}

// The lists that the trials and the benchmark grow: repeated, the same items again; distinct, each round of them moved
// as one, side by side.
TEST_F(UpdateTest, AListGrowsByItsItemsRepeatedOrMovedApart) {
  const auto reference = document.Add(model::Reference{Rectangle(document, 10, 0, 20, 10), kSurfaceDimension, {15, 5}});
  // The list starts with two items, the square and the reference. Given only, the growth takes its
  // copies from the item at that index, counted from 0.
  const auto grown = [&](scenes::ListGrowth growth, std::size_t items, std::optional<std::size_t> only = {}) {
    const auto join = document.Add(model::Assemble{{Rectangle(document, 0, 0, 10, 10), reference}});
    std::vector<ZOLMemberList> lists;
    join->GetInputSets().front()->WalkMembers({.onList = [&](const ZOLMemberList& list) { lists.push_back(list); }});
    EXPECT_TRUE(scenes::GrowList(document, lists.front(), items, growth, only));
    return join;
  };
  const auto repeated = grown(scenes::ListGrowth::kRepeated, 5);
  const ZOLVar<ZOLIRKNAssemble> join(repeated);
  EXPECT_EQ(join->GetElems().Size(), 5);
  // Two items grown to five run 1, 2, 1, 2, 1, so the fifth is the first again.
  EXPECT_EQ(join->GetElems()[5], join->GetElems()[1]);

  // Four rounds, the box of the two squares 20 wide: at 0 and 20 along x and y, where those side by side touch.
  const auto distinct = grown(scenes::ListGrowth::kDistinct, 8);
  // Each round covers 20 by 10. Rounds touching along x join into a strip 40 wide, and the two
  // strips, at y from 0 to 10 and from 20 to 30, stay apart: 2 domains, 4 * 200 = 800, centred at
  // y = (5 + 25) / 2 = 15.
  EXPECT_TRUE(Gives(distinct, {.domains = 2, .size = 800, .center = {{20, 15, 0}}}));
  EXPECT_TRUE(ZOLVar<ZOLIMfBRep>(ZOLVar<ZOLIRKNAssemble>(distinct)->GetElems()[8]));

  // The second square alone, in three rounds of one, moved as the rounds of both would be: by 20 along x, along y,
  // and along both, so far apart that no two of them touch.
  const auto second = grown(scenes::ListGrowth::kDistinct, 5, 1);
  // The joined pair of 200 is centred at (10, 5), the three copies of 100 at (35, 5), (15, 25) and
  // (35, 25). Weighted by area this gives 10500 / 500 = 21 and 6500 / 500 = 13.
  EXPECT_TRUE(Gives(second, {.domains = 4, .size = 500, .center = {{21, 13, 0}}}));
  EXPECT_EQ(ZOLVar<ZOLIRKNAssemble>(grown(scenes::ListGrowth::kRepeated, 4, 1))->GetElems()[4], reference);

  // Radii have nothing to move: each round's are a thousandth larger than the last's.
  const auto corner = document.Add(
      model::Polyline{{document.Add(model::Point{{0, 0, 0}}), document.Add(model::Point{{10, 0, 0}})}, {{2.0}, {4.0}}});
  std::vector<ZOLMemberList> lists;
  corner->GetInputSets().front()->WalkMembers({.onList = [&](const ZOLMemberList& list) { lists.push_back(list); }});
  ASSERT_EQ(lists.size(), 2);
  ASSERT_TRUE(scenes::GrowList(document, lists[1], 5, scenes::ListGrowth::kDistinct));
  std::vector<double> values;
  for (const model::Length& radius : corner->Edit<model::Polyline>().radii) values.push_back(radius->GetStoredValue());
  // The factor is 1 + round / 1000 applied to the first radii, not compounded: the third round
  // gives 2 * 1.002. The values are compared exactly.
  EXPECT_EQ(values, (std::vector<double>{2, 4, 2 * 1.001, 4 * 1.001, 2 * 1.002}));

  ZOLMemberList points;
  const auto cloud = document.Add(model::Cloud{{{0, 0, 0}}});
  cloud->GetInputSets().front()->WalkMembers({.onList = [&](const ZOLMemberList& list) { points = list; }});
  // The points of a cloud are plain values with no feature to move, so the growth answers false.
  EXPECT_FALSE(scenes::GrowList(document, points, 10, scenes::ListGrowth::kDistinct));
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
  // An error is waiting, but it is asked for with another code than GetReturn gave for it, so
  // nothing is answered.
  EXPECT_FALSE(ZOLError::ZOLGetLastError(E_FAIL));
}

}  // namespace

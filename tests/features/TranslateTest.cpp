/*
 * Moves points, solids, a cloud and an axis system and compares the outcome with positions worked
 * out by hand, expected errors and the stored report. A test loads a named scene or takes a
 * translation from `Along`, may pin a behaviour level or edit the inputs, and then builds it.
 * Where a rule depends on the level, the test runs a level on either side of the change.
 */
#include "modeler/Cloud.h"
#include "shape/AxisSystem.h"
#include "shape/Context.h"
#include "shape/Extensions.h"
#include "shape/Services.h"
#include "shape/features/Translate.h"
#include "support/Support.h"

namespace {

constexpr std::string_view kFlag = "ModifRKNTranslateBuild";

class TranslateTest : public ModelTest {
 protected:
  /// Moves an element, by default the origin, by 10.
  ZOLISpecObject_var Along(const model::Direction& direction, const model::Feature& element = {}) {
    // The direction need not be a unit vector: {0, 3, 4} has length 5, so the distance of 10 moves
    // by {0, 6, 8}.
    return document.Add(model::Translate{
        .element = element ? element : PointAt(document, 0, 0), .direction = document.Add(direction), .distance = 10});
  }
  static Answer At(const ZOLMathPoint& point) { return {.dimension = kPointDimension, .size = 1, .center = point}; }
};

TEST_F(TranslateTest, TheJournalTakesEachFaceToItsImage) {
  const auto moved = Write("TranslateAlongDirection");
  ASSERT_TRUE(Builds(moved));
  // Each face is evaluated at the middle of its own parameter limits, so the difference equals the
  // translation only while the image keeps the parametrisation of its source.
  const auto middleOf = [](const ZOLCell_var& face) {
    const ZOLSurface_var surface = ZOLFace_var(face)->GetSurface();
    return surface->EvalPoint(surface->GetLimits().Middle());
  };
  for (const ZOLCell_var& face : moved->GetInputFeatures().First()->GetBody()->GetAllCells(kSurfaceDimension)) {
    const ZOLListPtrZOLCell images = moved->GetStoredReport()->journal->FindLasts(face);
    ASSERT_EQ(images.Size(), 1);
    EXPECT_TRUE(IsNear(middleOf(images.First()) - middleOf(face), {0, 6, 8}));
  }
}

TEST_F(TranslateTest, MovesACloudWithoutReport) {
  const auto cloud = document.Add(model::Cloud{{{0, 0, 0}, {1, 2, 3}}});
  const auto moved = Along({{0, 3, 4}}, cloud);
  ASSERT_TRUE(Builds(moved));
  const auto points = ZOLRynUtilitiesServices::GetFirstCldBody(moved)->GetPoints();
  ASSERT_EQ(points.size(), 2U);
  EXPECT_TRUE(IsNear(points[0], {0, 6, 8}));
  EXPECT_TRUE(IsNear(points[1], {1, 8, 11}));
  EXPECT_TRUE(IsNear(ZOLRynUtilitiesServices::GetFirstCldBody(cloud)->GetPoints()[1], {1, 2, 3}));
  EXPECT_FALSE(moved->GetStoredReport());
}

TEST_F(TranslateTest, AMovedAxisSystemIsStillOne) {
  const auto moved = Along({{0, 0, 1}}, document.Add(model::AxisSystem{{1, 2, 3}}));
  // No run of the operator is recorded: the axis system is moved without it, yet its journal is
  // complete.
  EXPECT_TRUE(OptionsOf(moved, "DynTransformation").empty());
  EXPECT_TRUE(IsNear(ZOLIMf3DAxisSystem_var(moved)->GetMathAxis().GetOrigin(), {1, 2, 13}));
  EXPECT_TRUE(NoneOf(CheckJournal(moved, Journal::kComplete)));
}

// At level 2 an unreadable direction counts as the x axis: its vector {0, 0, 1} has no effect and
// the origin lands on {10, 0, 0}. The unchecked mode gives that result at the current level too,
// and so does a readable zero vector. An undefined direction fails instead.
TEST_F(TranslateTest, AnUnreadableDirectionIsRefusedFromLevel3) {
  const model::Direction unreadable{.vector = {0, 0, 1}, .readable = false};
  EXPECT_TRUE(FailsWith(AtLevel(Along(unreadable), kFlag, 3), "RKNMODELINPUT_ERR_101"));
  EXPECT_TRUE(Gives(AtLevel(Along(unreadable), kFlag, 2), At({10, 0, 0})));

  const auto unchecked = Along(unreadable);
  unchecked->Edit<model::Translate>().mode = ZOLTranslateMode::kUncheckedDirectionAndDistance;
  EXPECT_TRUE(Gives(unchecked, At({10, 0, 0})));
  EXPECT_TRUE(Gives(Along({{0, 0, 0}}), At({10, 0, 0})));
  EXPECT_TRUE(FailsWith(Along({.defined = false}), "RKNMODELINTERNAL_ERR_1100"));
}

TEST_F(TranslateTest, WhatIsNotOnePointCountsAsTheOrigin) {
  // The line is read as {0, 0, 0}, so the move is the end point {1, 2, 3} itself. Measured from
  // the line's start {5, 5} it would be {-4, -3, 3}.
  const auto moved = document.Add(model::Translate{.element = PointAt(document, 0, 0),
                                                   .mode = ZOLTranslateMode::kPointToPoint,
                                                   .startPoint = Line(document, {5, 5}, {6, 6}),
                                                   .endPoint = PointAt(document, 1, 2, 3)});
  EXPECT_TRUE(Gives(moved, At({1, 2, 3})));
}

TEST_F(TranslateTest, AnInactiveAxisSystemIsRefusedFromLevel5) {
  const auto frame = document.Add("Frame", model::AxisSystem{});
  frame->SetInactive(true);
  const model::Translate inputs{
      .element = PointAt(document, 0, 0), .mode = ZOLTranslateMode::kCoordinates, .axisSystem = frame};
  EXPECT_TRUE(FailsWith(AtLevel(document.Add(inputs), kFlag, 5), "RKNMODELINTERNAL_ERR_2100", {"Frame"}));
  EXPECT_TRUE(Builds(AtLevel(document.Add(inputs), kFlag, 4)));
}

TEST_F(TranslateTest, TheReportIsACoverForShapeFeaturesAndSolids) {
  // A failed build also answers false, so only the true cases prove that the feature was built.
  const auto isCover = [&](auto context, int level) {
    const auto moved = AtLevel(Along({{1, 0, 0}}), kFlag, level);
    moved->AddInputs(context);
    return Built(moved) && moved->GetStoredReport()->isCover;
  };
  EXPECT_FALSE(isCover(model::ShapeFeature{}, 0));
  EXPECT_TRUE(isCover(model::ShapeFeature{}, 1));
  EXPECT_FALSE(isCover(model::FeatureType{ZOLFeatureType::kSolid}, 3));
  EXPECT_TRUE(isCover(model::FeatureType{ZOLFeatureType::kSolid}, 4));
}

TEST_F(TranslateTest, TheSecondModeIsOffForTheIdentityFromCommonLevel1) {
  for (const int level : {0, 1}) {
    const auto still = AtLevel(Along({{1, 0, 0}}), "ModifRKNTransfoBuild", level);
    // A distance of 0 makes the identity. The recorded option is 1 at level 0 and 0 at level 1,
    // hence 1 - level.
    still->Edit<model::Translate>().distance = 0;
    EXPECT_EQ(OptionsOf(still, "DynTransformation").at(0).at("SetSecondMode"), 1 - level);
  }
}

TEST_F(TranslateTest, LackOfMemoryReachesTheHostUnchanged) {
  const auto moved = Along({{1, 0, 0}});
  const FailingOperator failing("DynTransformation", ZOLNoMoreMemoryError());
  const ZOLErrorPtr error = moved->Update();
  // The memory error goes to the caller of Update, and none is stored on the feature.
  EXPECT_TRUE(error && ZOLNTXIsANoMoreMemoryError(*error));
  EXPECT_FALSE(moved->GetUpdateError());
}

TEST_F(TranslateTest, AnswersItsOwnLevelAsApplicativeConfiguration) {
  for (const auto& [moved, expected] : {std::pair(Along({}), 6U), {AtLevel(Along({}), kFlag, 2), 2U}}) {
    ASSERT_TRUE(Builds(moved));
    const ZOLVar<ZOLIRKNApplicativeConfiguration> configuration(moved);
    unsigned level = 0;
    EXPECT_EQ(configuration->GetApplicativeConfiguration(level), S_OK);
    // This call must leave `level` alone, since the value compared below comes from the call
    // before it.
    EXPECT_EQ(configuration->GetLatestApplicativeConfiguration(level), E_NOTIMPL);
    EXPECT_EQ(level, expected);
  }
}

}  // namespace

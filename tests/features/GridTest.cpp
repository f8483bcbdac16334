/*
 * Builds grid faces and working supports in a document and compares the resulting geometry, error
 * keys and model events with values worked out by hand. Cases are fresh copies of a named scene or
 * features added from inputs, changed before the first build. Where behaviour depends on a level
 * of ModifRKNWorkingSupport, the level is set before building as well.
 */
#include "shape/Display.h"
#include "shape/Queries.h"
#include "shape/features/GridFace.h"
#include "shape/features/WorkingSupport.h"
#include "support/Support.h"

namespace {

using GridTest = ModelTest;
using Events = std::vector<ZOLModelEvent>;

TEST_F(GridTest, TheSideModeTurnsTheFace) {
  using Side = ZOLGridSideMode;
  // The modes relative to the origin need two offsets each. The normal flips between 0 and -5 for
  // one and between 5 and -5 for the other, because the offset carries the face across the origin.
  const std::tuple<Side, double, double> cases[] = {{Side::kDefault, 5, -1},        {Side::kAgainstNormal, 5, 1},
                                                    {Side::kAwayFromOrigin, 0, -1}, {Side::kAwayFromOrigin, -5, 1},
                                                    {Side::kTowardsOrigin, 5, 1},   {Side::kTowardsOrigin, -5, -1}};
  for (const auto& [side, offset, z] : cases) {
    const auto face = Write("GridFace");
    face->Edit<model::GridFace>().sideMode = side;
    face->Edit<model::GridFace>().offset = offset;
    EXPECT_TRUE(IsNear(ZOLRKNGetNormale(Built(face)).value(), {0, 0, z})) << static_cast<int>(side) << " " << offset;
  }
}

TEST_F(GridTest, AFaceStartsFromAPointOrAnotherGridFace) {
  const auto along = document.Add(model::Direction{{1, 0, 0}});
  const auto second = document.Add(model::GridFace{along, true, Write("GridFace"), 10});
  ASSERT_TRUE(Builds(second));
  // The second face is moved by 10 along x from the first one's origin: 11 = 1 + 10, while y and z
  // are taken over.
  EXPECT_TRUE(IsNear(ZOLPlane_var(second)->GetMathPlane().GetOrigin(), {11, 2, -2}));
  EXPECT_TRUE(FailsWith(document.Add(model::GridFace{.originElement = second}), "RKNMODELINTERNAL_ERR_1100"));
  EXPECT_TRUE(
      FailsWith(document.Add(model::GridFace{along, true, document.Add(model::Group{})}), "RKNMODELINTERNAL_ERR_900"));
}

TEST_F(GridTest, AWorkingSupportPlacesItsGridAndAnnouncesItself) {
  const auto set = document.Add(model::Bodiless{}, model::WorkingSupportSet{});
  const auto grid = document.Add(model::CartesianGrid{});
  const auto support = document.CreateFeature("Work", model::WorkingSupport::kLateType, set);
  support->AddInputs(model::WorkingSupport{document.Add(model::Plane{{0, 0, 4}}), PointAt(document, 1, 2, 9), grid});
  support->AddInputs(model::Display{});
  ASSERT_TRUE(Builds(support));
  // The point (1, 2, 9) is dropped onto the plane z = 4, which gives (1, 2, 4).
  EXPECT_TRUE(IsNear(ZOLVar<ZOLIRKNCartesianGrid>(grid)->GetOrigin().value(), {1, 2, 4}));
  EXPECT_EQ(ZOLIModelEvents_var(support)->GetEvents(), (Events{ZOLModelEvent::kCreate, ZOLModelEvent::kRedraw}));
}

TEST_F(GridTest, AGridGoesOnTheMiddleOfACurvedSupportFromLevel1) {
  // Half a tube about z, of radius 10 and height 20: in its middle it is tangent to the plane y = 10.
  for (const auto& [level, origin] : {std::pair{0, ZOLMathPoint{1, 2, 0}}, {1, {1, 10, 9}}}) {
    const auto grid = document.Add(model::CartesianGrid{});
    const auto support = document.Add(
        model::WorkingSupport{Tube(document, 10, 20, 0, 180), PointAt(document, 1, 2, 9), grid}, model::Display{});
    ASSERT_TRUE(Builds(AtLevel(support, "ModifRKNWorkingSupport", level)));
    // From level 1 the point (1, 2, 9) is projected onto that tangent plane, so only y changes, to
    // 10. Level 0 keeps x and y and puts z at 0.
    EXPECT_TRUE(IsNear(ZOLVar<ZOLIRKNCartesianGrid>(grid)->GetOrigin().value(), origin)) << level;
  }
}

TEST_F(GridTest, AWorkingSupportNeedsASupportFromLevel3OrForItsGrid) {
  const auto atLevel = [&](int level, const model::Feature& grid) {
    return AtLevel(document.Add(model::WorkingSupport{.grid = grid}, model::Display{}), "ModifRKNWorkingSupport",
                   level);
  };
  EXPECT_TRUE(Builds(atLevel(2, nullptr)));
  // Level 3 refuses even without a grid, and level 2 refuses only because there is a grid to
  // place. A refused support announces its deletion instead of a creation.
  for (const auto& support : {atLevel(3, nullptr), atLevel(2, document.Add(model::CartesianGrid{}))}) {
    EXPECT_TRUE(FailsWith(support, "RKNMODELINTERNAL_ERR_1100"));
    EXPECT_EQ(ZOLIModelEvents_var(support)->GetEvents(), Events{ZOLModelEvent::kDelete});
  }
}

}  // namespace

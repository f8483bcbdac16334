/*
 * Divides faces by curves and checks the areas of the parts, the journal entries for the divided
 * face and the errors for inputs that cannot divide anything.
 */
#include "modeler/TopoServices.h"
#include "shape/features/Disconnect.h"
#include "support/Support.h"

namespace {

class DisconnectTest : public ModelTest {
 protected:
  // Rounding to whole numbers lets the areas be compared exactly, and sorting makes the result
  // independent of the order of the cells.
  std::vector<long> FaceAreas(const ZOLISpecObject_var& feature) {
    std::vector<long> areas;
    for (const ZOLCell_var& face : Built(feature)->GetAllCells(kSurfaceDimension)) {
      // The measure takes a body, so a body is made on the single face.
      areas.push_back(std::lround(ZOLMeasure::Size(ZOLCreateBodyOnCells(factory, {{face}}))));
    }
    std::sort(areas.begin(), areas.end());
    return areas;
  }
};

TEST_F(DisconnectTest, DividesTheFace) {
  EXPECT_EQ(FaceAreas(Write("DisconnectSurface")), (std::vector<long>{628, 628}));
  // The divided face gives 80 and 120, which add up to the 200 of the face opposite.
  EXPECT_EQ(FaceAreas(Write("DisconnectFaceOfSolid")), (std::vector<long>{80, 120, 200, 300, 300, 600, 600}));

  // Lines at x = 2 and x = 5 cut the square of side 10 into strips 2, 3 and 5 wide.
  const auto twoLines =
      document.Add(model::Group{{Line(document, {2, 0, 1}, {2, 10, 1}), Line(document, {5, 0, 1}, {5, 10, 1})}});
  EXPECT_EQ(FaceAreas(document.Add(model::Disconnect{Rectangle(document, 0, 0, 10, 10), twoLines})),
            (std::vector<long>{20, 30, 50}));
}

TEST_F(DisconnectTest, ReportsThePartsAsCreatedAndTheFaceAsDeleted) {
  using Type = ZOLNTXJournal::Type;
  const auto feature = Write("DisconnectFaceOfSolid");
  ASSERT_TRUE(Builds(feature));
  const ZOLCell_var top = feature->GetInputFeatures().First()->GetBody()->GetDomain(1)->GetCell(1);
  std::vector<Type> types;
  for (const auto& item : feature->GetStoredReport()->journal->SearchReportsAbout(top)) {
    const ZOLCell_var made = item->GetConstructedObject();
    // A deletion has no constructed object and must be kept. Created edges and vertices are left
    // out, so two new faces and one deletion remain.
    if (!made || made->GetDimension() == kSurfaceDimension) types.push_back(item->GetType());
  }
  EXPECT_EQ(types, (std::vector{Type::kCreation, Type::kCreation, Type::kDeletion}));
  EXPECT_TRUE(feature->GetStoredReport()->generatesCopies);
}

TEST_F(DisconnectTest, RefusesAnInfiniteElementAndACurveThatMisses) {
  // At x = 20 the line misses the square, which ends at 10. The infinite plane is refused for
  // being infinite, under another key.
  const auto line = Line(document, {20, 0, 5}, {20, 10, 5});
  EXPECT_TRUE(FailsWith(document.Add(model::Disconnect{document.Add(model::Plane{}), line}), "RKNMODELINPUT_ERR_8500"));
  EXPECT_TRUE(
      FailsWith(document.Add(model::Disconnect{Rectangle(document, 0, 0, 10, 10), line}), "RKNMODELINTERNAL_ERR_900"));
  // An operator that gives no result must end in the same error as a curve that misses, instead of
  // a null body being used.
  const ResultlessOperator noWire("TopMostContinuousGeoInWireOperator");
  EXPECT_TRUE(FailsWith(Write("DisconnectSurface"), "RKNMODELINTERNAL_ERR_900"));
}

}  // namespace

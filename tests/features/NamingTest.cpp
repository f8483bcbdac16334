// A failure caused by one input names that input, whatever the key: the key and its own parameters stay as they are,
// and the name follows the sentence where the sentence has no place for it.
#include "shape/features/Extremum.h"
#include "shape/features/Polyline.h"
#include "shape/features/Project.h"
#include "shape/features/Sphere.h"
#include "shape/features/Split.h"
#include "shape/features/Translate.h"
#include "support/Support.h"

namespace {

// Each test takes a ready-made feature, swaps one input for an unsuitable one with a name of its
// own, and looks for that name in the failure.
class NamingTest : public ModelTest {
 protected:
  ZOLISpecObject_var Ball() {
    return document.Add("Ball", model::Sphere{.center = PointAt(document, 0, 0), .radius = 2});
  }
};

TEST_F(NamingTest, AnInputOfAnotherKindIsNamed) {
  const auto translation = Write("TranslateAlongDirection");
  // A ball gives no direction, and the point used below gives no axis system. The two failures
  // carry different keys, yet both must name the input.
  translation->Edit<model::Translate>().direction = Ball();
  EXPECT_TRUE(FailsWith(translation, "RKNMODELINTERNAL_ERR_1100", {"Ball"}));

  const auto sphere = Write("SphereInAxisSystem");
  sphere->Edit<model::Sphere>().axisSystem = document.Add("Tip", model::Point{{1, 2, 3}});
  EXPECT_TRUE(FailsWith(sphere, "System_ERR_Null", {"Tip"}));
}

TEST_F(NamingTest, AnInputWithoutABodyIsNamed) {
  const auto extremum = Write("ExtremumVertex");
  extremum->Edit<model::Extremum>().element = document.Add("Lost", model::Bodiless{});
  EXPECT_TRUE(FailsWith(extremum, "RKNMODELINTERNAL_ERR_1100", {"Lost"}));
}

TEST_F(NamingTest, APointThatIsNoPointIsNamedWhenNothingCanBeMadeThroughIt) {
  const auto polyline = Write("PolylineSharp");
  // Only one of the points is replaced, so the name has to come from that entry of the list.
  polyline->Edit<model::Polyline>().points[2] = document.Add("Rod", model::Segment{{0, 0, 0}, {5, 5, 0}});
  EXPECT_TRUE(FailsWith(polyline, "RKNMODELINTERNAL_ERR_900", {"Rod"}));
}

TEST_F(NamingTest, TheModelersRefusalOfAnOperandNamesItsInput) {
  const auto projection = Write("ProjectNormalOnCylinder");
  // The key is the modeler's own, unlike the RKNMODELINTERNAL keys above, and the input that
  // supplied the operand is still named.
  projection->Edit<model::Project>().element = document.Add("Tile", model::Polygon{{{0, 0, 0}, {9, 0, 0}, {9, 9, 0}}});
  EXPECT_TRUE(FailsWith(projection, "Modeler_ERR_NotSupported", {"Tile"}));
}

TEST_F(NamingTest, AnInputErrorAboutOneInputNamesIt) {
  const auto split = Write("SplitSurface");
  // The cutter is a structure in a list, and the name has to be that of the element inside it.
  split->Edit<model::Split>().cutters[0].element = document.Add("Dot", model::Point{{0, 0, 20}});
  EXPECT_TRUE(FailsWith(split, "RKNMODELINPUT_ERR_6301", {"Dot"}));
}

}  // namespace

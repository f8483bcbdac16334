/*
 * Builds spines through planes or circles and compares their length and both ends with exact
 * values, so that a curve running the wrong way is noticed. The other tests cover end sections
 * laid down on a support, the order in which inputs are read and the inputs that are refused.
 */
#include "shape/Context.h"
#include "shape/features/Spine.h"
#include "support/Support.h"

namespace {

class SpineTest : public ModelTest {
 protected:
  static Answer Curve(double length, const ZOLMathPoint& start, const ZOLMathPoint& end) {
    return {.dimension = kCurveDimension, .size = length, .start = start, .end = end};
  }
  // The shared name lets a test check that an error mentions the section.
  model::Feature Ring(double z) { return document.Add("Ring", model::Arc{.center = {0, 0, z}, .radius = 5}); }

  static constexpr auto kAgainst = ZOLIQBLTopSpine::Orientation::kAgainst;
};

TEST_F(SpineTest, TheOrientationOnlyCountsForPlanes) {
  const auto planes = Write("SpineThroughPlanes");
  planes->Edit<model::Spine>().orientation = kAgainst;
  // A quarter of a circle of radius 50, run clockwise seen from above.
  EXPECT_TRUE(Gives(planes, Curve(25 * kPi, {50, 0}, {0, -50})));

  const model::Spine rings{.sections = {Ring(0), Ring(20)}, .orientation = kAgainst};
  // Circles are joined centre to centre, so the orientation changes nothing.
  EXPECT_TRUE(Gives(document.Add(rings), Curve(20, {}, {0, 0, 20})));
  EXPECT_TRUE(FailsWith(AtLevel(document.Add(rings), "ModifRKNSpineBuild", 0), "Modeler_ERR_NotSupported", {"behind"}));
}

TEST_F(SpineTest, LaysTheEndSectionsDownOnBoundedSupports) {
  const auto on = [&](const model::Feature& support) {
    return document.Add(model::Spine{.sections = {Ring(0), Ring(20)}, .endTangent = support},
                        model::LayDownTolerance{0.1});
  };
  // The support is 0.05 above the last ring, within the tolerance of 0.1, so the spine ends on it.
  // The unbounded plane below is left out of account, though it lies 10 away.
  EXPECT_TRUE(Gives(on(Rectangle(document, -9, -9, 9, 9, 20.05)), Curve(20.05, {}, {0, 0, 20.05})));
  EXPECT_TRUE(Gives(on(document.Add(model::Plane{{0, 0, 30}})), Curve(20, {}, {0, 0, 20})));
  EXPECT_TRUE(FailsWith(on(Rectangle(document, -9, -9, 9, 9, 30)), "RKNMODELINTERNAL_ERR_1000", {"Ring"}));
  // The ring reaches from x = -5 to 5, so half of it misses this support.
  EXPECT_TRUE(FailsWith(on(Rectangle(document, 0, -9, 9, 9, 20)), "RKNMODELINTERNAL_ERR_1000", {"Ring"}));
}

TEST_F(SpineTest, TheBodyOfATangentElementIsTakenBeforeThatOfTheStartPoint) {
  // Both inputs lack a body, so the name in the error shows which is read first.
  const model::Spine spine{.sections = {Ring(0), Ring(20)},
                           .endTangent = document.Add("Lost support", model::Bodiless{}),
                           .startPoint = document.Add("Lost point", model::Bodiless{})};
  EXPECT_TRUE(FailsWith(document.Add(spine), "RKNMODELINTERNAL_ERR_2100", {"Lost support"}));
}

TEST_F(SpineTest, RefusesWhatFixesNoCurve) {
  const auto line = Line(document, {}, {0, 0, 20});
  EXPECT_TRUE(FailsWith(document.Add(model::Spine{{Ring(0)}}), "TopOpInSpine_ERR_TooFewInputs"));
  for (const model::Spine& spine : {model::Spine{{Ring(0), Ring(0)}}, model::Spine{{Ring(0), line}},
                                    model::Spine{.sections = {Ring(0), Ring(20)}, .guides = {line}}}) {
    EXPECT_TRUE(FailsWith(document.Add(spine), "Modeler_ERR_NotSupported"));
  }
}

}  // namespace

/*
 * Rounds the corner at (40, 0) of a wire that crosses itself, first through the whole operator and
 * then through the static steps that split the wire and choose a solution. The fixture builds the
 * wire and finds the vertex that the tests share. The corner must have run before a solution can
 * be chosen, and HollowCorner spoils chosen solutions to show what the choice does then.
 */
#include <functional>

#include "ZOLRKNCornerOnVertexOpe.h"
#include "support/Support.h"

namespace {

/// Between two elements, with a radius of 5. Its solutions about the centres that it is told of come without a wire.
class HollowCorner final : public ZOLIQBLTopCorner {
 public:
  HollowCorner(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& first,
               const ZOLBody_var& second, std::function<bool(const ZOLMathPoint&)> isHollow)
      : ZOLIQBLTopCorner({"TopCornerBiTgt", factory, data}, {.elements = {{first}, {second}}, .radius = 5}),
        isHollow_(std::move(isHollow)) {}

 protected:
  ZOLBody_var MakeCurve(const Solution& solution, const ZOLNTXJournalList_var& journal) const override {
    // A hollow solution gives an empty body and not a null one, and it is still counted among the
    // solutions.
    if (isHollow_(solution.circle.center)) return Factory()->CreateBody();
    return ZOLIQBLTopCorner::MakeCurve(solution, journal);
  }

 private:
  std::function<bool(const ZOLMathPoint&)> isHollow_;
};

class CornerOnVertexTest : public ModelTest {
 protected:
  // The members below are initialized before this body runs, so the wire is already built when its
  // vertex is looked up.
  CornerOnVertexTest() {
    for (const ZOLCell_var& cell : body->GetAllCells(kPointDimension)) {
      if (ZOLVertex_var(cell)->GetCellPoint() == ZOLMathPoint{40, 0}) vertex = ZOLVertex_var(cell);
    }
  }

  /// Crosses its own first edge, so that several circles touch both of its sides.
  const ZOLBody_var body = BodyOf(model::Segments{{{0, 0}, {40, 0}, {40, 40}, {20, 40}, {20, -20}}});
  const ZOLWire_var wire{body->GetDomain(1)};
  ZOLVertex_var vertex;
  ZOLTopData data;
};

TEST_F(CornerOnVertexTest, ACopyOutlivesItsOriginalAndRoundsTheVertex) {
  // The optional lets the test destroy the original before the copy runs.
  std::optional<ZOLRKNCornerOnVertexOpe> original(std::in_place, &*factory, &data);
  original->SetInputs(&*body, &*vertex, 5);
  original->SetTrimMode(ZOLRKNCornerTrimMode::kBoth);
  ZOLRKNCornerOnVertexOpe copy = *original;
  original.reset();
  // The length and centre expected below are still those of radius 5, so these inputs must not
  // displace the ones that the copy took over.
  copy.SetInputs(&*factory->CreateBody(), nullptr, 1);

  ZOLBody* result = nullptr;
  ASSERT_EQ(copy.Run(result, 0), S_OK);
  ASSERT_TRUE(result);
  // The legs measure 40 + 40 + 20 + 60 = 160; the corner takes 5 from each of two and adds a
  // quarter circle of 5 pi / 2.
  EXPECT_NEAR(ZOLMeasure::Size(result), 150 + 2.5 * kPi, 1e-6);
  ZOLMathPoint center;
  copy.GetCornerCenter(center);
  EXPECT_TRUE(IsNear(center, {35, 5}));
}

TEST_F(CornerOnVertexTest, NoFitAndAFailureWithoutAnErrorGiveNoResultButABadRadiusRaises) {
  ZOLRKNCornerOnVertexOpe op(&*factory, &data);
  // The result starts out set, so that finding it null shows that the run cleared it.
  ZOLBody* result = &*body;
  op.SetInputs(&*wire, &*vertex, 500);
  EXPECT_EQ(op.Run(result, 0), S_OK);
  EXPECT_FALSE(result);
  op.SetInputs(&*wire, &*vertex, 5);
  {
    // The operator is spoiled only within this block; the bad radius below must meet a working
    // one.
    const MutelyFailingOperator failing("CornerOnVertexOperator");
    result = &*body;
    EXPECT_EQ(op.Run(result, 0), S_OK);
    EXPECT_FALSE(result) << "what a failed run left";
  }
  op.SetInputs(&*wire, &*vertex, -1);
  EXPECT_THROW(op.Run(result, 0), ZOLNTXInputError);
}

TEST_F(CornerOnVertexTest, CallersCanSplitTheWireAndChooseTheNearestSolutionThemselves) {
  ZOLBody *first = nullptr, *second = nullptr;
  // The vertex parts the wire into its first leg, 40 long, and the other three, 40 + 20 + 60 =
  // 120.
  ZOLRKNCornerOnVertexOpe::GetBodiesFromSplit(&*factory, &data, &*vertex, &*wire, first, second);
  EXPECT_NEAR(ZOLMeasure::Size(first), 40, 1e-6);
  EXPECT_NEAR(ZOLMeasure::Size(second), 120, 1e-6);

  ZOLRKN3DCornerOpe lifter(factory, data);
  lifter.SetInputBodies(first, second);
  lifter.SetDirection({0, 0, 1});
  lifter.SetRadius(5);
  const ZOLIQBLTopCorner_var corner = lifter.CreateProjected2DCornerOpe();
  const auto choose = [&](ZOLRKN3DCornerOpe* corner3D) {
    return ZOLRKNCornerOnVertexOpe::GetNearestFromVertex(&*factory, &data, &*corner, corner3D, &*wire, &*vertex);
  };
  EXPECT_EQ(choose(nullptr), E_FAIL) << "before it has run";
  corner->Run();
  // Four circles sit around the crossing at (20, 0), with centres (15, 5), (15, -5), (25, 5) and
  // (25, -5); the fifth, at (35, 5), rounds the vertex.
  ASSERT_EQ(corner->CountSolutions(), 5);
  // The choice must come out the same with the 3D operator and without it.
  for (ZOLRKN3DCornerOpe* corner3D : {&lifter, static_cast<ZOLRKN3DCornerOpe*>(nullptr)}) {
    ASSERT_EQ(choose(corner3D), S_OK);
    EXPECT_TRUE(IsNear(corner->GetCenterAndRadius().center, {35, 5}));
  }
}

TEST_F(CornerOnVertexTest, ASolutionWithoutAWireIsPassedOver) {
  ZOLBody *first = nullptr, *second = nullptr;
  ZOLRKNCornerOnVertexOpe::GetBodiesFromSplit(&*factory, &data, &*vertex, &*wire, first, second);
  const struct {
    std::function<bool(const ZOLMathPoint&)> isHollow;
    long answer;
  } cases[] = {{[](const ZOLMathPoint& center) {
                  return center.DistanceTo({35, 5}) < 1e-6;
                },
                S_OK},
               {[](const ZOLMathPoint&) { return true; }, E_FAIL}};
  // In the first case only the nearest solution is hollow, so another is chosen; in the second all
  // are, and the choice fails.
  for (const auto& [isHollow, answer] : cases) {
    const auto corner = ZOLNew<HollowCorner>(factory, data, first, second, isHollow);
    corner->Run();
    ASSERT_EQ(corner->CountSolutions(), 5);
    EXPECT_EQ(ZOLRKNCornerOnVertexOpe::GetNearestFromVertex(&*factory, &data, &*corner, nullptr, &*wire, &*vertex),
              answer);
    if (answer == S_OK) {
      EXPECT_FALSE(IsNear(corner->GetCenterAndRadius().center, {35, 5}));
    }
  }
}

}  // namespace

#include "project/WireEnd.h"
#include "support/Support.h"

namespace {

using WireEndTest = ModelTest;

TEST_F(WireEndTest, TheFirstEndWithinTheToleranceOfTheVertexElseTheLastAndNoneOfWhatIsNoWire) {
  const ZOLBody_var wire = BodyOf(model::Segments{{{3, 4, 0}, {10, 4, 0}}});
  const ZOLExtremities ends = ZOLRynUtilitiesBody::GetWireExtremities(wire);
  const auto vertexAt = [&](const ZOLMathPoint& point) {
    return ZOLVertex_var(BodyOf(model::Point{point})->GetAllCells(kPointDimension).First());
  };
  const struct {
    ZOLBody_var body;
    ZOLVertex_var vertex;
    double tolerance;
    ZOLVertex_var answer;
  } cases[] = {
      {wire, vertexAt({3, 4, 5}), 5, ends.first},
      {wire, vertexAt({3, 4, 5}), 4.999, ends.last},
      {wire, nullptr, 5, ends.first},
      {wire, nullptr, 4.999, ends.last},
      {BodyOf(model::Box{{0, 0, 0}, {1, 1, 1}}), vertexAt({0, 0, 0}), 5, nullptr},
      {nullptr, vertexAt({0, 0, 0}), 5, nullptr},
  };
  for (const auto& [body, vertex, tolerance, answer] : cases) {
    EXPECT_TRUE(rkn::project::ChooseWireEndNearVertex(body, vertex, tolerance) == answer) << tolerance;
  }
}

}  // namespace

/*
 * Checks the inverse of a solid and of a line, including the setting that asks for a plain copy.
 * Expected results depend on the level of ModifRKNInverseBuild, which decides the direction of the
 * copy, the operator used and whether cells are shared with the source. Failures are followed to
 * the feature that reports them, which for a local inverse is the one it serves.
 */
#include "ExtractModels.h"
#include "shape/features/Inverse.h"
#include "support/Support.h"

namespace {

using namespace extraction;
using InverseTest = ModelTest;

TEST_F(InverseTest, ASolidGivesItsSkinFacingInwards) {
  const ZOLBody_var skin = BodyOf(model::Inverse{SolidBox(document)});
  ASSERT_EQ(skin->GetDomain(1)->GetNbCells(), 6);
  for (const auto& [face, orientation] : skin->GetDomain(1)->GetOrientedCells()) {
    const ZOLSurface_var surface = ZOLFace_var(face)->GetSurface();
    const ZOLSurParam middle = surface->GetLimits().Middle();
    // The orientation corrects the surface's own normal to that of the face in its domain. A
    // positive product with the vector to the box's centre (5, 10, 15) means that the face looks
    // inwards.
    EXPECT_GT(Dot(orientation * surface->EvalNormal(middle), ZOLMathPoint{5, 10, 15} - surface->EvalPoint(middle)), 0);
  }
}

TEST_F(InverseTest, APlainCopyIsMadeFromLevel1AndSharesItsCellsFromLevel2) {
  const ZOLMathPoint from{0, 0}, to{10, 0};
  const auto line = Line(document, from, to);
  for (const int level : {0, 1, 2}) {
    const auto copy = AtLevel(document.Add(model::Inverse{line, 0}), "ModifRKNInverseBuild", level);
    ASSERT_TRUE(Gives(copy, level == 0 ? WireFromTo(10, to, from) : WireFromTo(10, from, to)));
    // Level 0 turns the line round even though no inversion is asked for. Only level 1 makes cells
    // of its own; levels 0 and 2 reuse those of the source.
    EXPECT_EQ(copy->GetBody()->GetDomain(1)->GetCell(1)->BelongsTo(line->GetBody()), level != 1);
  }
  // Sharing cells must not turn the source line as well.
  EXPECT_TRUE(Gives(line, WireFromTo(10, from, to)));
}

TEST_F(InverseTest, NoCopyFailsBeforeTheLevelsAreFixed) {
  const auto line = Line(document, {0, 0}, {10, 0});
  for (const auto& [level, copier] : {std::pair{0, "TopToolsDuplicateDomains"}, {1, "DynTransformation"}}) {
    const ResultlessOperator none(copier);
    const auto copy = AtLevel(document.Add(model::Inverse{line, 0}), "ModifRKNInverseBuild", level);
    EXPECT_TRUE(FailsWith(copy, "RKNMODELINTERNAL_ERR_900")) << level;
    // A run that fails stores no configuration, so the level is not yet fixed on the feature.
    EXPECT_FALSE(copy->GetStoredConfiguration()) << level;
  }
}

TEST_F(InverseTest, ALocalInverseFailsOnTheFeatureThatItServes) {
  const model::Inverse inputs{document.Add("Nothing", model::Bodiless{})};
  const auto local = [&](const model::Feature& father) {
    const auto inverse = document.CreateFeature("Local", model::Inverse::kLocalLateType, father);
    inverse->AddInputs(inputs);
    return inverse;
  };
  EXPECT_TRUE(FailsWith(document.Add(inputs), "RKNMODELINTERNAL_ERR_2100", {"Nothing"}));
  EXPECT_TRUE(FailsWith(local({}), "RKNMODELINTERNAL_ERR_2100"));

  // The point is declared first because the inverse hangs on a part that hangs on it. The error
  // therefore climbs past that part to the point.
  const auto served = PointAt(document, 0, 0), inner = local(document.CreateFeature("Part", {"RKNInternal"}, served));
  EXPECT_FALSE(Builds(inner));
  EXPECT_FALSE(inner->GetUpdateError());
  ASSERT_TRUE(served->GetUpdateError());
  EXPECT_TRUE(served->GetUpdateError()->GetNLSMessage().starts_with("RKNMODELINTERNAL_ERR_2100"));

  inner->Edit<model::Inverse>().element = Hook(document);
  EXPECT_TRUE(Builds(inner));
  // A later success of the inner feature also clears the error it had left on the point.
  EXPECT_FALSE(served->GetUpdateError());
}

}  // namespace

/*
 * Checks laws, functions of one parameter, by evaluating them and their derivatives where the
 * values are known from a formula. Laws are made by the factory as pieces of polynomials or as
 * splines, or derived from other laws by the utilities, from a type and two values, or from a
 * wire. Some changes are made in place and others give a new law, and the tests depend on that
 * difference.
 */
#include "modeler/LawOnWire.h"
#include "shape/Law.h"
#include "support/Support.h"

namespace {

using GeometricLawTest = ModelTest;
using enum ZOLRKNBasicLawType;

TEST_F(GeometricLawTest, PiecesTakeALocalParameterThroughEveryChange) {
  // t on [1, 2], then 2 + 3 (t - 2)^2 up to 5.
  const ZOLLaw_var law = factory->CreateCompositeLaw({1, 2, 5}, {ZOLMathPolynomX({1, 1}), ZOLMathPolynomX({2, 0, 3})});
  // In front of the first piece its polynomial goes on: 1 + (0 - 1) = 0.
  EXPECT_DOUBLE_EQ(law->Evaluate(0), 0);
  EXPECT_DOUBLE_EQ(law->GetMathFunction().Eval(4), 14);

  // Reversing keeps the range and mirrors t to 6 - t, so the joint at 2 moves to 4. The value at 2
  // is the one the law has at 4, and the slope changes sign.
  const ZOLLaw_var reversed = ZOLQBLLawUtilities::CreateReversedLaw(law);
  EXPECT_EQ(reversed->GetParameters(), (std::vector<double>{1, 4, 5}));
  EXPECT_DOUBLE_EQ(reversed->Evaluate(2), 14);
  EXPECT_DOUBLE_EQ(reversed->EvaluateFirstDerivative(2), -12);
  // The converted law behaves as the square of the law. At t = 3 the law is 5 with both
  // derivatives 6, and the second derivative of a square is 2 (f'^2 + f f'').
  EXPECT_DOUBLE_EQ(ZOLQBLLawUtilities::ConvertLaw(law)->EvaluateSecondDerivative(3), 2 * (36 + 5 * 6));

  // Both calls change the law itself. 0.75 now stands for the old t = 4, and the range shrinks by
  // 4, so the second derivative grows by 4^2 = 16.
  law->Reparameterize(0, 1);
  law->Scale(-2);
  EXPECT_DOUBLE_EQ(law->Evaluate(0.75), -28);
  EXPECT_DOUBLE_EQ(law->EvaluateSecondDerivative(0.75), -2 * 6 * 16);
  EXPECT_THROW(factory->CreateConstantLaw(1, 1, 0), ZOLNTXInputError);
}

TEST_F(GeometricLawTest, BoundsAreThoseOfTheValues) {
  // 2t - 3t^2 peaks inside the range, at t = 1/3, so looking at the ends alone would miss the
  // upper bound.
  const ZOLMathInterval bounds = factory->CreateCompositeLaw({0, 1}, {ZOLMathPolynomX({0, 2, -3})})->GetBounds();
  EXPECT_NEAR(bounds.low, -1, 1e-12);
  EXPECT_NEAR(bounds.high, 1.0 / 3, 1e-12);
}

TEST_F(GeometricLawTest, SplinesHonourTheirEnds) {
  const auto cubic = factory->CreateSplineLaw({0, 1, 3}, {0, 1, 27});
  // Without a given slope the spline ends with no curvature. This has to be read before the slopes
  // are set.
  EXPECT_NEAR(cubic->EvaluateSecondDerivative(3), 0, 1e-12);
  // These are the slopes of t^3 at the first and last point, 0 and 3 * 3^2. With them the spline
  // is t^3 itself, beyond its last point too.
  cubic->SetDerivative(0, 0);
  cubic->SetDerivative(2, 27);
  EXPECT_NEAR(cubic->Evaluate(2), 8, 1e-12);
  EXPECT_NEAR(cubic->Evaluate(4), 64, 1e-12);

  const auto closed = factory->CreateSplineLaw({0, 0.2, 0.7, 1}, {1, 4, -2, 1});
  closed->SetClosed();
  EXPECT_NEAR(closed->EvaluateFirstDerivative(0), closed->EvaluateFirstDerivative(1), 1e-9);
  EXPECT_NEAR(closed->EvaluateSecondDerivative(0), closed->EvaluateSecondDerivative(1), 1e-9);
  // A single point gives a constant.
  EXPECT_EQ(factory->CreateSplineLaw({0.3}, {7})->Evaluate(0.9), 7);
}

TEST_F(GeometricLawTest, BasicLawsAreNewAndRunEitherWay) {
  const ZOLIWobLaw_var square(document.Add(model::Law{[](double t) { return t * t; }}));
  // Values at 0.25 going from 2 to 6. The S-shaped one is 2 + 4s with s = 10t^3 - 15t^4 + 6t^5 =
  // 53/512. The last type ignores the 2 and the 6 and takes the square law at 0.25 or, inverted,
  // at 0.75.
  const struct {
    ZOLRKNBasicLawType type;
    double forwards, backwards;
  } cases[] = {
      {kConstant, 2, 2}, {kLinear, 3, 5}, {kSType, 2 + 53.0 / 128, 6 - 53.0 / 128}, {kKnowledge, 0.0625, 0.5625}};
  for (const auto& [type, forwards, backwards] : cases) {
    for (const bool inverted : {false, true}) {
      const ZOLLaw_var law = ZOLRynUtilitiesLaw::ComputeZOLLaw(factory, square, type, 2, 6, inverted);
      EXPECT_DOUBLE_EQ(law->Evaluate(0.25), inverted ? backwards : forwards);
      // Spoils the law just made. If the next one shared it, its value would be a hundred times
      // too large.
      law->Scale(100);
    }
  }
  // The geometric law has to be available again after its removal from the factory.
  factory->Remove(square->GetGeometricLaw());
  EXPECT_NEAR(square->GetGeometricLaw()->EvaluateFirstDerivative(0.5), 1, 1e-9);
}

TEST_F(GeometricLawTest, ALawOnAWireStepsAtItsVertices) {
  // The edges are 10 and 30 long, so on a range from 0 to 1 the vertex is at 10 / 40 = 0.25.
  const ZOLBody_var wire = BodyOf(model::Segments{{{0, 0, 0}, {10, 0, 0}, {10, 30, 0}}});
  const auto op = ZOLQBLCreateCreateLawOnWire(factory, ZOLTopData(), wire);
  op->SetValues({5, 8});
  op->Run();
  EXPECT_EQ(op->GetLaw()->Evaluate(0.24), 5);
  EXPECT_EQ(op->GetLaw()->Evaluate(0.26), 8);
}

}  // namespace

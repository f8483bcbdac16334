// The axis line, which also shows the relimitation of wires that it shares with the sweeps.
#include "shape/features/AxisLine.h"
#include "support/Support.h"

namespace {

class AxisLineTest : public ModelTest {
 protected:
  // Adds and builds the feature before asking for its exchanged body. Feature and body stay in the
  // fixture, so a test can look at them after it has the status.
  long Exchange(const model::AxisLine& inputs) {
    feature = document.Add(inputs);
    Built(feature);
    return ZOLVar<ZOLIRKNDataExchange>(feature)->GetExchangedBody(body);
  }

  model::Feature xAxis = document.Add(model::InfiniteLine{{500, 0, 0}});
  model::Feature block = document.Add(model::Box{{10, 0, 0}, {40, 40, 120}});
  model::Feature feature;
  ZOLBody_var body;
};

TEST_F(AxisLineTest, IsExchangedWholeByDefault) {
  EXPECT_EQ(Exchange({.line = xAxis}), S_OK);
  EXPECT_TRUE(body == feature->GetBody());
}

TEST_F(AxisLineTest, IsCutToTheDiagonalOfItsElement) {
  ZOLGetHostSettings().limitAxisLines = true;
  ASSERT_EQ(Exchange({xAxis, block}), S_OK);
  // The box spans 30 x 40 x 120, so its diagonal is 130. Its centre is at x = 25, and half the
  // diagonal to each side gives -40 and 90.
  const ZOLExtremities ends = ZOLWire_var(body->GetDomain(1))->GetExtremities();
  EXPECT_TRUE(IsNear(ends.first->GetCellPoint(), {-40, 0, 0}));
  EXPECT_TRUE(IsNear(ends.last->GetCellPoint(), {90, 0, 0}));
}

TEST_F(AxisLineTest, GivesNothingThatItCannotCut) {
  ZOLGetHostSettings().limitAxisLines = true;
  EXPECT_EQ(Exchange({.line = xAxis}), E_FAIL);
  EXPECT_EQ(Exchange({document.Add(model::Arc{.radius = 5}), block}), E_FAIL);
  // This line is only 50 long and does not reach both ends of the cut, which gives the modeler's
  // own error.
  const long tooShort = Exchange({Line(document, {0, 0}, {50, 0}), block});
  EXPECT_EQ(ZOLError::ZOLGetLastError(tooShort)->GetMsgId(), "TopOpInCut_ERR_7550");
  // After the last failure no body is left over.
  EXPECT_FALSE(body);
}

}  // namespace

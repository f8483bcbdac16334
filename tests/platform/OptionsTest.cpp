/*
 * Checks that an operator refuses option values that are no enumerator of their type, and that the
 * options it reports follow later settings. The enums at the top try ZOLIsEnumerator while
 * compiling. The tests then make a split through Split and run it through RunOf, which turns a
 * refusal into its message. A bad value is taken when it is given and refused by Run.
 */
#include "modeler/Split.h"
#include "support/Support.h"

namespace {

enum class Sparse { kFirst = -1, kSecond = 2, kSecondAgain = kSecond };
// The fixed underlying type lets any int be cast to this enum; without it, -9 and 1000 would lie
// outside its range and the casts below would not be constant expressions.
enum Unscoped : int { kLow = 0, kHigh = 120 };

static_assert(ZOLIsEnumerator(Sparse::kFirst) && ZOLIsEnumerator(Sparse::kSecondAgain));
static_assert(!ZOLIsEnumerator(static_cast<Sparse>(0)) && !ZOLIsEnumerator(static_cast<Sparse>(1)));
static_assert(ZOLIsEnumerator(kHigh) && !ZOLIsEnumerator(static_cast<Unscoped>(99)));
static_assert(!ZOLIsEnumerator(static_cast<Unscoped>(-9)) && !ZOLIsEnumerator(static_cast<Unscoped>(1000)));

using enum ZOLHybSelectionMode;
using ClosedWire = ZOLIQBLHybSplit::ClosedWire;

class OptionsTest : public ModelTest {
 protected:
  /// The split of a segment at its middle, keeping the side asked for.
  ZOLIQBLHybSplit_var Split(ZOLHybSelectionMode side) {
    return ZOLQBLCreateTopSplitWire(factory, ZOLTopData(), Built(Line(document, {0, 0}, {10, 0})),
                                    Built(PointAt(document, 5, 0)), side);
  }

  /// The message of what Run raised, or "ran".
  static std::string RunOf(const ZOLIQBLHybSplit_var& split) {
    try {
      split->Run();
      return split->GetResult() ? "ran" : "no result";
    } catch (const ZOLNTXInputError& error) {
      return error.GetNLSMessage();
    }
  }
};

TEST_F(OptionsTest, AModeThatIsNoneOfItsValuesIsRefusedByRun) {
  EXPECT_EQ(RunOf(Split(kMinus)), "ran");
  // Split is evaluated before RunOf enters its try, so a refusal at creation would escape and fail
  // the test.
  EXPECT_EQ(RunOf(Split(static_cast<ZOLHybSelectionMode>(99))),
            "ModelerInput_ERR_UnknownOption: The modeler's TopSplitWire is given 99 as an option of its creation, "
            "which is none of its values.");

  const auto split = Split(kPlus);
  split->SetClosedWireOption(ClosedWire::kOpensAtClosureVertex);
  EXPECT_EQ(RunOf(split), "ran");
  // The same operator has just run with a good value, so Run must check its options again.
  split->SetClosedWireOption(static_cast<ClosedWire>(-1));
  EXPECT_EQ(RunOf(split),
            "ModelerInput_ERR_UnknownOption: The modeler's TopSplitWire is given -1 as an option of "
            "SetClosedWireOption, which is none of its values.");
}

TEST_F(OptionsTest, TheOptionsAnOperatorAnswersFollowWhatItIsGivenLater) {
  const auto split = Split(kPlus);
  split->SetNewSplitOption(true);
  const std::map<std::string, double>& options = split->GetOptions();
  // Taken before the other option adds its entry: a map rebuilt by a later call would not keep
  // this address.
  const double* newSplit = &options.at("SetNewSplitOption");
  split->SetClosedWireOption(ClosedWire::kOpensAtClosureVertex);
  split->SetNewSplitOption(false);
  EXPECT_EQ(options, (std::map<std::string, double>{{"SetClosedWireOption", 0}, {"SetNewSplitOption", 0}}));
  // Asked again, the same entries: what a caller holds of them stays where it was.
  EXPECT_EQ(&split->GetOptions().at("SetNewSplitOption"), newSplit);
}

}  // namespace

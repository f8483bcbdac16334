// What operators keep with objects: a memo answers again what it computed until it is asked with another key or a cell
// of the factory moves, and typed slots give each type one slot of its own.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "modeler/SurfaceQueries.h"
#include "modeler/kernel/containers/Memo.h"
#include "shape/Datums.h"
#include "support/Support.h"

namespace {

using MemoTest = ModelTest;

TEST_F(MemoTest, ComputesAgainForAnotherKeyAfterACellMovedAndAfterAFailure) {
  const ZOLBody_var plane = BodyOf(model::Plane{{0, 0, 3}});
  kernel::Memo<int, int> memo;
  int computed = 0;
  const auto count = [&] { return ++computed; };
  EXPECT_EQ(memo.Find(*factory, 1), nullptr);
  EXPECT_EQ(memo.Get(*factory, 1, count), 1);
  EXPECT_EQ(memo.Get(*factory, 1, count), 1);
  EXPECT_EQ(memo.Get(*factory, 2, count), 2);
  EXPECT_EQ(memo.Get(*factory, 2, count), 2);
  // Finding computes nothing, and answers only for the key last computed.
  ASSERT_NE(memo.Find(*factory, 2), nullptr);
  EXPECT_EQ(*memo.Find(*factory, 2), 2);
  EXPECT_EQ(memo.Find(*factory, 1), nullptr);

  ZOLRynUtilitiesBody::ChangePlaneOrigin(plane, {4, 5, 6});
  EXPECT_EQ(memo.Find(*factory, 2), nullptr);
  const auto fail = []() -> int { throw std::runtime_error("no answer"); };
  EXPECT_THROW(memo.Get(*factory, 2, fail), std::runtime_error);
  // The failure left no answer, so the answer from before the move is not given again.
  EXPECT_EQ(memo.Get(*factory, 2, count), 3);
  EXPECT_EQ(memo.Get(*factory, 2, count), 3);
}

struct Counted {
  int count = 0;
};
struct Named {
  std::string name = "none";
};

TEST(TypedSlotsTest, GivesEachTypeOneSlotOfItsOwn) {
  kernel::TypedSlots slots;
  EXPECT_EQ(slots.Find<Counted>(), nullptr);
  ++slots.Get<Counted>().count;
  ++slots.Get<Counted>().count;
  EXPECT_EQ(slots.Find<Named>(), nullptr);
  EXPECT_EQ(slots.Get<Named>().name, "none");
  slots.Get<Named>().name = "kept";
  ASSERT_NE(slots.Find<Counted>(), nullptr);
  EXPECT_EQ(slots.Find<Counted>()->count, 2);
  EXPECT_EQ(slots.Find<Named>()->name, "kept");
}

}  // namespace

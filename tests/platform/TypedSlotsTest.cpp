// Typed slots on their own: each type has one slot, made when first asked for, and the others do not see it.
#include <string>

#include <gtest/gtest.h>

#include "modeler/kernel/containers/Memo.h"

namespace {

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

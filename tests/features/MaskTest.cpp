/*
 * Creates masks under different fathers and checks the events that each one reports once it is
 * built, then checks that a multi-selection builds without leaving geometry or a stored
 * configuration.
 */
#include "shape/Display.h"
#include "shape/features/Mask.h"
#include "support/Support.h"

namespace {

using MaskTest = ModelTest;
using enum ZOLModelEvent;

TEST_F(MaskTest, IsAnnouncedAsModifiedOrCreatedAndAlwaysRedrawn) {
  // The mask is built before its events are read. Being shown adds kModify and a MaskSet as father
  // adds kCreate; under a plain point and not shown, it reports kRedraw alone.
  const auto eventsOf = [&](const model::Feature& father, bool isShown) {
    const auto mask = document.CreateFeature("Mask", model::Mask::kLateType, father);
    mask->AddInputs(model::Display{isShown});
    EXPECT_TRUE(Builds(mask));
    return ZOLIModelEvents_var(mask)->GetEvents();
  };
  const auto set = document.Add(model::MaskSet{}), other = PointAt(document, 0, 0);
  EXPECT_EQ(eventsOf(other, true), (std::vector{kModify, kRedraw}));
  EXPECT_EQ(eventsOf(set, false), (std::vector{kCreate, kRedraw}));
  EXPECT_EQ(eventsOf(other, false), (std::vector{kRedraw}));
  EXPECT_TRUE(Builds(document.Add(model::Mask{})));
}

TEST_F(MaskTest, AMultiSelectionBuildsToNothing) {
  const auto selection = document.Add(model::MultiSelection{{PointAt(document, 0, 0)}});
  EXPECT_TRUE(Builds(selection));
  EXPECT_FALSE(selection->GetGeometry() || selection->GetStoredConfiguration());
}

}  // namespace

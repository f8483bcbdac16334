/*
 * Pins down which list a keep answers to when outdated keeps are deactivated: a change reported in
 * the parent list leaves a keep in the child list active.
 */
#include "common/OutdatedKeeps.h"
#include "support/Support.h"

namespace {

using OutdatedKeepsTest = ModelTest;

TEST_F(OutdatedKeepsTest, AKeepIsOnlyOutdatedByItsOwnList) {
  const ZOLListPtrZOLCell faces = BodyOf(model::Box{{0, 0, 0}, {1, 1, 1}})->GetAllCells(kSurfaceDimension);
  const auto journal = ZOLNew<ZOLNTXJournalList>();
  journal->ReportKeeping(faces[1]);
  const auto child = journal->CreateChild();
  child->ReportKeeping(faces[2]);
  child->ReportKeeping(faces[3]);
  // The child itself kept faces[2], so that keep, second in the order below, turns inactive.
  child->ReportUnspecModify({faces[2]}, {faces[4]});
  journal->ReportUnspecModify({faces[3]}, {faces[5]});

  rkn::DeactivateOutdatedKeepItems(journal);
  std::vector<bool> active;
  for (const ZOLNTXJournalItem_var& item : journal->GetAllItems()) active.push_back(item->IsActive());
  EXPECT_EQ(active, (std::vector{true, false, true, true, true}));
}

}  // namespace

/*
 * Compares the journals that extractions and inversions write with short texts such as "E from
 * FF". One journal serves a whole test: a static function fills it, and Entries turns it into text
 * and empties it for the next call. Cells on the border of the input are expected as kept, while
 * those between several of its cells are expected as created from them.
 */
#include "ExtractModels.h"
#include "ZOLRKNBoundaryModifications.h"
#include "ZOLRKNExtractSolidComputeJournal.h"
#include "support/Support.h"

namespace {

using namespace extraction;
using Journals = ZOLRKNExtractSolidComputeJournal;

class ExtractJournalTest : public ModelTest {
 protected:
  /// Takes the entries out of the journal: "keep E", "V from EE", by the initials of vertex, edge and face.
  std::string Entries() {
    // The dimension indexes the letters: 0 gives V, 1 gives E and 2 gives F.
    const auto initials = [](const ZOLNTXJournalCells cells) {
      std::string text;
      for (const ZOLCell_var& cell : cells) text += "VEF"[cell->GetDimension()];
      return text;
    };
    std::string text;
    for (const auto& item : journal->GetAllItems()) {
      const std::string cell = initials(item->GetLastObjs());
      const bool isKept = item->GetType() == ZOLNTXJournal::Type::kKeep;
      // A kept cell shows only its last objects; another entry shows what it became and then what
      // it came from.
      text += (text.empty() ? "" : ", ") + (isKept ? "keep " + cell : cell + " from " + initials(item->GetFirstObjs()));
    }
    // Without this the next case would also read the entries of this one.
    journal->Clear();
    return text;
  }

  const ZOLNTXJournalList_var journal = ZOLNew<ZOLNTXJournalList>();
};

TEST_F(ExtractJournalTest, WhatLiesInsideTheInputIsCreatedFromTheCellsAroundIt) {
  const auto box = BoxShell(document), band = Band(document), hook = Hook(document);
  const std::pair<model::Feature, const char*> cases[] = {
      {FaceOf(box, {5, 0, 15}), "E from FF, E from FF, E from FF, E from FF, keep F"},
      {FaceOf(band, {5, 0, 15}), "E from FF, E from FF, keep E, keep E, keep F"},
      {EdgeOf(box, {5, 0, 0}), "E from FF, V from FFF, V from FFF"},
      {EdgeOf(band, {5, 0, 0}), "keep E, V from EE, V from EE"},
      {EdgeOf(Plate(document), {20, 20}), "keep E"},
      {EdgeOf(hook, {5, 0}), "keep E, keep V, V from EE"},
      {VertexOf(box, {}), "V from FFF"},
      {VertexOf(hook, {10, 0}), "V from EE"},
      {VertexOf(hook, {}), "keep V"},
  };
  // The input is the whole body of the feature that the reference points into. An edge of the box
  // lies between two faces and a corner between three, hence FF and FFF; the band has free edges,
  // and these are kept.
  for (const auto& [reference, entries] : cases) {
    const ZOLBody_var result = Built(reference), input = ZOLIMfBRep_var(reference)->GetFeature()->GetBody();
    EXPECT_EQ(Journals::ZOLRKNExtractSolidComputeJournalTopoGenerique(result->GetDimension(), input, result, journal),
              S_OK);
    EXPECT_EQ(Entries(), entries);
  }
}

TEST_F(ExtractJournalTest, AnInversionKeepsTheFacesAndTheFreeCells) {
  EXPECT_EQ(Journals::ZOLRKNInvertComputeJournalTopo(nullptr, Built(Tube(document, 1, 1)), journal), S_OK);
  EXPECT_EQ(Entries(), "keep F, keep E, keep E");
  // The hook's three edges meet at two inner vertices, which go unreported; only its two free ends
  // are kept.
  EXPECT_EQ(Journals::ZOLRKNInvertComputeJournalTopo(nullptr, Built(Hook(document)), journal), S_OK);
  EXPECT_EQ(Entries(), "keep V, keep V, keep E, keep E, keep E");
}

TEST_F(ExtractJournalTest, AReferenceOutsideTheResultIsSkipped) {
  const auto line = Line(document, {0, 0}, {1, 0}), inside = EdgeOf(line, {}), outside = EdgeOf(Hook(document), {});
  ASSERT_TRUE(document.Update().IsEmpty());
  // The foreign reference comes first, so the entries below also show that the function goes on
  // after skipping it.
  const ZOLList<ZOLIMfBRep_var> references{ZOLIMfBRep_var(outside), ZOLIMfBRep_var(inside)};
  EXPECT_EQ(Journals::ZOLRKNExtractSolidComputeJournalTopoEdge_R6(factory, references, line->GetBody(), journal), S_OK);
  EXPECT_EQ(Entries(), "keep E, keep V, keep V");
}

TEST_F(ExtractJournalTest, FailuresAreAnsweredAndWriteNothing) {
  const ZOLBody_var point = Built(PointAt(document, 0, 0));
  // With nothing at all given there is nothing to do, which counts as success; a result without
  // its input, in the next call, is a failure.
  EXPECT_EQ(Journals::ZOLRKNExtractSolidComputeJournalTopo(nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(Journals::ZOLRKNExtractSolidComputeJournalTopo(nullptr, point, journal), E_FAIL);
  EXPECT_EQ(Journals::ZOLRKNExtractSolidComputeJournalTopoEdge(point, point, journal), E_FAIL);
  EXPECT_EQ(Journals::ZOLRKNInvertComputeJournalTopo(point, nullptr, journal), E_FAIL);
  // A dimension of 3 is answered with success, though nothing is written.
  EXPECT_EQ(Journals::ZOLRKNExtractSolidComputeJournalTopoGenerique(3, point, point, journal), S_OK);
  // Read once after all the calls, so an entry from any of them would show here.
  EXPECT_EQ(Entries(), "");
}

TEST(BoundaryFlagTest, IsExported) {
  EXPECT_EQ(ModifRKNBoundaryInternalEdge.GetGuid(), "B40FDC8D-2AFE-0000-0280-03118F000000");
}

}  // namespace

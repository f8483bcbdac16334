// What else another library can call of the installed operators: a corner at a vertex of its own wire, the journal of
// an extraction, the exported flags. Answers 0 when each gives what it should.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "ModifRKNWorkingSupport.h"
#include "RecuperationPlanSketch.h"
#include "ZOLRKNBoundaryModifications.h"
#include "ZOLRKNCornerOnVertexOpe.h"
#include "ZOLRKNExtractSolidComputeJournal.h"
#include "feature/Document.h"
#include "modeler/Journal.h"
#include "modeler/Measure.h"
#include "shape/Datums.h"

namespace {

int failures = 0;

void Check(bool holds, const char* what) {
  std::printf("%s: %s\n", holds ? "ok" : "FAILED", what);
  failures += holds ? 0 : 1;
}

}  // namespace

int main() {
  ZOLDocument document;
  const auto path = document.Add(model::Segments{{{0, 0}, {40, 0}, {40, 40}}});
  Check(!path->Update(), "the wire is built");
  const ZOLBody_var wire = path->GetBody();

  // Radius 5 at (40, 0): the two legs lose 5 each, and a quarter circle joins them.
  ZOLVertex_var corner;
  for (const ZOLCell_var& cell : wire->GetAllCells(kPointDimension)) {
    if (ZOLVertex_var(cell)->GetCellPoint() == ZOLMathPoint{40, 0}) corner = ZOLVertex_var(cell);
  }
  ZOLTopData data;
  ZOLRKNCornerOnVertexOpe op(&*document.GetFactory(), &data);
  op.SetInputs(&*wire, &*corner, 5);
  op.SetTrimMode(ZOLRKNCornerTrimMode::kBoth);
  ZOLBody* rounded = nullptr;
  Check(op.Run(rounded, 0) == 0 && rounded, "the corner is made");
  Check(rounded && std::abs(ZOLMeasure::Size(rounded) - (70 + 2.5 * std::numbers::pi)) < 1e-6,
        "the rounded wire is 70 + 5 pi / 2 long");

  // The whole wire extracted from itself keeps its two edges and its two ends.
  const auto journal = ZOLNew<ZOLNTXJournalList>();
  Check(ZOLRKNExtractSolidComputeJournal::ZOLRKNExtractSolidComputeJournalTopoEdge(wire, wire, journal) == 0,
        "the extraction journal is computed");
  Check(journal->GetAllItems().Size() == 4, "it keeps two edges and two vertices");

  Check(ModifRKNBoundaryInternalEdge.GetGuid() == "B40FDC8D-2AFE-0000-0280-03118F000000", "the boundary flag");
  Check(ModifRKNWorkingSupport.GetCurrentLevel() == ModifRKNWorkingSupport.GetMaximumLevel(), "the support flag");
  Check(RecuperationPlanSketch.GetMaximumLevel() >= 1, "the sketch plane flag");
  return failures == 0 ? 0 : 1;
}

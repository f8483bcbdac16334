// Putting the partial results of a multi-extract together.
#include "common/Inputs.h"
#include "extract/Multi.h"
#include "modeler/Assemble.h"
#include "modeler/Domains.h"
#include "modeler/JournalTools.h"

namespace rkn::extract {
namespace {

// References are counted by distinct owner: three faces of one feature give a set of one, while
// two owners, or no reference at all, answer false.
bool HasOneOwner(const ZOLIRKNExtractMulti& multi) {
  std::unordered_set<ZOLISpecObject_var> owners;
  for (const ZOLISpecObject_var& element : multi.GetElements()) {
    if (const ZOLIMfBRep_var reference{element}) owners.insert(reference->GetFeature());
  }
  return owners.size() == 1;
}

// Gathers the oriented cells of all the bodies and builds new domains from them, without
// intersecting anything. An excluded cell is dropped whichever way it is oriented.
ZOLBody_var Regroup(BuildRun& run, const ZOLListPtrZOLBody& bodies, ZOLDimension dimension,
                    const std::unordered_set<ZOLCell_var>& excluded = {}) {
  ZOLOrientedCells cells;
  for (const ZOLBody_var& body : bodies) cells.AppendAll(ZOLGetCellUses(*body, dimension));
  cells.RemoveIf([&](const ZOLOrientedCell& use) { return excluded.contains(use.cell); });
  return run.Temporary(ResultOf(ZOLQBLCreateTopCreateDomains(run.Factory(), run.Data(), cells)));
}

/// What was the border of a partial result and now lies inside the whole has no name any more.
void ForgetInnerCells(BuildRun& run, const ZOLListPtrZOLBody& bodies, const ZOLBody_var& result) {
  // Needs the finished result, since a cell counts as inner when the result does not follow it.
  // For shells, faces and edges are examined: an edge between two partial results is listed by
  // both, kept once, and forgotten if it has vanished from the followed cells.
  const ZOLListPtrZOLCell followed = ZOLMfJournalToolsBox::GetFollowedCells(result);
  const std::unordered_set<ZOLCell_var> named(followed.begin(), followed.end());
  const ZOLDimension dimension = bodies.First()->GetDimension();
  ZOLListPtrZOLCell inner;
  for (const ZOLBody_var& body : bodies) {
    inner.AppendAll(body->GetAllCells(dimension));
    inner.AppendAll(body->GetAllCells(static_cast<ZOLDimension>(dimension - 1)));
  }
  inner.RemoveDuplicates();
  inner.RemoveIf([&](const ZOLCell_var& cell) { return named.contains(cell); });
  run.Journal()->ForgetObjects(inner);
}

ZOLBody_var Join(BuildRun& run, const ZOLListPtrZOLBody& bodies, bool isNew) {
  const auto create = isNew ? ZOLQBLCreateNewTopAssemble : ZOLQBLCreateTopAssemble;
  const auto assembly = Mandatory(create(run.Factory(), run.Data(), bodies));
  // Any status but S_OK becomes a null body, which `Mandatory` turns into an error.
  return Mandatory(assembly->Run() == S_OK ? run.Temporary(assembly->GetResult()) : nullptr);
}

}  // namespace

ZOLBody_var Assemble(BuildRun& run, const Partials& partials, const std::unordered_set<ZOLCell_var>& excludedFaces) {
  // A single partial result is returned as it stands, even if empty. Among several, the empty ones
  // are skipped, and it is an error if none is left.
  if (partials.size() == 1) return partials.front().body;
  ZOLListPtrZOLBody bodies;
  for (const Partial& partial : partials) {
    if (partial.body->GetDimension() != kNoDimension) bodies.Append(partial.body);
  }
  if (bodies.IsEmpty()) throw InternalError1100();

  // The first body that is not empty sets the dimension for all. Points are regrouped at every
  // level, whoever owns them.
  const ZOLDimension dimension = bodies.First()->GetDimension();
  if (dimension == kPointDimension) return Regroup(run, bodies, dimension);
  const int level = run.Level(host::ExtractNewAssemble);
  // Regrouping needs both level 2 and a single owner. Otherwise surfaces use the new assembly from
  // level 1 on, so level 2 with two owners still does, and curves keep the old one at every level.
  if (level < kRegroupCellsOfOneOwner || !HasOneOwner(*run.As<ZOLIRKNExtractMulti>())) {
    return Join(run, bodies, /*isNew=*/dimension > kCurveDimension && level >= kNewShellAssembly);
  }
  // The cells of one owner are each taken once; but the clones that federated constraints make of one cell are cells
  // of their own, and would lie on one another as they would in a join.
  ZOLRefuseOverlaps(run.Factory(), bodies, dimension);
  ZOLBody_var result = Regroup(run, bodies, dimension, excludedFaces);
  // Comes after the regrouping, as only the finished body shows which borders have gone.
  ForgetInnerCells(run, bodies, result);
  return result;
}

ZOLBody_var ApplyResultType(BuildRun& run, const ZOLBody_var& result) {
  constexpr int kVolumeAssembleMode = 1;
  if (!run.As<ZOLIRKNExtractMulti>()->GetResultType()) return result;
  ZOLBody_var assembled;
  Attempt([&] {
    // Runs without a journal, so an attempt that fails halfway leaves no entries behind and the
    // names already given to `result` stay as they are.
    const auto assembly = ZOLQBLCreateNewTopAssemble(run.Factory(), run.Data().WithoutJournal(), {result});
    assembly->SetAssembleMode(kVolumeAssembleMode);
    assembled = run.Temporary(ResultOf(assembly));
  });
  // `assembled` is still null when the attempt has failed, and the caller then gets its own body
  // back.
  return assembled ? assembled : result;
}

}  // namespace rkn::extract

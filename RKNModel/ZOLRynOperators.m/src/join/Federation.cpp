// Naming several cells of a join alike, so that what refers to them survives a change in their number.
#include "common/Errors.h"
#include "join/Steps.h"
#include "modeler/JournalTools.h"
#include "shape/NamingTools.h"

namespace rkn::join {
namespace {

/// Of RKNAssembleFederationSoftwareModification.
enum FederationLevel { kNoneMeansNone = 1, kFollowOwnDimension = 2 };

using ZOLRynNamingTools::Continuity;

/// Holds the result, which each federation replaces. A propagation that fails only leaves its cell unfederated.
class Federator {
 public:
  Federator(BuildRun& run, ZOLBody_var result) : run_(run), result_(std::move(result)) {}

  const ZOLBody_var& Result() const { return result_; }

  // Clones the cells first and makes the cloned body the result, then records the common name in
  // the journal. Since result_ is replaced here, a second call clones from the body that the first
  // one left, so federations add up.
  void Federate(const ZOLListPtrZOLCell& cells, const ZOLCell_var& leader = {}) {
    const auto [body, clones] = ZOLRynNamingTools::Clone(cells, result_, run_.Journal());
    result_ = run_.Temporary(body);
    ZOLRynNamingTools::Federate(leader, cells, run_.Journal(), clones);
  }

  void FederateImages(const ZOLCell_var& cell, ZOLDimension dimension) {
    Federate(ZOLRKNUtilitiesJournal::FindLasts(cell, run_.Journal(), dimension));
  }

  // Spreads from the cell's images over neighbours of the given continuity. Cells that are neither
  // curves nor surfaces are passed over without an error.
  void FederateReach(const ZOLCell_var& cell, Continuity continuity) {
    if (cell->GetDimension() != kCurveDimension && cell->GetDimension() != kSurfaceDimension) return;
    ZOLListPtrZOLCell images = ZOLRKNUtilitiesJournal::FindLasts(cell, run_.Journal(), cell->GetDimension());
    // Propagation runs on the current result, so images that are not part of it cannot serve as
    // starting points.
    images.RemoveIf([&](const ZOLCell_var& image) { return !image->BelongsTo(result_); });
    Attempt([&] { Federate(ZOLRynNamingTools::Propagate(result_, images, continuity), cell); });
  }

 private:
  BuildRun& run_;
  ZOLBody_var result_;
};

}  // namespace

ZOLBody_var Federate(BuildRun& run, const ZOLBody_var& result, const Inputs& inputs) {
  const int level = run.Level(RKNAssembleFederationSoftwareModification);
  const ZOLFederationMode mode = run.As<ZOLIRKNAssemble>()->GetFederationMode();
  Federator federator(run, result);
  if (mode == ZOLFederationMode::kAll) {
    // This only warns; the federation still goes ahead over all domains.
    if (result->GetNbDomains() > 1) run.Warn(Warning("RKNMODELINTERNAL_ERR_4720"));
    federator.Federate(result->GetAllCells(inputs.dimension));
  }
  // With kAll no branch below applies, as that mode has been dealt with above.
  for (const ZOLCell_var& cell : inputs.federatedCells) {
    // Below level 1, kNone still federates the images of the listed cells.
    if (mode == ZOLFederationMode::kNone && level < kNoneMeansNone) {
      federator.FederateImages(cell, inputs.dimension);
    } else if (mode == ZOLFederationMode::kPointContinuous) {
      federator.FederateReach(cell, Continuity::kPoint);
    } else if (mode == ZOLFederationMode::kTangentContinuous) {
      federator.FederateReach(cell, Continuity::kTangent);
    } else if (mode == ZOLFederationMode::kNoPropagation) {
      // The level decides which images count. For an edge listed in a join of surfaces, level 1
      // looks for images that are faces, and level 2 for images that are edges.
      federator.FederateImages(cell, level >= kFollowOwnDimension ? cell->GetDimension() : inputs.dimension);
    }
  }
  return federator.Result();
}

}  // namespace rkn::join

// The multi-extract: one extraction for each constraint, all in one body with one report.
#include <numeric>

#include "extract/Engine.h"
#include "extract/Multi.h"
#include "shape/ElementKinds.h"

namespace rkn {
namespace {

using namespace extract;

void RecordMultiExtractFlags(BuildRun& run) {
  using namespace ZOLRynUtilitiesExtract;
  // clang-format off
  BeginExtraction(run, {
      ExtractInitG1, ExtractTangencyPropagation, ExtractEdgeInterneTangencyPropag, ExtractEdgeInterneInitClosed,
      ExtractEdgeInterneODTCode66, ExtractEdgeInterneAddCell, ExtractNouveauCalculWireG1, ExtractProtectionNbDomain,
      ExtractTolerant, ExtractFederatedFaceTangencyPropagation, ExtractNamingAmbiguity, ExtractJournalSolid,
      ExtractBrepInverse, ExtractFacePropagate, ExtractPropagatedCellsFirst, ExtractC1IntersectionEdgeInit,
      ExtractNewAssemble}, "RKNExtractMulti");
  // clang-format on
}

// Gives the constraint indices, counted from 1, in the order in which they are to be extracted.
// Below the level tested here, that is the order of the list.
std::vector<int> ProcessingOrder(BuildRun& run, const ZOLIRKNExtractMulti& multi) {
  std::vector<int> order(multi.GetElements().Size());
  std::iota(order.begin(), order.end(), 1);
  constexpr int kPropagatedFirst = 1;
  if (run.Level(host::ExtractPropagatedCellsFirst) < kPropagatedFirst) return order;
  // Pairs compare first member first and false sorts before true: a real propagation ranks (false,
  // false), kNone (false, true) and kUnset (true, false). Constraints 1 = kNone, 2 = kUnset, 3 = a
  // real propagation are thus taken as 3, 1, 2.
  const auto rank = [&](int index) {
    const ZOLExtractPropagation type = multi.GetPropagationType(index);
    return std::pair(type == ZOLExtractPropagation::kUnset, type == ZOLExtractPropagation::kNone);
  };
  // The sort must be stable, so that constraints of equal rank keep the order of the list.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });
  return order;
}

void ComputeMultiExtract(BuildRun& run) {
  const auto multi = run.As<ZOLIRKNExtractMulti>();
  // Comes before the test for an empty list, so that an update without elements has its report
  // too.
  run.ForceReport({});
  if (multi->GetElements().IsEmpty()) return run.StoreResult(nullptr);  // What an emptied list extracts is nothing.

  Partials partials;
  std::set<int> marks;
  VolumeCells volumeCells(run);
  bool volumeSeen = false;  // From then on, every reference is taken for one to volume cells.
  for (const int index : ProcessingOrder(run, *multi)) {
    Job job{run, ReadRequest(*multi, index), host::Constraints{run.Feature(), index, marks}};
    // The flag is not reset, so the result depends on the order: an element of kind kCells met
    // before the first volume goes to Extract, and one met after it goes to volumeCells.
    // ProcessingOrder can therefore change which way an element takes.
    if (ZOLVar<ZOLIMfVolume>(job.request.element)) volumeSeen = true;
    const bool isVolumeCell = volumeSeen && KindOf(job.request.element) == ElementKind::kCells;
    partials.push_back({index, isVolumeCell ? volumeCells.Extract(job.request) : Extract(job)});
  }

  // Journaling waits until each constraint has been extracted, and follows the processing order,
  // not that of the list.
  for (const Partial& partial : partials) JournalPartial(run, partial);
  // The excluded faces are asked for after the loop, once volumeCells has had its requests.
  const ZOLBody_var result = Assemble(run, partials, volumeCells.ExcludedFaces());
  run.StoreResult(volumeSeen ? ApplyResultType(run, result) : result);
}

// Other kinds of failure leave the feature without this error code.
void MarkElementUnusable(Failure& failure) {
  if (failure.As<ZOLRynInternalError>() || failure.As<ZOLRynInputError>()) {
    host::AddErrorCode(failure.run.Feature(), host::ErrorCode::kUnusableElement);
  }
}

class ZOLRKNExtractMulti final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    const BuildPolicy policy{
        .inactiveTest = InactiveTest::kDestroyed, .checkAttributeMapping = false, .onFailure = MarkElementUnusable};
    // The flags go first, because ProcessingOrder reads a level from them. An exception in the
    // computation leaves before the configuration is stored.
    return RunBuild(Feature(), policy, [](BuildRun& run) {
      RecordMultiExtractFlags(run);
      ComputeMultiExtract(run);
      run.StoreConfiguration();
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNExtractMulti, "RKNMultiExtract");

}  // namespace rkn

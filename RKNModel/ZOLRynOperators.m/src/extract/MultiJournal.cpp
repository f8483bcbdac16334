// Which journal a constraint of a multi-extract gets. Stored names depend on every one of these cases.
#include "common/Inputs.h"
#include "extract/Cells.h"
#include "extract/Multi.h"
#include "shape/NamingTools.h"

namespace rkn::extract {
namespace {

// Picks the journal call from what was asked for and from the dimension of the result. The fields
// are filled in declaration order by JournalPartial, so their order must match its braces.
struct Writer {
  Request request;
  ZOLBody_var input, result;
  ZOLNTXJournalList_var journal;

  void ByDimension(ZOLDimension dimension, const ZOLBody_var& against) const {
    Journals::ZOLRKNExtractSolidComputeJournalTopoGenerique(dimension, against, result, journal);
  }
  void Federate() const { ZOLRynNamingTools::Federate(nullptr, TopCells(result), journal); }

  void Unpropagated() const {
    if (request.complementary) return ByDimension(result->GetDimension(), input);
    Journals::ZOLRKNInvertComputeJournalTopo(input, result, journal);
  }

  // A curve or surface result is compared with the input, except for a surface drawn from a volume
  // element, which is compared with the body of the element itself. A point is treated as if there
  // had been no propagation.
  void Propagated(ElementKind kind) const {
    const ZOLDimension dimension = result->GetDimension();
    if (dimension == kPointDimension) return Unpropagated();
    const bool isSkin = kind == ElementKind::kVolume && dimension == kSurfaceDimension;
    ByDimension(dimension, isSkin ? GetBodyFromSpec(request.element).body : input);
  }

  void PropagatedAndFederated() const {
    const ZOLDimension dimension = result->GetDimension();
    // Any other dimension leaves without writing, so not even the federation is journaled.
    if (dimension != kCurveDimension && dimension != kSurfaceDimension) return;
    Federate();
    if (dimension == kCurveDimension) ByDimension(kPointDimension, input);
    ByDimension(kSurfaceDimension, input);
  }

  // The order of the tests decides: a support ignores both federation and propagation, and a
  // federated volume ignores propagation.
  void Write() const {
    const ElementKind kind = KindOf(request.element);
    const bool isPropagated = request.type != ZOLExtractPropagation::kNone;
    if (kind == ElementKind::kSupport) return Unpropagated();
    if (!request.federated) return isPropagated ? Propagated(kind) : Unpropagated();
    if (kind == ElementKind::kVolume) return Federate();
    if (isPropagated) return PropagatedAndFederated();
    Unpropagated();
    // The federation follows the dimension entries here, whereas PropagatedAndFederated writes it
    // before them.
    if (request.complementary) Federate();
  }
};

}  // namespace

void JournalPartial(BuildRun& run, const Partial& partial) {
  const Request request = ReadRequest(*run.As<ZOLIRKNExtractMulti>(), partial.index);
  const ZOLIMfBRep_var reference(request.element);
  Writer{request, reference ? GetFirstBody(reference->GetFeature()) : nullptr, partial.body, run.Journal()}.Write();
}

}  // namespace rkn::extract

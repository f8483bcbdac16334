// The inverse: a copy of an element that runs or faces the other way.
#include "common/AsShell.h"
#include "common/BuildRoad.h"
#include "extract/Inversion.h"
#include "modeler/DynTransformation.h"
#include "modeler/TopoServices.h"
#include "shape/features/Inverse.h"

namespace rkn {
namespace {

const ZOLSoftwareModification ModifRKNInverseBuild("ModifRKNInverseBuild", "A48A3304-D0F9-11D4-9F24-00D0B72BB947", 2);
enum InverseLevel { kHeedOrientation = 1, kCopyOnSameCells = 2 };

ZOLBody_var PlainCopy(BuildRun& run, const ZOLBody_var& body, int level) {
  if (level >= kCopyOnSameCells) {
    ZOLBody_var copy = ZOLMfTopoServices::CopyBody(body);
    extract::Journals::ZOLRKNInvertComputeJournalTopo(body, copy, run.Journal());
    return copy;
  }
  const auto identity = Made(ZOLQBLCreateDynTransformation(run.Factory(), run.Data(), body));
  identity->SetMode(true);
  identity->SetSecondMode(true);
  return ResultOf(identity);
}

void ComputeInverse(BuildRun& run) {
  run.RecordFlags({ModifRKNInverseBuild});
  const int level = run.Level(ModifRKNInverseBuild);
  const auto inverse = run.As<ZOLIRKNInverse>();
  const auto [input, reported] = GetBodyFromSpec(inverse->GetElement());
  if (!input) throw InternalError2100(inverse->GetElement());

  run.OpenReport({{reported}});
  run.ReportInputs() = {{inverse->GetElement()}};  // It is stored under the element, whoever holds the body.
  const ZOLBody_var body = AsShell(run, input);
  const bool inverts = level < kHeedOrientation || inverse->GetOrientation() < 0;
  // No copy fails the build before its levels are fixed.
  run.Store(Made(inverts ? extract::Inverted(run, body) : PlainCopy(run, body, level)));
}

/// The user never sees a local inverse, so its errors go to the feature that it serves.
ZOLISpecObject_var ErrorHolder(const ZOLISpecObject_var& feature) {
  constexpr std::string_view kLocal = model::Inverse::kLocalLateType.name;
  if (!feature->IsOfType(kLocal)) return feature;
  ZOLISpecObject_var holder = feature;
  while (holder && (holder->IsOfType(kLocal) || holder->IsOfType("RKNInternal"))) holder = holder->GetFather();
  return holder ? holder : feature;
}

class ZOLRKNInverse final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    const ZOLISpecObject_var holder = ErrorHolder(Feature());
    holder->ResetUpdateError();
    try {
      return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError, .checkAttributeMapping = false},
                      ComputeInverse);
    } catch (const ZOLMfErrUpdate& error) {
      Feature()->ResetUpdateError();
      holder->SetUpdateError(error);
      throw;
    }
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNInverse, "RKNInverse");

}  // namespace rkn

/*
 * Stores the solid after a step on the shape's output feature, apart from the step's own volume.
 * The three functions cover an inactive step, the first step and a later one that is combined with
 * the incoming solid.
 */
#include "common/PartBody.h"

#include "common/Inputs.h"
#include "modeler/TopoServices.h"

namespace rkn {

void PassOnPartBody(ZOLIShapeFeatureBody& shape) {
  const ZOLISpecObject_var out = shape.GetResultOUT();
  // The report of an earlier build no longer fits a solid that is only passed on, so it goes
  // before the copy is set.
  ZOLRynBaseBuild::DeleteRKNProcReport(out);
  ZOLRynBaseBuild::SetRKNScope(out, ZOLMfTopoServices::CopyBody(GetFirstBody(shape.GetBodyIN())));
}

void StartPartBody(const BuildRun& run, ZOLIShapeFeatureBody& shape) {
  const ZOLISpecObject_var out = shape.GetResultOUT();
  out->CreateProcReport({{run.Feature(), MfKeyNone}});
  out->StoreProcReport(ZOLMfTopoServices::CopyBody(GetFirstBody(run.Feature())));
}

void CombineWithPartBody(BuildRun& run, ZOLIShapeFeatureBody& shape, ZOLDynBooleanType type, bool withJournal,
                         ZOLSourcePosition position) {
  if (type == ZOLDynBooleanType::kNone) return;
  const ZOLISpecObject_var in = shape.GetBodyIN(), out = shape.GetResultOUT();
  const ZOLReportInputs inputs = withJournal ? ZOLReportInputs{{run.Feature(), kCopy}, {in, kCopy}} : ZOLReportInputs();
  // Created before the boolean, which writes its journal into it; storing then uses the same
  // inputs.
  const ZOLTopData data =
      run.Data().WithJournal(withJournal ? ZOLRynBaseBuild::CreateRKNProcReport(out, inputs) : nullptr);
  const auto boolean = ZOLQBLCreateDynBoolean(run.Factory(), data, type, GetFirstBody(in), GetFirstBody(run.Feature()));
  // ResultOf lets a successful run answer no body; Made turns that into error 900 as well.
  ZOLRynBaseBuild::StoreRKNProcReport(out, Made(ResultOf(boolean, "RKNMODELINTERNAL_ERR_900", position), position),
                                      inputs);
}

}  // namespace rkn

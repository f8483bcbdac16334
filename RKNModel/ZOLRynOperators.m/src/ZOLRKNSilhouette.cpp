// The silhouette: the outline of a shape seen along a direction or from an eye.
#include "common/AsShell.h"
#include "common/BuildRoad.h"
#include "common/Cells.h"
#include "common/OperatorDiagnosis.h"
#include "common/ValidDirection.h"
#include "modeler/Silhouette.h"
#include "modeler/SurfaceQueries.h"
#include "shape/features/Silhouette.h"

namespace rkn {
namespace {

using Alignment = ZOLIQBLTopSilhouette::Alignment;

// Computes the outline of a shape for a viewing direction or an eye point. Build picks
// AlongDirection or FromEye by the type of sight; each reads its inputs, opens the report and only
// then creates the operator, on which Build sets the mode before taking the result. AlignmentOf
// compares the normal of a reference with the view: an angle near 0 is along, one near pi is
// opposite, and any other, or a reference without a normal, is oblique.
Alignment AlignmentOf(const ZOLBody_var& reference, const ZOLMathDirection& view) {
  const std::optional<ZOLMathDirection> normal = ZOLRKNGetNormale(reference);
  if (!normal) return Alignment::kOblique;
  const double angle = normal->GetAngleTo(view);
  if (angle < ZOLTolerance::AngularEpsilon) return Alignment::kAlong;
  return ZOLPI - angle < ZOLTolerance::AngularEpsilon ? Alignment::kOpposite : Alignment::kOblique;
}

ZOLVar<ZOLIQBLTopSilhouette> AlongDirection(BuildRun& run, const ZOLIRKNSilhouette& inputs,
                                            const ZOLBody_var& element) {
  // A direction that cannot be evaluated is null, and a null view is along x.
  const ZOLMathDirection view = inputs.GetDirectionOrientation() * VectorOfValid(inputs.GetDirection());
  ZOLReportInputs reported{{inputs.GetElement()}};
  // The reference is optional, and gets an entry in the report only when it is present.
  if (inputs.GetReference()) reported.Append({inputs.GetReference()});
  run.OpenReport(reported);

  auto op = Made(ZOLQBLCreateTopSilhouette(run.Factory(), run.Data(), element));
  const ZOLBody_var reference = GetFirstBody(inputs.GetReference());
  const Alignment alignment = AlignmentOf(reference, view);
  // A reference that faces the viewer squarely stands for the direction.
  if (alignment == Alignment::kOblique) op->SetDirection(view);
  // When the view is along z and the normal of the reference along -z, no direction was set above,
  // and the opposite alignment passed here tells the operator which way to look.
  if (reference) op->SetReference(reference, inputs.GetReferenceOrientation(), alignment);
  return op;
}

/// An eye without a vertex is at the origin.
ZOLVar<ZOLIQBLTopSilhouette> FromEye(BuildRun& run, const ZOLIRKNSilhouette& inputs, const ZOLBody_var& element) {
  const ZOLISpecObject_var eye = Mandatory(inputs.GetEyePoint());
  const ZOLVertex_var vertex = FirstVertexOf(GetFirstBody(eye));
  run.OpenReport({{inputs.GetElement()}, {eye}});

  auto op = Made(ZOLQBLCreateTopSilhouette(run.Factory(), run.Data(), element));
  op->SetEyePoint(vertex ? vertex->GetCellPoint() : ZOLMathPoint());
  return op;
}

class ZOLRKNSilhouette final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    const ZOLVar<ZOLIRKNSilhouette> inputs(Feature());
    // A feature without this interface fails before RunBuild is entered, so the policy below does
    // not apply to it.
    if (!inputs) return E_FAIL;
    const BuildPolicy policy{.resetCache = ResetCache::kUnlessReportError, .onFailure = ShowLastDiagnosis};
    return RunBuild(Feature(), policy, [&](BuildRun& run) {
      const ZOLBody_var element = AsShell(run, MandatoryFirstBody(inputs->GetElement()));
      const auto op = inputs->GetType() == ZOLSightType::kCylindrical ? AlongDirection(run, *inputs, element)
                                                                      : FromEye(run, *inputs, element);
      // The mode applies to both types of sight, and has to be set before the result is asked for.
      op->SetMode(inputs->GetMode());
      run.Store(Made(ResultOf(op)));
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNSilhouette, "RKNSilhouette");

}  // namespace rkn

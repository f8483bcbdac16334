// The law of an integrated-law feature, computed anew at every call.
#include "common/BuildRun.h"
#include "common/Inputs.h"
#include "shape/Queries.h"
#include "shape/features/IntegratedLaw.h"

namespace rkn {
namespace {

using Remembered = ZOLVar<ZOLRynBuildDiagnosisDataIntegratedLaw>;

// Computes a law from the feature's inputs, either a basic one from a type with start and end
// values, or one interpolated through values given at points along a spine. The interpolated way
// turns each point into a ratio on the spine and hands ratios, values and spine to an operator. If
// the feature has diagnosis data, ratios and smoothed spine are kept there and spare later calls
// the work. Failures on both ways are raised through NoLaw.
ZOLRynInternalError NoLaw(ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  return InternalError("RKNMODELINTERNAL_ERR_2400", {}, position);
}

ZOLLaw_var BasicLaw(const BuildRun& run, const ZOLIRKNIntegratedLaw& inputs) {
  ZOLLaw_var law = ZOLRynUtilitiesLaw::ComputeZOLLaw(run.Factory(), inputs.GetKnowledgeLaw(), inputs.GetLawType(),
                                                     inputs.GetStartValue(), inputs.GetEndValue(), inputs.GetLawFlag());
  if (!law) throw NoLaw();
  return law;
}

double RatioOf(const ZOLISpecObject_var& point, const ZOLISpecObject_var& spine, const Remembered& remembered) {
  // The test is on the optional, so a remembered ratio of 0 counts as known.
  if (const auto known = remembered ? remembered->GetRatioOnSpine(point) : std::nullopt) return *known;
  const std::optional<double> ratio = ZOLRynUtilitiesBody::GetRatioFromSpecPoint(point, spine);
  if (!ratio) throw NoLaw();
  if (remembered) remembered->SetRatioOnSpine(point, *ratio);
  return *ratio;
}

ZOLRynInterpolationLawOpe::Parameters ReadInterpolation(const ZOLIRKNIntegratedLaw& inputs,
                                                        const Remembered& remembered) {
  using ZOLRynUtilitiesLaw::SortAccordingToMappingList;
  const auto [points, values] = inputs.GetImplicitDefinition();
  // Three points with two values fail here, three points with four values pass.
  if (values.Size() < points.Size()) throw NoLaw();
  const ZOLRawCollint mapping = ZOLRynUtilitiesLaw::GetImplicitLawMappingList(inputs);

  ZOLRynInterpolationLawOpe::Parameters parameters;
  // Points and values are sorted by the same mapping, so that a ratio and its value share an
  // index.
  for (const ZOLISpecObject_var& point : SortAccordingToMappingList(points, mapping)) {
    parameters.ratios.push_back(RatioOf(point, inputs.GetSpine(), remembered));
  }
  for (const ZOLIWobParm_var& value : SortAccordingToMappingList(values, mapping)) {
    // A value that is not stored counts as 0 rather than being skipped, which would shift those
    // after it.
    parameters.values.push_back(StoredValueOr(value, 0));
  }
  const ZOLBody_var smoothed = remembered ? remembered->GetSmoothedSpine(inputs.GetSpine()) : nullptr;
  // Without a smoothed spine from an earlier call, the spine's own first body serves.
  parameters.spine = smoothed ? smoothed : GetFirstBody(inputs.GetSpine());
  parameters.mode = inputs.GetInterpolationMode();
  return parameters;
}

ZOLLaw_var InterpolatedLaw(BuildRun& run, const ZOLIRKNIntegratedLaw& inputs) {
  const Remembered remembered(run.Feature()->GetDiagnosisData());
  const auto interpolation = ZOLRKNCreateInterpolationLawOpe(run.Factory(), run.Data());
  if (!interpolation) throw NoLaw();
  interpolation->SetInputParameters(ReadInterpolation(inputs, remembered));
  interpolation->Run();
  // Kept before the law is checked, so the smoothed spine stays remembered even if the
  // interpolation gives no law.
  if (const ZOLBody_var smoothed = remembered ? interpolation->GetSmoothedSpine() : nullptr) {
    remembered->SetSmoothedSpine(inputs.GetSpine(), smoothed);
  }
  if (!interpolation->GetInterpolationLaw()) throw NoLaw();
  run.StoreConfiguration();
  return interpolation->GetInterpolationLaw();
}

class ZOLRKNIntegratedLawWob final : public ZOLFeatureExtension, public ZOLIWobLaw {
 public:
  ZOLLaw_var GetGeometricLaw() override {
    BuildRun run(Feature());
    const auto inputs = run.As<ZOLIRKNIntegratedLaw>();
    // A feature of another kind gets a null law, not an error.
    if (!inputs) return nullptr;
    return inputs->GetLawType() == ZOLRKNBasicLawType::kInterpolated ? InterpolatedLaw(run, *inputs)
                                                                     : BasicLaw(run, *inputs);
  }
};

}  // namespace

ZOL_REGISTER_BOA(ZOLIWobLaw, ZOLRKNIntegratedLawWob, "RKNIntegratedLaw");

}  // namespace rkn

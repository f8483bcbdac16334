/*
 * Supplies the steps that a derived build strings together inside RunTransfo. InitConfiguration
 * records the flags, the read steps then look up bodies and clouds as the level of the build's own
 * flag demands, and StoreImage moves what they found. A cloud and a body part ways in StoreImage:
 * the cloud goes through a manager and becomes the scope directly, the body goes through an
 * operator under an open report. Two levels are at work: the build's own, compared with its
 * thresholds, and a shared one that concerns only the identity.
 */
#include "ZOLRKNTransfo.h"

#include <functional>

#include "common/AsShell.h"
#include "common/Inputs.h"
#include "modeler/Cloud.h"
#include "modeler/TopoServices.h"
#include "shape/Context.h"
#include "shape/features/Transfo.h"

namespace rkn {
namespace {

const ZOLSoftwareModification ModifRKNTransfoBuild("ModifRKNTransfoBuild", "EBFF694E-D211-4252-8526-12CBC7B2BB2E", 1);
enum TransfoLevel { kNoSecondModeForIdentity = 1 };

// A shape feature wants a volume whatever its result mode. A feature that offers neither interface
// gets a shell.
bool WantsVolume(const BuildRun& run) {
  const auto transfo = run.As<ZOLIRKNTransfo>();
  return run.As<ZOLIShapeFeatureBody>() || (transfo && transfo->GetResultMode() != ZOLTransfoResultMode::kSurface);
}

ZOLBody_var TransformBody(BuildRun& run, const ZOLBody_var& body, const ZOLMathTransformation& transformation) {
  // An axis system is duplicated by a service of its own and never reaches the operator.
  if (ZOLMfTopoServices::IsAxisSystem(body)) {
    return ZOLMfTopoServices::DuplicateBodyAxisSystem(body, transformation, run.Data());
  }
  const auto op = ZOLQBLCreateDynTransformation(run.Factory(), run.Data(), body);
  if (!op) return nullptr;
  op->SetTransformation(transformation);
  op->SetMode(true);
  // At level 0 the second mode is always on. From level 1 it is off for an identity and on for any
  // other transformation.
  op->SetSecondMode(run.Level(ModifRKNTransfoBuild) < kNoSecondModeForIdentity || !transformation.IsIdentity());
  return ResultOf(op);
}

ZOLCldBody_var TransformCloud(BuildRun& run, const ZOLCldBody& cloud, const ZOLMathTransformation& transformation) {
  // The manager works on a copy, so the input cloud is not moved. The copy serves this computation
  // only and is registered as a temporary of the run.
  const ZOLCldBody_var copy = run.Temporary(run.Factory()->Create<ZOLCldBody>());
  copy->SetCloud(cloud);
  ZOLTransfoManager manager(transformation, run.Factory());
  manager.Add(copy);
  manager.Run();
  return manager.ReadImage(copy);
}

}  // namespace

long ZOLRKNTransfo::RunTransfo(const std::function<void(BuildRun&)>& steps, ZOLSourcePosition position) {
  const auto onFailure = [this](Failure& failure) {
    // Recovery is tried first, for any error. Only when it fails is a lack of memory singled out
    // to be passed on; other failures keep the outcome they came with.
    if (Recover(failure)) {
      failure.outcome = Failure::Outcome::kIgnore;
    } else if (ZOLNTXIsANoMoreMemoryError(failure.error)) {
      failure.outcome = Failure::Outcome::kPassOn;
    }
  };
  return RunBuild(Feature(), {.onFailure = onFailure}, steps, position);
}

int ZOLRKNTransfo::InitConfiguration(BuildRun& run) const {
  run.RecordFlags({ownFlag_, ModifRKNTransfoBuild});
  ZOLRynUtilitiesBodyPrivate::StoreTransfoMatrixModificationLevel(run.Configuration());
  return run.Level(ownFlag_);
}

ZOLRynUtilitiesBody::SpecBody ZOLRKNTransfo::GetInputBody(BuildRun& run, const ZOLISpecObject_var& input) const {
  // From this level the body may come with another feature than the input, and that one is then
  // reported. Below it the input itself is reported.
  if (run.Level(ownFlag_) >= thresholds_.bodyFromSpec) return GetBodyFromSpec(input);
  return {GetFirstBody(input), input};
}

ZOLBody_var ZOLRKNTransfo::ReadReference(BuildRun& run, const ZOLISpecObject_var& reference) const {
  ZOLBody_var body = GetInputBody(run, Mandatory(reference)).body;
  if (!body) throw InternalError2100(reference);
  return body;
}

ZOLRKNTransfo::Element ZOLRKNTransfo::ReadElement(BuildRun& run, const ZOLISpecObject_var& element) const {
  const auto [body, reported] = GetInputBody(run, element);
  const ZOLCldBody_var cloud = ZOLRynUtilitiesServices::GetFirstCldBody(element);
  if (!cloud && !body) throw InternalError2100(element);
  return {reported, cloud, WantsVolume(run) ? body : AsShell(run, body)};
}

void ZOLRKNTransfo::StoreImage(BuildRun& run, const Element& element,
                               const ZOLMathTransformation& transformation) const {
  // The cloud wins when the element has both. The body is made in a callback, so that its operator
  // runs only after the report is opened.
  if (!element.cloud) {
    return StoreImage(run, element, [&] { return TransformBody(run, element.body, transformation); });
  }
  const ZOLCldBody_var image = TransformCloud(run, *element.cloud, transformation);
  run.StoreConfiguration();
  SetRKNScope(run.Feature(), Made(image));
}

void ZOLRKNTransfo::CoverProcReport(BuildRun& run) const {
  const int level = run.Level(ownFlag_);
  // The solid threshold counts only once this one is reached. With the symmetry's values, 1 and 4,
  // a shape feature is covered from level 1 and a feature of the solid type from level 4.
  if (level < thresholds_.coverShapeFeature) return;
  const auto type = run.As<ZOLIRKNFeatureType>();
  const bool isSolid = type && type->GetFeatureType() == ZOLFeatureType::kSolid;
  if (run.As<ZOLIShapeFeatureBody>() || (isSolid && level >= thresholds_.coverSolid)) {
    SetRKNProcReportCover(run.Feature());
  }
}

}  // namespace rkn

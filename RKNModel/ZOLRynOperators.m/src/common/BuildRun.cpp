/*
 * Keeps the state of one computation and stores its outcome. Levels are read and stored on
 * `configured_`, while report, result and scope belong to `feature_`. The journal in `data_` links
 * the parts: opening a report sets it, operators receive it through Data, and StoreResult looks at
 * it to choose how to store.
 */
#include "common/BuildRun.h"

#include "common/Inputs.h"

namespace rkn {

BuildRun::BuildRun(const ZOLISpecObject_var& feature, ZOLISpecObject_var configured)
    : feature_(feature), configured_(std::move(configured)), factory_(ZOLRKNGetCurrentGeoFactory(feature)) {}

const ZOLTopData& BuildRun::Data() {
  // Filled on first use. A report may have been opened before that, so its journal is carried over
  // into the new data.
  if (!data_.GetSoftwareConfiguration()) {
    data_ = ZOLTopData(ZOLRynBaseBuild::ZOLRKNGetConfiguration(configured_), Journal());
  }
  return data_;
}

void BuildRun::RecordFlags(Flags flags) {
  for (const ZOLSoftwareModification& flag : flags) Configuration()->AddModification(flag);
}

void BuildRun::StoreConfiguration() {
  if (Configuration()->IsNew()) ZOLRynBaseBuild::ZOLRKNStoreConfiguration(configured_, Configuration());
}

void BuildRun::OpenReport(ZOLReportInputs inputs) {
  if (ZOLRynBaseBuild::ZOLRynActiveReport()) ForceReport(std::move(inputs));
}

void BuildRun::ForceReport(ZOLReportInputs inputs) {
  reportInputs_ = std::move(inputs);
  data_.SetJournal(ZOLRynBaseBuild::CreateRKNProcReport(feature_, reportInputs_));
}

void BuildRun::DiscardReport() {
  ZOLRynBaseBuild::DeleteRKNProcReport(feature_);
  data_.SetJournal(nullptr);
}

void BuildRun::Store(const ZOLBody_var& result, ZOLSourcePosition position) {
  // The levels are stored before the body is checked, so they are already fixed when error 900 is
  // raised.
  StoreConfiguration();
  StoreResult(Made(result, position));
}

void BuildRun::Store(const ZOLBody_var& result, std::initializer_list<ZOLISpecObject_var> points,
                     ZOLSourcePosition position) {
  StoreConfiguration();
  StoreResult(MadeThroughPoints(result, points, position));
}

void BuildRun::StoreResult(const ZOLBody_var& result) {
  if (Journal()) {
    ZOLRynBaseBuild::StoreRKNProcReport(feature_, result, reportInputs_);
  } else {
    ZOLRynBaseBuild::SetRKNScope(feature_, result);
  }
}

}  // namespace rkn

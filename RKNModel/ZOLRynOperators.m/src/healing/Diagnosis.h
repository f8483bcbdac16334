#pragma once

#include "feature/Feature.h"
#include "shape/features/Healing.h"

namespace rkn::healing {

/// What a healing is to reach. Angles are degrees.
struct Objectives {
  double distance = 0, tangencyAngle = 0;
  bool wantsTangency = false;
};

/// Gathers what the host shows of a healing. The feature gets it on success, and with the two failures raised here.
class Diagnosis {
 public:
  Diagnosis(ZOLISpecObject_var feature, ZOLListValZOLISpecObject_var elements)
      : feature_(std::move(feature)), elements_(std::move(elements)) {}

  /// Raises the healing's own error for a join that was refused, or that refusal when it locates nothing.
  [[noreturn]] void RaiseJoinFailure(const ZOLTopOpInError& refusal) const;

  void RecordBefore(const ZOLIQBLHealing& op) const;
  /// Raises for a wide gap that is left between several elements, and warns of any other miss.
  void RecordAfter(const ZOLIQBLHealing& op, const Objectives& objectives) const;

  void HandOver() const { feature_->SetDiagnosisData(data_); }

 private:
  /// Notes as at fault, for each of the cells, the elements that hold it.
  void Blame(const ZOLListPtrZOLCell& cells) const;
  [[noreturn]] void RaiseGapFailure(const ZOLIQBLHealing& op, const std::string& gap) const;
  void Warn(std::string_view key, const std::string& value, const ZOLCellValues& edges) const;

  ZOLISpecObject_var feature_;
  ZOLListValZOLISpecObject_var elements_;
  ZOLVar<ZOLRynBuildDiagnosisDataHealing> data_ = ZOLNew<ZOLRynBuildDiagnosisDataHealing>();
};

}  // namespace rkn::healing

// What a build leaves for the host to display: warnings, and geometry that shows where it went wrong.
#pragma once

#include <string_view>
#include <vector>

#include "modeler/Errors.h"

/// Feature types with more to show derive their own kind.
class ZOLRynBuildDiagnosisData : public ZOLBaseUnknown {
 public:
  void AddLocationBody(const ZOLBody_var& body) { locations_.Append(body); }
  const ZOLListPtrZOLBody& GetLocationBodies() const { return locations_; }
  void RemoveLocationBodies() { locations_.RemoveAll(); }

  void AddContextBody(const ZOLBody_var& body) { context_.Append(body); }
  const ZOLListPtrZOLBody& GetContextBodies() const { return context_; }
  void RemoveContextBodies() { context_.RemoveAll(); }

  /// Adds the bodies on which the diagnosis is located, and those of its context.
  void AppendNTXDiagnosis(const ZOLNTXDiagnosis& diagnosis) {
    locations_.AppendAll(diagnosis.GetLocation().bodies);
    context_.AppendAll(diagnosis.GetLocation().context);
  }

 private:
  ZOLListPtrZOLBody locations_, context_;
};
using ZOLRynBuildDiagnosisData_var = ZOLVar<ZOLRynBuildDiagnosisData>;

class ZOLIRKNBuildDiagnosis : public virtual ZOLBaseUnknown {
 public:
  const ZOLRynBuildDiagnosisData_var& GetDiagnosisData() const { return data_; }
  void SetDiagnosisData(ZOLRynBuildDiagnosisData_var data) { data_ = std::move(data); }
  void ClearDiagnosisData() { data_ = nullptr; }
  /// New, empty data of the feature type's own kind, which the feature does not hold yet.
  virtual ZOLRynBuildDiagnosisData_var GetDefaultDiagnosisData() const = 0;

 private:
  ZOLRynBuildDiagnosisData_var data_;
};

/// The warnings of the latest build. The host removes them before the next.
class ZOLIRKNWarningDiagnosisMng : public virtual ZOLBaseUnknown {
 public:
  const std::vector<ZOLNTXDiagnosis>& GetWarnings() const { return warnings_; }
  void AddWarning(const ZOLNTXDiagnosis& warning) { warnings_.push_back(warning); }
  void RemoveWarnings() { warnings_.clear(); }

 private:
  std::vector<ZOLNTXDiagnosis> warnings_;
};

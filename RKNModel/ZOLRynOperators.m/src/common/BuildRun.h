#pragma once

#include <functional>
#include <initializer_list>

#include "common/Temporaries.h"
#include "modeler/GeoFactory.h"
#include "shape/BaseBuild.h"

namespace rkn {

/// One computation of one feature: its levels, its report, its temporaries, and the storing of its result.
class BuildRun {
 public:
  using Flags = std::initializer_list<std::reference_wrapper<const ZOLSoftwareModification>>;

  /// The configuration is that of `feature` itself.
  explicit BuildRun(const ZOLISpecObject_var& feature) : BuildRun(feature, feature) {}

  /// The run of an internal type object, which has its own configuration but reads and stores on its father.
  static BuildRun OfTypeObject(const ZOLISpecObject_var& typeObject) { return {typeObject->GetFather(), typeObject}; }

  const ZOLISpecObject_var& Feature() const { return feature_; }
  const ZOLGeoFactory_var& Factory() const { return factory_; }

  /// The feature as one of its interfaces; empty when it does not offer it.
  template <class Interface>
  ZOLVar<Interface> As() const {
    return ZOLVar<Interface>(feature_);
  }

  // Levels.

  const ZOLSoftwareConfiguration_var& Configuration() { return Data().GetSoftwareConfiguration(); }
  /// On its first build a feature records the current levels of the flags that its build knows.
  void RecordFlags(Flags flags);
  int Level(const ZOLSoftwareModification& flag) { return Configuration()->GetModificationLevel(flag); }
  /// Fixes the recorded levels for all later builds.
  void StoreConfiguration();

  // The report.

  /// What operators are given: the configuration, and the journal once the report is open.
  const ZOLTopData& Data();
  const ZOLNTXJournalList_var& Journal() const { return data_.GetJournal(); }
  /// Opens the procedural report, if the host wants reports.
  void OpenReport(ZOLReportInputs inputs);
  /// Opens it even if the host does not.
  void ForceReport(ZOLReportInputs inputs);
  /// The inputs that the report will be stored with.
  ZOLReportInputs& ReportInputs() { return reportInputs_; }
  void DiscardReport();

  // What the run leaves behind.

  /// Answers `object`, which is removed when the run ends unless it has been stored or kept.
  template <class Geometry>
  ZOLVar<Geometry> Temporary(ZOLVar<Geometry> object) {
    return temporaries_.Add(std::move(object));
  }
  Temporaries& GetTemporaries() { return temporaries_; }

  void Warn(const ZOLNTXDiagnosis& warning) const { ZOLRynBaseBuild::AppendWarning(warning, feature_); }

  /// The usual end of a build: stores the configuration, raises error 900 for no body, and stores the result.
  void Store(const ZOLBody_var& result, ZOLSourcePosition position = ZOLSourcePosition::Here());
  /// The same for a result made through points: error 900 then names the first of them that is no point.
  void Store(const ZOLBody_var& result, std::initializer_list<ZOLISpecObject_var> points,
             ZOLSourcePosition position = ZOLSourcePosition::Here());
  /// Only stores the result, with the report if one is open.
  void StoreResult(const ZOLBody_var& result);
  /// A build that fails leaves its feature with the result that the feature had before. This lets the result stored so
  /// far stand instead, for the failures that are to be shown on it.
  void LetStoredResultStand() { storedResultStands_ = true; }
  bool StoredResultStands() const { return storedResultStands_; }

 private:
  BuildRun(const ZOLISpecObject_var& feature, ZOLISpecObject_var configured);

  ZOLISpecObject_var feature_, configured_;
  ZOLGeoFactory_var factory_;
  ZOLTopData data_;
  ZOLReportInputs reportInputs_;
  Temporaries temporaries_;
  bool storedResultStands_ = false;
};

}  // namespace rkn

#pragma once

#include "feature/Feature.h"
#include "shape/Errors.h"

/// The base of every build class, and the host's services for builds.
///
/// Results, reports and warnings given for an internal type object land on its father; its configuration is its own.
class ZOLRynBaseBuild : public ZOLFeatureExtension {
 public:
  static void BuildBeginTransaction(const ZOLISpecObject_var& feature);
  static void BuildEndTransaction(const ZOLISpecObject_var& feature);

  /// When the feature is inactive these give it its result and answer true: a copy of the body of `input`, or none.
  static bool BuildGeneralizedInactiveResult(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& input = {});
  static bool BuildDestroyedInactiveResult(const ZOLISpecObject_var& feature);

  static ZOLSoftwareConfiguration_var ZOLRKNGetConfiguration(const ZOLISpecObject_var& feature);
  static void ZOLRKNStoreConfiguration(const ZOLISpecObject_var& feature,
                                       const ZOLSoftwareConfiguration_var& configuration);

  static bool ZOLRynActiveReport();
  /// Opens the feature's pending report and answers its journal.
  static ZOLNTXJournalList_var CreateRKNProcReport(const ZOLISpecObject_var& feature, const ZOLReportInputs& inputs);
  /// These mark the pending report, if there is one.
  static void SetRKNProcReportGenerToGenerCopy(const ZOLISpecObject_var& feature);
  static void SetRKNProcReportCover(const ZOLISpecObject_var& feature);
  /// Stores the result with the pending report, whose inputs become these.
  static void StoreRKNProcReport(const ZOLISpecObject_var& feature, const ZOLBody_var& result,
                                 const ZOLReportInputs& inputs);
  /// Drops the pending report only. Accepts no feature, and may be repeated.
  static void DeleteRKNProcReport(const ZOLISpecObject_var& feature);
  /// Attaches a result without a report.
  static void SetRKNScope(const ZOLISpecObject_var& feature, const ZOLGeometry_var& result);

  /// Where a host carries display attributes over from the inputs to a new result. This one has no such attributes.
  static void CheckOptionalAttributeMapping(const ZOLISpecObject_var& feature);

  static void AppendWarning(const ZOLNTXDiagnosis& warning, const ZOLISpecObject_var& feature);
  static void ClearWarningDiagnosis(const ZOLISpecObject_var& feature);
  /// Names as at fault the inputs that are references to cells.
  static void AddSickBRepFeatures(const ZOLISpecObject_var& feature, ZOLMfErrUpdate& error);
};

/// The computation gave nothing.
ZOLRynInternalError InternalError900(ZOLSourcePosition position = ZOLSourcePosition::Here());
/// An input is missing.
ZOLRynInternalError InternalError1100(ZOLSourcePosition position = ZOLSourcePosition::Here());
/// An input has no body.
ZOLRynInternalError InternalError2100(const ZOLISpecObject_var& input,
                                      ZOLSourcePosition position = ZOLSourcePosition::Here());

/// Gives the feature diagnosis data with the bodies of all the error's diagnoses, if it has any.
void StoreNTXDiagnosisBodiesOnFeature(const ZOLTopOpInError& error, const ZOLISpecObject_var& feature);

// The result of a feature and the procedural report that explains it.
#pragma once

#include <string_view>

#include "feature/Fwd.h"
#include "modeler/Journal.h"
#include "object/Error.h"

/// How the cells of an input take part in the naming of the result.
inline constexpr std::string_view kCopy = "Copy";      ///< They live on in it.
inline constexpr std::string_view kNoCopy = "NoCopy";  ///< Its cells are only derived from them.
inline constexpr std::string_view MfKeyNone = "None";

struct ZOLReportInput {
  ZOLISpecObject_var feature;  ///< May be absent.
  std::string_view key = kNoCopy;
};
using ZOLReportInputs = ZOLList<ZOLReportInput>;

struct ZOLProcReport : ZOLBaseUnknown {
  ZOLReportInputs inputs;
  ZOLNTXJournalList_var journal = ZOLNew<ZOLNTXJournalList>();
  bool isCover = false;          ///< The result takes the place of its input in the host's naming.
  bool isBridge = false;         ///< The host is to bridge the names of the inputs and those of the result.
  bool generatesCopies = false;  ///< Created cells are named like copies of their sources.
};
using ZOLProcReport_var = ZOLVar<ZOLProcReport>;

/// The machinery of procedural reports failed.
class ZOLReportInternalError : public ZOLErrorClass<ZOLReportInternalError> {
 public:
  using ZOLErrorClass::ZOLErrorClass;
};

class ZOLIGeometricalElement : public virtual ZOLBaseUnknown {
 public:
  ~ZOLIGeometricalElement() override { ResetResult(); }

  /// None when the feature has no result, or one that is no body.
  ZOLBody_var GetBody() const;
  /// The result when it is no body; for a body of one cell, the point, curve or surface of that cell.
  ZOLGeometry_var GetGeometry() const;
  /// None when the result was attached without one.
  const ZOLProcReport_var& GetStoredReport() const { return report_; }

  /// Replaces the result. A body that is the result of another feature is copied, on the same cells.
  void SetResult(const ZOLGeometry_var& result, const ZOLProcReport_var& report = {});
  void ResetResult() { SetResult(nullptr); }

 private:
  ZOLGeometry_var result_;
  ZOLProcReport_var report_;
};

/// A report is pending from its creation until it is stored with a result or discarded.
class ZOLIMfProcReport : public ZOLIGeometricalElement {
 public:
  /// Takes the place of one that is still pending.
  const ZOLProcReport_var& CreateProcReport(ZOLReportInputs inputs);
  /// The pending report, if any.
  const ZOLProcReport_var& GetProcReport() const { return pending_; }
  /// Stores the result with the pending report, or with an empty one.
  void StoreProcReport(const ZOLBody_var& result);
  /// Never touches the stored report.
  void DiscardPendingReport() { pending_ = nullptr; }

 private:
  ZOLProcReport_var pending_;
};

/// Offered by a feature while its result is a surface, or a volume.
class ZOLIMfBiDimResult : public virtual ZOLBaseUnknown {};
class ZOLIMfTriDimResult : public virtual ZOLBaseUnknown {};

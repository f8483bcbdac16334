// Laying points and curves down on a support that they almost lie on.
#pragma once

#include "modeler/Operator.h"

enum class ZOLLayDownDiagnostic {
  kOffSupport = 301,  ///< No result, and nothing is raised.
  kAlreadyOn = 302,   ///< The result is the body itself.
  kLaidDown = 303,
  kPartlyLaidDown = 304,  ///< The result is what lies within the tolerance.
};

enum class ZOLLayDownDetail {
  kNone = 0,
  kLoopInside = 403,  ///< Laid down: a closed wire within a bounded surface that does not own its edges.
  // Partly laid down:
  kInPieces = 404,
  kOpened = 405,  ///< A closed wire is closed no more.
  kShortened = 406,
  kSlightlyShortened = 407,  ///< By less than a hundredth.
};

/// Moves what is within the tolerance of the support to the nearest points of it. Curves are judged by samples, so a
/// brief excursion may go unseen. Refuses to lay down surfaces.
class ZOLIQBLLayDownOperator final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLLayDownOperator(Setting setting, ZOLBody_var body, ZOLBody_var support)
      : ZOLIQBLOperatorBase(std::move(setting)), body_(std::move(body)), support_(std::move(support)) {}

  /// Anything below the resolution, such as 0, stands for the resolution.
  void SetTolerance(double tolerance) { Set(tolerance_, tolerance); }

  /// Off the support until a run has found otherwise.
  ZOLLayDownDiagnostic GetStatus() const { return diagnostic_; }
  ZOLLayDownDetail GetStatusDetail() const { return detail_; }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var body_, support_;
  double tolerance_ = 0;
  ZOLLayDownDiagnostic diagnostic_ = ZOLLayDownDiagnostic::kOffSupport;
  ZOLLayDownDetail detail_ = ZOLLayDownDetail::kNone;
};

ZOLVar<ZOLIQBLLayDownOperator> ZOLQBLCreateLayDownOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& body, const ZOLBody_var& support);

struct ZOLLaidDown {
  ZOLBody_var body;
  ZOLLayDownDiagnostic diagnostic = ZOLLayDownDiagnostic::kOffSupport;
  ZOLLayDownDetail detail = ZOLLayDownDetail::kNone;

  bool IsPartial() const { return diagnostic == ZOLLayDownDiagnostic::kPartlyLaidDown; }
};

namespace ZOLRynUtilitiesOperators {

/// Runs the operator. Without a body, a support or an operator the answer is "off the support".
ZOLLaidDown LayDown(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& body,
                    const ZOLBody_var& support, double tolerance);

/// What laying down would answer. It leaves no body behind.
ZOLLayDownDiagnostic CanBeFullyLaidDown(const ZOLBody_var& body, const ZOLBody_var& support, double tolerance);

}  // namespace ZOLRynUtilitiesOperators

#pragma once

#include "modeler/Operator.h"

/// How much of the boundary is taken, starting from the seed cell.
enum class ZOLBoundaryPropagation {
  kAll = 0,  ///< Every loop; the seed plays no part.
  kPointContinuous = 1,
  kTangentContinuous = 2,
};

/// Makes a body on the free edges of shells, which run with their face on the left, or on the free ends of wires. The
/// cells are the operand's own, so the journal stays empty. A seam is no boundary, nor is the far border of a plane.
///
/// Where there is no boundary it raises a ZOLTopOpInError of id kNoBoundaryId, and for a seed that is not on the
/// boundary a ZOLTopOpIntError.
class ZOLIQBLTopBoundary final : public ZOLIQBLOperatorBase {
 public:
  static constexpr int kNoBoundaryId = 33;

  struct Request {
    ZOLDomain_var domain{};  ///< None for all domains of the body.
    ZOLCell_var seed{};      ///< A cell of the boundary, or one that it bounds.
    ZOLBoundaryPropagation propagation = ZOLBoundaryPropagation::kAll;
  };

  ZOLIQBLTopBoundary(Setting setting, ZOLBody_var body, Request request)
      : ZOLIQBLOperatorBase(std::move(setting)), body_(std::move(body)), request_(std::move(request)) {}

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var body_;
  Request request_;
};

ZOLVar<ZOLIQBLTopBoundary> ZOLQBLCreateTopBoundary(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                   const ZOLBody_var& body,
                                                   const ZOLIQBLTopBoundary::Request& request = {});

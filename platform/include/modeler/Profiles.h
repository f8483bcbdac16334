// Making a wire fit to be swept: free of crossings, and filled in where it is to give a volume.
#pragma once

#include "modeler/Operator.h"

/// Cuts out the small loops that wires make where their edges overshoot a corner and cross. A loop longer than a
/// hundred times the resolution is taken to be meant. There is no result when there is nothing to heal.
class ZOLIQBLTopWireHealerOperator final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopWireHealerOperator(Setting setting, ZOLBody_var wires)
      : ZOLIQBLOperatorBase(std::move(setting)), wires_(std::move(wires)) {}

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var wires_;
};

ZOLVar<ZOLIQBLTopWireHealerOperator> ZOLQBLCreateWireHealerOperator(const ZOLGeoFactory_var& factory,
                                                                    const ZOLTopData& data, const ZOLBody_var& wires);

namespace ZOLRynUtilitiesBody {

/// Whether the wires of the body cross themselves or each other. False for a body that is no curve.
bool CheckWireSelfIntersection(const ZOLBody& body);

/// Whether each wire of the body is closed or has both ends on the axis.
bool IsProfileClosableWithAxis(const ZOLBody& profile, const ZOLMathLine& axis, double tolerance);

}  // namespace ZOLRynUtilitiesBody

namespace ZOLRynUtilitiesOperators {

/// The faces that closed wires bound in a plane, oriented like it; a wire inside another is a hole. They are on the
/// wires' own edges where those lie in the plane exactly. Raises for a wire that is open or off the plane.
ZOLBody_var CreateFace(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& wires,
                       const ZOLMathPlane& plane);

}  // namespace ZOLRynUtilitiesOperators

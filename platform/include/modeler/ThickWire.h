#pragma once

#include "modeler/Operator.h"

/// Makes the border of all that lies within a distance of some curves on a support: closed wires, unless the support
/// ends first. It is exact for lines and arcs. Refuses a support that is not flat and curves that do not lie in its
/// plane.
class ZOLIQBLTopThickWire final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopThickWire(Setting setting, ZOLListPtrZOLBody curves, ZOLBody_var support, double offset)
      : ZOLIQBLOperatorBase(std::move(setting)),
        curves_(std::move(curves)),
        support_(std::move(support)),
        offset_(offset) {}

 private:
  ZOLBody_var Compute() override;

  ZOLListPtrZOLBody curves_;
  ZOLBody_var support_;
  double offset_;
};

ZOLVar<ZOLIQBLTopThickWire> ZOLQBLCreateTopThickWire(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                     const ZOLListPtrZOLBody& curves, const ZOLBody_var& support,
                                                     double offset);

#pragma once

#include "modeler/Operator.h"

/// Makes the lumps inside shells. Each opening is closed by a flat cap; an opening inside another in the same plane is
/// a hole in that cap. An opening that is not flat, or shells that enclose nothing, raise a ZOLTopOpInError.
class ZOLIQBLCloseOperator final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLCloseOperator(Setting setting, ZOLBody_var shells)
      : ZOLIQBLOperatorBase(std::move(setting)), shells_(std::move(shells)) {}

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var shells_;
};

ZOLVar<ZOLIQBLCloseOperator> ZOLQBLCreateCloseOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                       const ZOLBody_var& shells);

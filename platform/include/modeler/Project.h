#pragma once

#include "modeler/Operator.h"

/// Projects wires on a shell along its normals. What falls outside the shell is cut off; when nothing is left there is
/// no result.
class ZOLIQBLHybProject final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLHybProject(Setting setting, ZOLBody_var element, ZOLBody_var support)
      : ZOLIQBLOperatorBase(std::move(setting)), element_(std::move(element)), support_(std::move(support)) {}

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var element_, support_;
};

ZOLVar<ZOLIQBLHybProject> ZOLQBLCreateTopProject(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                 const ZOLBody_var& element, const ZOLBody_var& support);

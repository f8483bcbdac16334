/*
 * Stores a surface and its parameter limits for the computation, and lets callers take the shell
 * straight from the resulting body.
 */
#pragma once

#include "modeler/Operator.h"

/// Makes a shell of one face on a box of a surface's parameters.
class ZOLIQBLTopSkin final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopSkin(Setting setting, ZOLSurface_var surface, const ZOLSurLimits& limits)
      : ZOLIQBLOperatorBase(std::move(setting)), surface_(std::move(surface)), limits_(limits) {}

  // Null as long as there is no result, so callers must test it before use.
  ZOLShell_var GetShell() const { return GetResult() ? ZOLShell_var(GetResult()->GetDomain(1)) : nullptr; }

 private:
  ZOLBody_var Compute() override;

  ZOLSurface_var surface_;
  ZOLSurLimits limits_;
};

ZOLVar<ZOLIQBLTopSkin> ZOLQBLCreateTopSkin(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                           const ZOLSurface_var& surface, const ZOLSurLimits& limits);

#pragma once

#include "modeler/Law.h"
#include "modeler/Operator.h"

/// Makes the law that is constant along each edge of a body's first wire. Its parameter is the share of the wire's
/// length, from 0 to 1. There is no result body.
class ZOLIQBLCreateLawOnWire final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLCreateLawOnWire(Setting setting, ZOLBody_var wire)
      : ZOLIQBLOperatorBase(std::move(setting)), wire_(std::move(wire)) {}

  /// One for each edge, in the order in which the wire runs.
  void SetValues(const std::vector<double>& values) { Set(values_, values); }
  /// None before Run.
  const ZOLLaw_var& GetLaw() const { return law_; }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var wire_;
  std::vector<double> values_;
  ZOLLaw_var law_;
};

ZOLVar<ZOLIQBLCreateLawOnWire> ZOLQBLCreateCreateLawOnWire(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& wire);

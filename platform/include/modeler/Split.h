#pragma once

#include "modeler/Cutting.h"

/// Cuts a wire or a shell and keeps one side, which runs or faces as it did. A cutter that only touches an end or a
/// border gives a copy of the whole if that lies on the side asked for, else no result.
class ZOLIQBLHybSplit final : public ZOLIQBLHybCut {
 public:
  enum class ClosedWire {
    kOpensAtClosureVertex = 0,
    kStaysClosed = 1,  ///< It takes two cuts to separate it.
  };

  using ZOLIQBLHybCut::ZOLIQBLHybCut;

  void SetClosedWireOption(ClosedWire option) { Set(closedWire_, option); }
  /// This modeler has one algorithm for the older and the newer split.
  void SetNewSplitOption(bool on) { Note(on); }

 private:
  ZOLBody_var Compute() override;

  ClosedWire closedWire_ = ClosedWire::kStaysClosed;
};
using ZOLIQBLHybSplit_var = ZOLVar<ZOLIQBLHybSplit>;

// A wire, by points, wires or shells.
ZOLIQBLHybSplit_var ZOLQBLCreateTopSplitWire(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const ZOLBody_var& wire, const ZOLBody_var& cutter,
                                             ZOLHybSelectionMode side);
ZOLIQBLHybSplit_var ZOLQBLCreateTopNewSplitWire(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                const ZOLBody_var& wire, const ZOLBody_var& cutter,
                                                ZOLHybSelectionMode side);
ZOLIQBLHybSplit_var ZOLQBLCreateTopSplitWireWithKeepRemove(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& wire, const ZOLBody_var& cutter);

/// A wire by a wire, both on the support.
ZOLIQBLHybSplit_var ZOLQBLCreateTopSplitOnSupport(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                  const ZOLBody_var& wire, ZOLOrientation side,
                                                  const ZOLBody_var& cutter, const ZOLBody_var& support);

// A shell, by shells or by wires that lie on it.
ZOLIQBLHybSplit_var ZOLQBLCreateTopSplitShell(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                              const ZOLBody_var& shell, const ZOLBody_var& cutter,
                                              ZOLHybSelectionMode side, ZOLHybExtrapolationMode extrapolation,
                                              double tolerance = ZOLTolerance::kResolution);
ZOLIQBLHybSplit_var ZOLQBLCreateTopNewSplitShell(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                 const ZOLBody_var& shell, const ZOLBody_var& cutter,
                                                 ZOLHybSelectionMode side, ZOLHybExtrapolationMode extrapolation,
                                                 double tolerance);
ZOLIQBLHybSplit_var ZOLQBLCreateTopSplitShellWithKeepRemove(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                            const ZOLBody_var& shell, const ZOLBody_var& cutter,
                                                            ZOLHybExtrapolationMode extrapolation, double tolerance);

#pragma once

#include "modeler/Cutting.h"

/// Cuts two wires or two shells by each other and joins what is kept; the result runs or faces like the first. An
/// operand that is only touched at an end or a border stays whole, whatever its side.
///
/// A closed wire that is met once opens at its closure vertex. Where one wire ends tangent on the other, as the arc of
/// a corner does, mere crossings elsewhere do not count.
class ZOLIQBLHybTrim final : public ZOLIQBLHybCut {
 public:
  using ZOLIQBLHybCut::ZOLIQBLHybCut;

  /// Lets a modeler merge cells of the result that lie on the same geometry. This one never does.
  void SetOperatorOption(bool on) { Note(on); }

 private:
  ZOLBody_var Compute() override;
};
using ZOLIQBLHybTrim_var = ZOLVar<ZOLIQBLHybTrim>;

ZOLIQBLHybTrim_var ZOLQBLCreateTopTrimWire(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                           const ZOLBody_var& first, const ZOLBody_var& second,
                                           ZOLHybSelectionMode sides);
ZOLIQBLHybTrim_var ZOLQBLCreateTopTrimWireWithKeepRemove(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLBody_var& first, const ZOLBody_var& second);
/// Two wires that lie on the support.
ZOLIQBLHybTrim_var ZOLQBLCreateTopTrimOnSupport(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                const ZOLBody_var& first, ZOLOrientation firstSide,
                                                const ZOLBody_var& second, ZOLOrientation secondSide,
                                                const ZOLBody_var& support);

ZOLIQBLHybTrim_var ZOLQBLCreateTopTrimShell(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                            const ZOLBody_var& first, const ZOLBody_var& second,
                                            ZOLHybSelectionMode sides, ZOLHybExtrapolationMode extrapolation);
ZOLIQBLHybTrim_var ZOLQBLCreateTopTrimShellWithKeepRemove(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                          const ZOLBody_var& first, const ZOLBody_var& second,
                                                          ZOLHybExtrapolationMode extrapolation);

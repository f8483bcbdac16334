// Ends of a wire, and lengths along it.
#pragma once

#include <optional>

#include "modeler/Operator.h"

/// The ends and the length of a wire.
class ZOLQBLWireStatus {
 public:
  explicit ZOLQBLWireStatus(ZOLWire_var wire) : wire_(std::move(wire)) {}

  ZOLVertex_var GetFirstVertex() const { return wire_->GetExtremities().first; }
  ZOLVertex_var GetLastVertex() const { return wire_->GetExtremities().last; }
  ZOLMathPoint GetFirstPoint() const { return GetFirstVertex()->GetCellPoint(); }
  double GetLength() const;

 private:
  ZOLWire_var wire_;
};

/// None for a domain that is no wire.
std::optional<ZOLQBLWireStatus> ZOLQBLCreateWireStatus(const ZOLDomain_var& wire);

/// Measures along a wire between the places nearest to two vertices, which need not be its own. It makes no body, and
/// may be given new extremities and run again.
class ZOLIQBLLengthFromBodyOnWire final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLLengthFromBodyOnWire(Setting setting, ZOLExtremities ends, ZOLWire_var wire)
      : ZOLIQBLOperatorBase(std::move(setting)), ends_(std::move(ends)), wire_(std::move(wire)) {}

  void SetExtremities(const ZOLVertex_var& from, const ZOLVertex_var& to) { Set(ends_, ZOLExtremities{from, to}); }

  /// Also without Run. On an open wire it is negative when the second place comes before the first. A closed wire is
  /// followed forwards; from its own vertex to that very vertex it is followed all the way round.
  double GetLength() const;

 private:
  ZOLBody_var Compute() override { return nullptr; }

  ZOLExtremities ends_;
  ZOLWire_var wire_;
};

ZOLVar<ZOLIQBLLengthFromBodyOnWire> ZOLQBLCreateLengthFromBodyOnWire(const ZOLGeoFactory_var& factory,
                                                                     const ZOLTopData& data, const ZOLVertex_var& from,
                                                                     const ZOLVertex_var& to,
                                                                     const ZOLDomain_var& wire);

/// Makes the point that lies a share of a wire's length beyond a vertex. It stops at the end of an open wire.
class ZOLIQBLBodyFromLengthOnWire final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLBodyFromLengthOnWire(Setting setting, ZOLWire_var wire, ZOLVertex_var from, double ratio)
      : ZOLIQBLOperatorBase(std::move(setting)), wire_(std::move(wire)), from_(std::move(from)), ratio_(ratio) {}

 private:
  ZOLBody_var Compute() override;

  ZOLWire_var wire_;
  ZOLVertex_var from_;
  double ratio_;
};

ZOLVar<ZOLIQBLBodyFromLengthOnWire> ZOLQBLCreateBodyFromLengthOnWire(const ZOLGeoFactory_var& factory,
                                                                     const ZOLTopData& data, const ZOLDomain_var& wire,
                                                                     const ZOLVertex_var& from, double ratio);

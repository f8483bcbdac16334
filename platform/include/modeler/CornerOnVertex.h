#pragma once

#include "modeler/Corner3D.h"

enum class ZOLRKNCornerType { kPlanar = 0, k3D = 1 };

/// Rounds one vertex of a wire: of the corners that continue the wire on both sides, it makes the one whose
/// ends are nearest to the vertex. That may swallow short edges. Unless it is told to trim, the result is the corner
/// alone.
class ZOLIRKNCornerOnVertexOperator final : public ZOLIQBLOperatorBase {
 public:
  using ZOLIQBLOperatorBase::ZOLIQBLOperatorBase;

  void SetInputs(const ZOLWire_var& wire, const ZOLVertex_var& vertex, double radius);
  void SetCornerType(ZOLRKNCornerType type) { Set(type_, type); }
  void SetTrimMode(ZOLRKNCornerTrimMode mode) { Set(trimMode_, mode); }
  /// Of a planar corner; without one, the plane of the two tangents at the vertex.
  void SetSupport(const ZOLBody_var& support) { Set(support_, support); }
  /// Of a 3D corner; without one, the normal of that plane.
  void SetDirection(const std::optional<ZOLMathDirection>& direction) { Set(direction_, direction); }
  /// This modeler has one algorithm for the older and the newer 3D corner, and one way of running.
  void SetNTX3DCorner() { Note(true); }
  void SetRunOption(unsigned char option) { Note(option); }

  /// Negative on failure: a code for ZOLGetLastError, or E_FAIL when no corner fits. Only refusals are raised.
  long Run();
  ZOLBody_var GetResult() const { return corner_ ? ZOLIQBLOperatorBase::GetResult() : nullptr; }

  struct Corner {
    ZOLMathPoint center;
    ZOLMathDirection direction;  ///< Along which it is an arc: for a planar corner, the normal of its plane.
    ZOLRKNCornerSigning signature;
  };
  /// None unless the last run made one.
  const std::optional<Corner>& GetCorner() const { return corner_; }

  /// The wire up to the vertex and from it; of a closed wire, half of it each. Both are none for the end of an open
  /// wire and for a vertex that is off the wire.
  static std::array<ZOLBody_var, 2> GetBodiesFromSplit(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                       const ZOLVertex_var& vertex, const ZOLWire_var& wire);

 private:
  ZOLBody_var Compute() override;
  ZOLIQBLTopCorner_var CreateCorner(const ZOLBody_var& whole, const std::array<ZOLBody_var, 2>& sides,
                                    ZOLListPtrZOLBody& temporaries) const;

  ZOLWire_var wire_;
  ZOLVertex_var vertex_;
  double radius_ = 0;
  ZOLRKNCornerType type_ = ZOLRKNCornerType::kPlanar;
  ZOLRKNCornerTrimMode trimMode_ = ZOLRKNCornerTrimMode::kNone;
  ZOLBody_var support_;
  std::optional<ZOLMathDirection> direction_;
  std::optional<Corner> corner_;
};
using ZOLIRKNCornerOnVertexOperator_var = ZOLVar<ZOLIRKNCornerOnVertexOperator>;

ZOLIRKNCornerOnVertexOperator_var ZOLRKNCreateCornerOnVertexOperator(const ZOLGeoFactory_var& factory,
                                                                     const ZOLTopData& data);

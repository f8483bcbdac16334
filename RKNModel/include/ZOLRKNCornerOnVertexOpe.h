#pragma once

#include "modeler/CornerOnVertex.h"
#include "object/Dictionary.h"

/// A corner at one vertex of a wire, without a feature.
///
/// Copies share one operator. When that could not be made nothing has any effect, and getters that have nothing to tell
/// leave their arguments alone. Bodies that it answers belong to the factory.
class ZOL_EXPORT ZOLRKNCornerOnVertexOpe {
 public:
  ZOLRKNCornerOnVertexOpe(ZOLGeoFactory* factory, ZOLTopData* data);
  ZOLRKNCornerOnVertexOpe(const ZOLRKNCornerOnVertexOpe& other);
  ZOLRKNCornerOnVertexOpe& operator=(const ZOLRKNCornerOnVertexOpe& other);
  virtual ~ZOLRKNCornerOnVertexOpe();

  void SetInputs(ZOLWire* wire, ZOLVertex* vertex, double radius);
  /// With the first domain of the body. Without one the earlier inputs stay.
  void SetInputs(ZOLBody* body, ZOLVertex* vertex, double radius);
  void SetSupport(ZOLBody* support);
  void SetCornerType(ZOLRKNCornerType type);
  void SetTrimMode(ZOLRKNCornerTrimMode mode);
  void SetDirection(ZOLMathDirection* direction);
  void SetNTX3DCorner();

  /// Answers 0 or raises. The result is null when no corner fits.
  long Run(ZOLBody*& result, const unsigned char& option);

  void GetDirection(ZOLMathDirection& direction, unsigned char& isKnown);
  void GetCornerCenter(ZOLMathPoint& center);
  void GetCornerSignature(ZOLRKNCornerSigning& signature);

  /// The two sides of the wire at the vertex. Answers 0 even when it makes none.
  static long GetBodiesFromSplit(ZOLGeoFactory* factory, ZOLTopData* data, ZOLVertex* vertex, ZOLWire* wire,
                                 ZOLBody*& first, ZOLBody*& second);

  /// Leaves an operator that has run on the solution that continues the wire and ends nearest to the vertex along it;
  /// of equals, on the last. `corner3D`, if given, lifts the solutions. Answers E_FAIL when there is none.
  static long GetNearestFromVertex(ZOLGeoFactory* factory, ZOLTopData* data, ZOLIQBLTopCorner* corner,
                                   ZOLRKN3DCornerOpe* corner3D, ZOLWire* wire, ZOLVertex* vertex);

 private:
  ZOLGeoFactory_var factory_;
  ZOLTopData* data_;
  ZOLIRKNCornerOnVertexOperator_var operator_;
};

#pragma once

#include "shape/Datums.h"

class ZOLIMfBRep;

namespace model {

/// A cell of another feature: at each update, the one of that dimension nearest to a point. Its body is on that very
/// cell, oriented as in the owner; there is none when the owner has no such cell.
struct Reference {
  Feature owner{};
  ZOLDimension dimension = kSurfaceDimension;
  ZOLMathPoint near{};
  Points alsoNear{};        ///< For a name that has come to stand for several cells.
  bool isInverted = false;  ///< The user wants the cell turned round. Only builds that ask take notice.
  ZOL_DATUM(ZOLIMfBRep, "BRepReference", owner)
};

}  // namespace model

class ZOLIMfBRep : public ZOLDatum<model::Reference> {
 public:
  /// The feature that owns the cell.
  ZOLISpecObject_var GetFeature() const { return in_.owner; }
  /// The small body of the cell, not the owner's.
  ZOLBody_var GetBody() const { return Feature()->GetBody(); }
  bool IsResolved() const { return static_cast<bool>(GetBody()); }
  /// None when it is not resolved.
  ZOLListPtrZOLCell GetCells() const { return GetBody() ? GetBody()->GetAllCells(in_.dimension) : ZOLListPtrZOLCell(); }
  bool IsInverted() const { return in_.isInverted; }
};
using ZOLIMfBRep_var = ZOLVar<ZOLIMfBRep>;

/// The cell of a reference; none for any other feature.
ZOLCell_var ZOLRKNMainGetCellFromBrep(const ZOLISpecObject_var& feature);

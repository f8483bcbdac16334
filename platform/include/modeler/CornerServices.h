// Choosing one solution of a corner operator that has run, and joining it with its elements.
#pragma once

#include "modeler/Corner.h"

/// The signature of a solution between two elements.
struct ZOLRKNCornerSigning {
  int firstOrientation = 0, secondOrientation = 0;
  int firstSide = 0, secondSide = 0;
  int rank = 0, choice = 0;

  bool operator==(const ZOLRKNCornerSigning&) const = default;
};

namespace ZOLRKNCornerOpe {

ZOLRKNCornerSigning GetCurrentCornerSigning(const ZOLIQBLTopCorner& corner);

/// The body of the first solution of that rank, or of the very first for a rank of 0 or less; none when there is no
/// such solution. It is reported in the journal of `data` and left as the operator's current solution.
ZOLBody_var FindCorrectSolution(ZOLIQBLTopCorner& corner, int rank, const ZOLTopData& data);

/// The same among the solutions of that choice. When an edit of the model has left none of them, the choice is ignored.
ZOLBody_var SmartFindCorrectSolution(ZOLIQBLTopCorner& corner, int rank, int choice, const ZOLTopData& data);

/// One wire of the corner and of those parts of the elements that continue it smoothly, running like the first element
/// that is trimmed. The corner may run from either element to the other. Of a closed element the part up to its closure
/// vertex is kept, of a point nothing. Edges and vertices that are not cut stay the very same cells.
///
/// None when a body is missing, the corner is not an open wire, or it does not end on an element that is to be trimmed.
ZOLBody_var TrimCornerOnSupport(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& corner,
                                const ZOLBody_var& first, const ZOLBody_var& second, ZOLRKNCornerTrimMode mode);

}  // namespace ZOLRKNCornerOpe

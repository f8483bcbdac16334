/*
 * Turns the face selections of a mid-surface into lists of cells, taking the first face of each
 * selection.
 */
#include "shape/features/MidSurface.h"

#include "shape/Services.h"

namespace {

std::optional<ZOLListPtrZOLCell> FirstFacesOf(const ZOLListValZOLISpecObject_var& selections) {
  ZOLListPtrZOLCell faces;
  for (const ZOLISpecObject_var& selection : selections) {
    faces.Append(ZOLRynUtilitiesBody::GetFirstCellFromSpec(selection, kSurfaceDimension));
  }
  // A selection without a face leaves a null in the list, and one null discards the whole list.
  return faces.IsEmpty() || faces.Contains(nullptr) ? std::nullopt : std::optional(faces);
}

}  // namespace

namespace ZOLRynUtilitiesMidSurface {

std::optional<FacePairs> GetMidSurfaceFacePairs(const ZOLIRKNMidSurface& midSurface) {
  const auto first = FirstFacesOf(midSurface.GetFaces()), second = FirstFacesOf(midSurface.GetOppositeFaces());
  // Faces pair by position, so lists of unequal length have no valid pairing.
  if (!first || !second || first->Size() != second->Size()) return std::nullopt;
  return FacePairs{*first, *second};
}

std::optional<ZOLListPtrZOLCell> GetMidSurfaceFacesToOffset(const ZOLIRKNMidSurface& midSurface) {
  return FirstFacesOf(midSurface.GetFaces());
}

}  // namespace ZOLRynUtilitiesMidSurface

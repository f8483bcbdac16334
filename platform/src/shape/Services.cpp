/*
 * Gives null-tolerant access from a feature to its factory, body, cells and name. The feature
 * variants go through GetFirstBody to the body variants, so a missing feature and a missing body
 * end in the same empty result: a null, an empty list or kNoDimension.
 */
#include "shape/Services.h"

#include "feature/Document.h"
#include "modeler/Cloud.h"

ZOLGeoFactory_var ZOLRKNGetCurrentGeoFactory(const ZOLISpecObject_var& feature) {
  return feature ? feature->GetContainer().GetFactory() : nullptr;
}

namespace ZOLRynUtilitiesBody {

ZOLBody_var GetFirstBody(const ZOLISpecObject_var& feature) { return feature ? feature->GetBody() : nullptr; }

SpecBody GetBodyFromSpec(const ZOLISpecObject_var& feature) { return {GetFirstBody(feature), feature}; }

ZOLListPtrZOLCell GetAllCellsFromBody(const ZOLBody_var& body, ZOLDimension dimension) {
  return body ? body->GetAllCells(dimension) : ZOLListPtrZOLCell();
}

ZOLCell_var GetFirstCellFromBody(const ZOLBody_var& body, ZOLDimension dimension) {
  const ZOLListPtrZOLCell cells = GetAllCellsFromBody(body, dimension);
  // The emptiness test comes first because a body may have no cell of the requested dimension.
  return cells.IsEmpty() ? nullptr : cells.First();
}

ZOLCell_var GetFirstCellFromSpec(const ZOLISpecObject_var& feature, ZOLDimension dimension) {
  return GetFirstCellFromBody(GetFirstBody(feature), dimension);
}

ZOLDimension GetHigherDimFromBody(const ZOLBody_var& body) { return body ? body->GetDimension() : kNoDimension; }

ZOLDimension GetHigherDimFromSpec(const ZOLISpecObject_var& feature) {
  return GetHigherDimFromBody(GetFirstBody(feature));
}

}  // namespace ZOLRynUtilitiesBody

namespace ZOLRynUtilitiesServices {

std::string GetSpecDisplayName(const ZOLISpecObject_var& feature) { return feature ? feature->GetName() : ""; }

ZOLCldBody_var GetFirstCldBody(const ZOLISpecObject_var& feature) {
  // The geometry is tried as a cloud body only when the feature has no ordinary body.
  return feature && !feature->GetBody() ? ZOLCldBody_var(feature->GetGeometry()) : nullptr;
}

void Update(const ZOLISpecObject_var& feature) {
  // Turns the error returned by the feature's update into a throw, so callers need not check a
  // result; a null feature is skipped.
  if (const ZOLErrorPtr error = feature ? feature->Update() : nullptr) error->Throw();
}

}  // namespace ZOLRynUtilitiesServices

// From features to their geometry. All of these accept an empty argument and then answer "none".
//
// The host's classes of static services are namespaces here, so that each topic can have a header of its own.
#pragma once

#include <string>

#include "feature/Feature.h"
#include "modeler/GeoFactory.h"

ZOLGeoFactory_var ZOLRKNGetCurrentGeoFactory(const ZOLISpecObject_var& feature);

namespace ZOLRynUtilitiesBody {

/// The feature's result body.
ZOLBody_var GetFirstBody(const ZOLISpecObject_var& feature);

/// A body with the feature that a report has to name for it.
struct SpecBody {
  ZOLBody_var body;
  ZOLISpecObject_var feature;
};
/// A host may answer another feature than the one asked for, such as the last one of a set. This host never does.
SpecBody GetBodyFromSpec(const ZOLISpecObject_var& feature);

ZOLListPtrZOLCell GetAllCellsFromBody(const ZOLBody_var& body, ZOLDimension dimension);
ZOLCell_var GetFirstCellFromBody(const ZOLBody_var& body, ZOLDimension dimension);
ZOLCell_var GetFirstCellFromSpec(const ZOLISpecObject_var& feature, ZOLDimension dimension);
ZOLDimension GetHigherDimFromBody(const ZOLBody_var& body);
ZOLDimension GetHigherDimFromSpec(const ZOLISpecObject_var& feature);

}  // namespace ZOLRynUtilitiesBody

namespace ZOLRynUtilitiesServices {

std::string GetSpecDisplayName(const ZOLISpecObject_var& feature);
ZOLCldBody_var GetFirstCldBody(const ZOLISpecObject_var& feature);
/// Updates a feature from within a build, and raises its failure. A feature that is being built is left alone.
void Update(const ZOLISpecObject_var& feature);

}  // namespace ZOLRynUtilitiesServices

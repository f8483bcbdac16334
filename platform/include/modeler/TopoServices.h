// Bodies made from the cells of other bodies. All of these accept no body and then answer none.
#pragma once

#include "math/Transformation.h"
#include "modeler/Configuration.h"
#include "modeler/Topology.h"

/// A new body whose domains are the connected groups of `cells`, in the order of their first cells. Edges are chained
/// and turned to run like the first of their group; other cells keep the orientation given.
ZOLBody_var ZOLCreateBodyOnCells(const ZOLGeoFactory_var& factory, const ZOLOrientedCells& cells);
/// Adds those domains to a body.
void ZOLAddDomainsOnCells(ZOLBody& body, const ZOLOrientedCells& cells);

/// A new body on the same faces, with a shell for each skin of a volume. Other domains are shared as they are.
ZOLBody_var ZOLRKNConvertLumpToShell(const ZOLBody_var& body);

namespace ZOLMfTopoServices {

/// A new body on the same domains and cells.
ZOLBody_var CopyBody(const ZOLBody_var& body);

/// The body of an axis system is its three planes, and knows its frame.
ZOLBody_var CreateAxisSystemBody(const ZOLGeoFactory_var& factory, const ZOLMathAxis& axis);
bool IsAxisSystem(const ZOLBody_var& body);
/// The frame of such a body.
std::optional<ZOLMathAxis> GetAxisSystemFrame(const ZOLBody_var& body);
/// The axis-system body of the transformed frame; the journal takes each cell to its image.
ZOLBody_var DuplicateBodyAxisSystem(const ZOLBody_var& body, const ZOLMathTransformation& transformation,
                                    const ZOLTopData& data);

}  // namespace ZOLMfTopoServices

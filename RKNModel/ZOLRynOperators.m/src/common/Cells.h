// Small questions about the cells and domains of a body.
#pragma once

#include "modeler/GeoFactory.h"
#include "shape/Services.h"

namespace rkn {

/// The cells of the body's highest dimension.
inline ZOLListPtrZOLCell TopCells(const ZOLBody_var& body) { return body->GetAllCells(body->GetDimension()); }

/// None for no body, and for one without a vertex.
inline ZOLVertex_var FirstVertexOf(const ZOLBody_var& body) {
  return ZOLVertex_var(ZOLRynUtilitiesBody::GetFirstCellFromBody(body, kPointDimension));
}

/// A new body that shares the domain.
inline ZOLBody_var BodyOfDomain(const ZOLDomain_var& domain) {
  ZOLBody_var body = domain->GetFactory()->CreateBody();
  body->AddDomain(domain);
  return body;
}

}  // namespace rkn

/*
 * Creates an operator that copies a body, and selects the faces of a depression or its opposite by
 * flooding from one face.
 */
#include "modeler/Recognition.h"

#include "modeler/Propagation.h"
#include "modeler/TopoServices.h"

ZOLBody_var ZOLIQBLBRepToDRepOperator::Compute() { return ZOLMfTopoServices::CopyBody(body_); }

ZOLVar<ZOLIQBLBRepToDRepOperator> ZOLQBLCreateBRepToDRepOperator(const ZOLGeoFactory_var& factory,
                                                                 const ZOLTopData& data, const ZOLBody_var& body) {
  // Without a body there is no operator, so callers must expect null.
  if (!body) return nullptr;
  return ZOLCreateOperator<ZOLIQBLBRepToDRepOperator>({"BRepToDRepOperator", factory, data}, body);
}

ZOLOrientedCells ZOLQBLQuilformSelectFaces(const ZOLBody_var& body, const ZOLCell_var& face,
                                           ZOLFaceSelection selection) {
  // Every selection other than kDepression crosses convex edges; tangent ones are crossed in both
  // cases.
  const bool isPocket = selection == ZOLFaceSelection::kDepression;
  return ZOLFloodFaces(body, {face}, isPocket ? ZOLCrossing::kTangentOrConcave : ZOLCrossing::kTangentOrConvex);
}

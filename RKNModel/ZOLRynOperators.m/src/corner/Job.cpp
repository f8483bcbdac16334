/*
 * Reads and checks the corner feature's inputs once, so that the computations can rely on them.
 * The constructor settles which inputs exist, the vertex check finds the wire behind a vertex, and
 * the plane methods build on both. Inputs that are missing or unfit raise errors here, before an
 * operator is made.
 */
#include "corner/Job.h"

#include "common/ValidDirection.h"
#include "shape/Queries.h"
#include "shape/Reference.h"

namespace rkn::corner {

using namespace ZOLRynUtilitiesBody;

ZOLBody_var ConnectedBodyOf(const ZOLISpecObject_var& wire) {
  const ZOLBody_var body = GetFirstBody(wire);
  if (body && body->GetNbDomains() == 1) return body;
  ZOLRynInputError error("RKNUIINPUT_ERR_800", "ZOLGuiInputError");
  error.SetNLSDiagnosticParams(ToParameters({wire}));
  throw error;
}

VertexOnWire CheckVertexOnWire(const ZOLISpecObject_var& vertex) {
  const ZOLIMfBRep_var reference(vertex);
  // The vertex must be a point referenced on a feature that is itself a wire; a free point has no
  // sides to round.
  if (!reference || GetGeometryType(reference->GetFeature()) != ZOLGeometryType::kWire ||
      GetGeometryType(vertex) != ZOLGeometryType::kPoint) {
    throw InputError("RKNMODELINPUT_ERR_9001", {vertex});
  }
  const ZOLBody_var body = ConnectedBodyOf(reference->GetFeature());
  const VertexOnWire at{reference->GetFeature(), body, ZOLWire_var(body->GetDomain(1)),
                        ZOLVertex_var(GetFirstCellFromSpec(vertex, kPointDimension))};
  const ZOLExtremities ends = at.wire->GetExtremities();
  // The ends of an open wire have a neighbour on one side only. A closed wire goes on through its
  // ends, so they are allowed.
  if (!at.wire->IsClosed() && (at.vertex == ends.first || at.vertex == ends.last)) {
    throw InputError("RKNMODELINPUT_ERR_9002", {vertex, at.wireFeature});
  }
  return at;
}

Job::Job(BuildRun& buildRun, int buildLevel)
    : run(buildRun),
      level(buildLevel),
      feature(Mandatory(run.As<ZOLIRKNCorner>())),
      is3D(feature->GetCornerType() == ZOLRKNCornerType::k3D),
      first(Mandatory(feature->GetFirstElement())) {
  if (!feature->GetOnVertex()) second = Mandatory(feature->GetSecondElement());
  if (!is3D) {
    support = feature->GetSupport();
  } else if (Mandatory(feature->GetDirection())->IsValid()) {
    // After this branch a projected corner always has a direction, which PrescribedSupport and the
    // lifter dereference unchecked.
    direction = UnitVectorOf(*feature->GetDirection());
  } else if (level < kUseModeler3DCorner) {
    throw InputError("RKNMODELINPUT_ERR_9021");
  }
  if (const ZOLIWobParm_var given = feature->GetRadius()) {
    radius = given->GetStoredValue();
    hasRadius = true;
  }
}

ZOLBody_var Job::MakePlaneAt(const VertexOnWire& at) const {
  if (IsAPlanarWire(at.wireFeature).kind != ZOLWirePlanarity::kNotPlanar) return MakePlane(basic::PlaneOfWire{at.body});
  const std::optional<ZOLMathPlane> local = ZOLRynUtilitiesCorner::IsInputLocallyPlanar(at.body, at.vertex);
  return local ? MakePlane(*local) : nullptr;
}

ZOLBody_var Job::PrescribedSupport() const {
  if (support) return MandatoryFirstBody(support);
  // `support` is read for planar corners only, so a 3D corner always gets here.
  return IsProjected() ? MakePlane(ZOLMathPlane(ZOLMathPoint(), *direction)) : nullptr;
}

}  // namespace rkn::corner

/*
 * Reads the join feature into plain values and refuses bad input before any geometry is made. The
 * first element sets the dimension, against which the other elements and the removed sub-elements
 * are then checked, so it is read first. Levels keep older joins building by the rules they were
 * made with.
 */
#include "common/Inputs.h"

#include "join/Elements.h"
#include "join/Steps.h"
#include "modeler/Domains.h"

namespace rkn::join {
namespace {

ZOLBody_var BodyOfDimension(const ZOLISpecObject_var& feature, ZOLDimension dimension) {
  ZOLBody_var body = BodyOf(feature);
  if (body->GetDimension() != dimension || !ZOLAnalyzeBody(body).isHomogeneous) {
    throw Naming(InputError("RKNMODELINPUT_ERR_300"), feature);
  }
  return body;
}

// The first element decides for all; an empty list gives kNoDimension rather than an error.
ZOLDimension ReadDimension(const ZOLListValZOLISpecObject_var& elements) {
  if (elements.IsEmpty()) return kNoDimension;
  const ZOLDimension dimension = BodyOf(elements.First())->GetDimension();
  if (dimension != kCurveDimension && dimension != kSurfaceDimension) {
    throw Naming(InputError("RKNMODELINPUT_ERR_300"), elements.First());
  }
  return dimension;
}

double ReadDistance(const ZOLIRKNAssemble& join, int level) {
  constexpr double kGreatest = 100 * ZOLTolerance::kResolution;
  const double distance = join.GetMergingDistance();
  const double allowance = level >= kDistanceWithinEpsilon ? ZOLTolerance::LengthEpsilon : 0;
  // The negated form also refuses NaN, for which both comparisons are false.
  if (!(distance > 0 && distance - kGreatest <= allowance)) throw InputError("RKNMODELINPUT_ERR_3800");
  return distance;
}

Checks ReadChecks(const ZOLIRKNAssemble& join, ZOLDimension dimension, int level) {
  const bool ofCurves = dimension == kCurveDimension;
  // For curves the connexity check depends on the manifold check at every level. A curve join at
  // level 5 that asks for connexity alone therefore gets no connexity check, while a surface join
  // does.
  const bool connexityCounts = join.GetManifoldCheck() || (level >= kIndependentConnexityCheck && !ofCurves);
  return {.connexity = join.GetConnexityCheck() && connexityCounts,
          .manifold = join.GetManifoldCheck() && (ofCurves || level >= kCheckSurfacesForManifold),
          .tangency = join.GetTangencyCheck()};
}

}  // namespace

Inputs ReadInputs(const ZOLIRKNAssemble& join, int level) {
  Inputs inputs;
  inputs.dimension = ReadDimension(join.GetElems());
  for (const auto& element : join.GetElems()) inputs.bodies.Append(BodyOfDimension(element, inputs.dimension));
  inputs.distance = ReadDistance(join, level);
  inputs.checks = ReadChecks(join, inputs.dimension, level);
  // Federated elements may have another dimension than the join, unlike the removed ones below.
  for (const auto& federated : join.GetFederatedElements())
    inputs.federatedCells.AppendAll(TopCells(BodyOf(federated)));
  for (const auto& removed : join.GetRemovedSubElements()) {
    inputs.removedCells.AppendAll(TopCells(BodyOfDimension(removed, inputs.dimension)));
  }
  for (const ZOLBody_var& body : inputs.bodies) {
    if (level >= kNoCopyWhereRemoved && HoldsAny(body, inputs.removedCells)) inputs.noCopyBodies.Append(body);
  }
  return inputs;
}

}  // namespace rkn::join

/*
 * Smooths curve bodies through the clean curve operator and reports the discontinuities of a body.
 * Most of the reports go over the measured wire joints: one lists the vertices that miss a given
 * order, one turns their number into a diagnosis, and one gathers the worst values. The tangency
 * report instead looks at the kinks across shared edges and, in curve bodies, at vertices, and
 * returns each sharp cell with its neighbours.
 */
#include "modeler/Smoothing.h"

#include "modeler/CleanCurve.h"
#include "modeler/TopoServices.h"
#include "modeler/WireQueries.h"
#include "modeler/kernel/adapters/Continuity.h"
#include "modeler/kernel/adapters/Guard.h"

using namespace kernel;

namespace {

// Each order includes the lower ones, so this relies on the enumerators rising from position to
// curvature. A ratio of 0.97 fails for curvature but passes for tangency.
bool FallsShort(const ZOLWireJoint& joint, ZOLContinuityOrder order) {
  constexpr double kLeastCurvatureRatio = 0.98;
  return joint.gap > ZOLTolerance::kResolution ||
         (order >= ZOLContinuityOrder::kTangency && joint.angle > ZOLTolerance::kAngularResolution) ||
         (order >= ZOLContinuityOrder::kCurvature && joint.curvatureRatio < kLeastCurvatureRatio);
}

/// Unlike a walk along the wires, this takes branches in its stride: it passes them over.
ZOLListPtrZOLCell SharpCells(const ZOLBody_var& body) {
  ZOLListPtrZOLCell cells;
  for (const SharedEdge& shared : SharedEdgesOf(ShapeOf(*body))) {
    if (shared.Kink() > ZOLTolerance::kAngularResolution) cells.Append(CellOf(body->GetFactory(), shared.edge));
  }
  if (body->GetDimension() != kCurveDimension) return cells;
  for (const ZOLCell_var& vertex : body->GetAllCells(kPointDimension)) {
    // A kink is defined between exactly two edges, so free ends and branches are skipped.
    if (vertex->GetNbBoundedCells(body) != 2) continue;
    const ZOLListPtrZOLCell edges = vertex->CreateBoundedCellIterator(body);
    const double kink = KinkAt(ShapeOf(*vertex), ShapeOf(*edges.First()), ShapeOf(*edges.Last()));
    if (kink > ZOLTolerance::kAngularResolution) cells.Append(vertex);
  }
  return cells;
}

}  // namespace

namespace ZOLRynUtilitiesBody {

ZOLSmoothed AdvancedSmoothBody(const ZOLTopData& data, const ZOLSmoothingRequest& request) {
  const ZOLBody_var& body = request.body;
  // Such requests return the input body itself, with no operator run.
  if (!body || body->GetDimension() != kCurveDimension || request.deviation <= 0) return {body};
  const auto cleaner = ZOLQBLCreateTopCleanCrvOperator(body->GetFactory(), data, body);
  // Meeting in the middle of a gap moves each side by half of it, so a deviation of 0.1 can close
  // a gap of 0.2.
  cleaner->SetPositionThreshold(2 * request.deviation);
  if (request.order >= ZOLContinuityOrder::kTangency) cleaner->SetTangencyThreshold(cleaner->kAnyKink);
  cleaner->SetCurvatureThreshold(cleaner->kAnyCurvatureJump);
  cleaner->SetContinuityOrder(request.order);
  cleaner->SetMaximumDeviation(request.deviation);
  cleaner->SetSupport(request.support);
  cleaner->Run();
  // No deviation points means that nothing was patched. The new body is then taken out of the
  // factory again and the caller keeps the input.
  if (cleaner->GetDeviationPoints()) return {cleaner->GetResult(), cleaner->GetMaxDeviation()};
  body->GetFactory()->Remove(cleaner->GetResult());
  return {body};
}

ZOLListPtrZOLCell GetDiscontinuities(const ZOLBody_var& body, ZOLContinuityOrder order) {
  ZOLListPtrZOLCell vertices;
  for (const ZOLWireJoint& joint : GetWireJoints(body)) {
    if (FallsShort(joint, order)) vertices.Append(joint.vertex);
  }
  return vertices;
}

std::optional<ZOLNTXDiagnosis> IsBodyCorrectlySmoothed(const ZOLBody_var& body, ZOLContinuityOrder order) {
  constexpr std::string_view kKeys[] = {"TopSmoothing_ERR_Position", "TopSmoothing_ERR_Tangency",
                                        "TopSmoothing_ERR_Curvature"};
  const int count = GetDiscontinuities(body, order).Size();
  if (count == 0) return std::nullopt;
  // The order serves as the index, so the keys must stay in the sequence of the enumerators.
  return ModelerError<ZOLNTXDiagnosis>(kKeys[static_cast<int>(order)], 0, {BuildFromNum(count)});
}

ZOLMaximumDiscontinuities GetMaximumDiscontinuities(const ZOLBody_var& body) {
  ZOLMaximumDiscontinuities worst;
  for (const ZOLWireJoint& joint : GetWireJoints(body)) {
    // Gaps and angles within the epsilon are not reported. The worst curvature ratio is the
    // smallest one, hence the minimum below.
    if (joint.gap > ZOLTolerance::LengthEpsilon) worst.gap = std::max(worst.gap, joint.gap);
    if (joint.angle > ZOLTolerance::AngularEpsilon)
      worst.angle = std::max(worst.angle, joint.angle * ZOLRadianToDegree);
    worst.curvatureRatio = std::min(worst.curvatureRatio, joint.curvatureRatio);
  }
  return worst;
}

ZOLNTXDiagnosis::Location GetTangencyDiscontinuities(const ZOLBody_var& body) {
  if (!body) return {};
  ZOLNTXDiagnosis::Location location;
  for (const ZOLCell_var& cell : Guarded("tangency analysis", [&] { return SharpCells(body); })) {
    ZOLOrientedCells neighbours;
    for (const ZOLCell_var& bounded : cell->CreateBoundedCellIterator(body)) neighbours.Append({bounded});
    // Both lists grow together, so each sharp cell and the cells it bounds share one index.
    location.bodies.Append(ZOLCreateBodyOnCells(body->GetFactory(), {{cell}}));
    location.context.Append(ZOLCreateBodyOnCells(body->GetFactory(), neighbours));
  }
  return location;
}

}  // namespace ZOLRynUtilitiesBody

/*
 * Offsets a curve within a support by a distance that a law gives, and measures how far a point
 * lies from a curve. A distance tool holds the law, side and measure, a corner tool adds the
 * support, and the parallel operator reads both when it computes. Each wire is offset on its own,
 * clipped to the support and joined at its ends, and the journal links each new edge to its
 * origin. Smoothing, if the tool asks for it, comes last and works on the finished body.
 */
#include "modeler/Parallel.h"

#include "modeler/Smoothing.h"
#include "modeler/TopoServices.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Parallels.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

using Measure = ZOLIQBLTopDistanceTool::Measure;

// Tools are not run, but a test may keep them from being made as it does operators.
ZOLIQBLTopDistanceTool_var DistanceTool(std::string_view name, const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                        Measure measure, ZOLOrientation side, const ZOLLaw_var& law) {
  // Null passes down the chain without a throw: a null tool from here makes CornerTool return
  // null, and ZOLIQBLTopParallel::Create then returns a null operator.
  if (!factory || !law || !ZOLOperatorWatch::AllowsCreation(name)) return nullptr;
  return ZOLNew<ZOLIQBLTopDistanceTool>(factory, data, measure, side, law);
}

ZOLINTXExtrapolParallelTool_var CornerTool(std::string_view name, const ZOLIQBLTopDistanceTool_var& distance,
                                           const ZOLBody_var& support, bool roundsCorners) {
  if (!distance || !support || !ZOLOperatorWatch::AllowsCreation(name)) return nullptr;
  const auto tool = ZOLNew<ZOLINTXExtrapolParallelTool>();
  tool->distance = distance;
  tool->support = support;
  tool->roundsCorners = roundsCorners;
  return tool;
}

void CheckDimensions(const ZOLBody& curve, const ZOLBody& support) {
  const bool isCurve = curve.GetDimension() == kCurveDimension;
  if (!isCurve || support.GetDimension() < kSurfaceDimension) {
    // The curve is judged first, so when both bodies are wrong the error carries the curve.
    const ZOLBody& wrong = isCurve ? support : curve;
    throw ZOLNotSupportedError("parallel", "anything but a curve on a surface",
                               ZOLBody_var(const_cast<ZOLBody*>(&wrong)));
  }
}

// Tests the wire's sample points, not its whole length. The first one farther off than the
// tolerance ends the operation.
void CheckLiesOn(const Support& support, const WireView& wire, double tolerance) {
  for (const ZOLMathPoint& point : wire.SamplePoints()) {
    if (support.Distance(ToPnt(point)) > tolerance)
      throw ModelerError<ZOLTopOpInError>("TopOpInParallel_ERR_OffSupport");
  }
}

/// The parts of an edge that lie on the support. It may only leave it over its border.
Shapes Clipped(const TopoDS_Edge& edge, const Support& support) {
  const BRepAdaptor_Curve curve(edge);
  bool isWhole = true;
  for (const double t : SampleParameters(edge)) {
    const Foot foot = support.Nearest(curve.Value(t)).foot;
    // A sample this close counts as on the support. For one farther off, the foot decides: on the
    // border, the edge has run out over the rim and can be trimmed. Elsewhere the sample stands
    // off the inside of the support, and trimming there would break the parallel in its middle.
    if (foot.distance <= ZOLTolerance::kResolution) continue;
    if (!support.IsOnBorder(foot.point)) throw ZOLNotSupportedError("parallel", "a step onto another face");
    isWhole = false;
  }
  // An edge with no sample off the support is handed back as it is, which spares the search for
  // ranges and the cutting.
  return isWhole ? Shapes{edge} : PiecesOf(edge, RangesOn(edge, support, ZOLTolerance::kResolution));
}

}  // namespace

ZOLBody_var ZOLIQBLTopParallel::Compute() {
  const ZOLIQBLTopDistanceTool& tool = *tool_->distance;
  CheckDimensions(*curve_, *tool_->support);
  const Support support(ShapeOf(*tool_->support));
  const Range domain{tool.law_->GetParameterDomain().low, tool.law_->GetParameterDomain().high};
  const ParallelRule rule{.distance =
                              [&](double share) {
                                // The side enters as an integer factor, so one signed number gives
                                // both the distance and the side. The lambda refers to the local
                                // `tool` and `domain`, so the rule must not outlive this call.
                                return static_cast<int>(tool.side_) *
                                       kernel::Length(tool.law_->Evaluate(domain.At(share)), "distance");
                              },
                          .isGeodesic = tool.measure_ == Measure::kGeodesic,
                          .roundsCorners = tool_->roundsCorners};

  JournalRecorder recorder(Journal(), {.used = {curve_, tool_->support}});
  ZOLOrientedCells cells;
  for (const WireView& wire : WireView::AllOf(*curve_)) {
    // The resolution is the floor: with a tolerance of zero, rounding alone would otherwise put
    // points off the support.
    CheckLiesOn(support, wire, std::max(tolerance_, ZOLTolerance::kResolution));
    Shapes edges, origins;
    for (const ParallelPiece& piece : ParallelOf(wire, support, rule)) {
      for (const TopoDS_Shape& edge : Clipped(TopoDS::Edge(piece.edge), support)) edges.push_back(edge);
      // Fills just the new places with this piece's origin. If piece a was clipped into two edges
      // and piece b gives one, the origins are a, a, b. A piece that is clipped away altogether
      // adds none.
      origins.resize(edges.size(), piece.origin);
    }
    // The loop below pairs edges and origins by index, so this step has to keep the number and the
    // order of the edges.
    edges = WithSharedEnds(edges);
    for (std::size_t i = 0; i < edges.size(); ++i) {
      recorder.Generated(origins[i], edges[i]);
      cells.Append(OrientedCellOf(Factory(), edges[i]));
    }
  }
  // With nothing left on the support there is no body, and the recorder is left unfinished.
  if (cells.IsEmpty()) return nullptr;
  const ZOLBody_var parallel = recorder.Finish(ZOLCreateBodyOnCells(Factory(), cells));
  if (!tool.smooths_) return parallel;
  const ZOLBody_var smoothed = ZOLRynUtilitiesBody::SmoothBody(
      Data(),
      {.body = parallel, .support = tool.smoothsInSpace_ ? nullptr : tool_->support, .deviation = tool.maxDeviation_});
  // Smoothing may hand back the body it was given. Without this test, that body would be removed
  // from the factory and still be returned.
  if (smoothed != parallel) Factory()->Remove(parallel);
  return smoothed;
}

ZOLVar<ZOLIQBLTopParallel> ZOLIQBLTopParallel::Create(std::string_view name,
                                                      const ZOLINTXExtrapolParallelTool_var& tool,
                                                      const ZOLBody_var& curve) {
  // No test of tool->distance is needed for what CornerTool makes, as it returns null rather than
  // a tool without one.
  if (!tool || !curve) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopParallel>({name, tool->distance->factory_, tool->distance->data_}, tool, curve);
}

ZOLIQBLTopDistanceTool_var ZOLQBLCreateTopEuclidianDistanceTool(const ZOLGeoFactory_var& factory,
                                                                const ZOLTopData& data, ZOLOrientation side,
                                                                const ZOLLaw_var& law) {
  return DistanceTool("TopEuclidianDistanceTool", factory, data, Measure::kEuclidean, side, law);
}

ZOLIQBLTopDistanceTool_var ZOLQBLCreateTopGeodesicDistanceTool(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               ZOLOrientation side, const ZOLLaw_var& law) {
  return DistanceTool("TopGeodesicDistanceTool", factory, data, Measure::kGeodesic, side, law);
}

ZOLINTXExtrapolParallelTool_var ZOLQBLCreateExtrapParCornerTool(const ZOLIQBLTopDistanceTool_var& distance,
                                                                const ZOLBody_var& support) {
  return CornerTool("ExtrapParCornerTool", distance, support, /*roundsCorners=*/false);
}

ZOLINTXExtrapolParallelTool_var ZOLQBLCreateExtrapParTangencyTool(const ZOLIQBLTopDistanceTool_var& distance,
                                                                  const ZOLBody_var& support) {
  return CornerTool("ExtrapParTangencyTool", distance, support, /*roundsCorners=*/true);
}

// The answer is left in distance_, and the null result is the normal outcome. Without a support
// the distance is the straight one to the curve; with one it is measured along the support.
ZOLBody_var ZOLIQBLTopProjection::Compute() {
  const gp_Pnt point = SamplePoint(SubShapes(ShapeOf(*point_), TopAbs_VERTEX).at(0));
  if (!support_) {
    distance_ = Support(ShapeOf(*curve_)).Distance(point);
    return nullptr;
  }
  CheckDimensions(*curve_, *support_);
  const std::vector<WireView> wires = WireView::AllOf(*curve_);
  // The wire is picked by its straight distance to the point, so the geodesic distance is worked
  // out for a single wire.
  const auto nearest =
      std::ranges::min_element(wires, {}, [&](const WireView& wire) { return wire.Project(ToMath(point)).distance; });
  distance_ = GeodesicDistance(*nearest, Support(ShapeOf(*support_)), point);
  return nullptr;
}

ZOLVar<ZOLIQBLTopProjection> ZOLQBLCreateTopProjection(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                       const ZOLBody_var& point, const ZOLBody_var& curve,
                                                       const ZOLBody_var& support) {
  // A missing support is let through, since Compute takes it as a request for the straight
  // distance.
  if (!point || !curve) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopProjection>({"TopProjection", factory, data}, point, curve, support);
}

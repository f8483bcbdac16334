// The angle of a draft as one law along its guide: from one definition, or from values on edges or at points.
#include <map>

#include "common/Inputs.h"
#include "modeler/Distance.h"
#include "modeler/LawOnWire.h"
#include "modeler/TangentRun.h"
#include "modeler/WireLengths.h"
#include "shape/Queries.h"
#include "sweep/Extremes.h"
#include "sweep/segment/Job.h"

namespace rkn::sweep::segment {
namespace {

using namespace ZOLRynUtilitiesBody;

constexpr double kRightAngle = 90, kStraightAngle = 180;

/// Values of the law by their ratios along the guide.
using Nodes = std::map<double, double>;

// The nodes must not be empty, as the sum is divided by their number; PrepareDraftAngleLaw ensures
// this by leaving a list without locations to OfDefinition.
double MeanOf(const Nodes& nodes) {
  double sum = 0;
  for (const auto& node : nodes) sum += node.second;
  return sum / static_cast<double>(nodes.size());
}

/// An end that has a value keeps it.
Nodes WithEnds(Nodes nodes, double value) {
  nodes.insert({{0, value}, {1, value}});
  return nodes;
}

ZOLBody_var BodyOfLocation(const model::DraftLocation& given) {
  ZOLBody_var body = GetFirstBody(given.location);
  if (!body) throw InternalError("RKNMODELINTERNAL_ERR_1102");
  return body;
}

// Builds the law for one guide in one of three ways, which PrepareDraftAngleLaw selects. The law
// holds 90 degrees minus the signed draft, so a zero draft is a law value of 90. The laws returned
// are temporaries of the run.
class DraftAngle {
 public:
  DraftAngle(const Job& job, ZOLBody_var guide, bool isInverted)
      : job_(job), run_(job.run), guide_(std::move(guide)), sign_(isInverted ? -1 : 1) {}

  ZOLLaw_var OfDefinition() const {
    const ZOLSweepLaw given = job_.inputs.GetAngleLaw();
    const ZOLGeoFactory_var& factory = run_.Factory();
    if (job_.levels.main < kVariableDraftAngle) {
      return run_.Temporary(factory->CreateConstantLaw(0, 1, LawValueOf(given.start)));
    }
    const ZOLLaw_var draft = MakeAngleLaw(run_, given, sign_ < 0);
    if (!draft) return nullptr;
    // Turns the draft d into 90 - d, as LawValueOf does for single values, but without sign_
    // because MakeAngleLaw has already been told of the inversion.
    return run_.Temporary(
        factory->CreateCompositeLaw({0, 1}, {CreateCombination(draft->GetMathFunction(), -1, kRightAngle)}));
  }

  ZOLLaw_var OfEdges() const {
    const ZOLDomain_var wire = guide_ ? guide_->GetDomain(1) : nullptr;
    if (!wire) return nullptr;
    std::vector<std::pair<ZOLListPtrZOLCell, double>> runs;
    for (const model::DraftLocation& given : job_.inputs.GetDraftLocations()) {
      runs.emplace_back(CustomizedEdgePropagation(guide_, SeedOf(BodyOfLocation(given))), LawValueOf(given.angle));
    }
    std::vector<double> values;
    // Values are gathered in the order of the edges along the wire, not in that of the locations,
    // because the operator takes one list for the whole guide.
    for (const ZOLOrientedCell& edge : wire->GetOrientedCells()) {
      for (const auto& [edges, value] : runs) {
        if (edges.Contains(edge.cell)) values.push_back(value);
      }
    }
    // An edge that no run reaches adds no value: with four edges of which three are reached once,
    // three values stand against four cells and the error is raised.
    if (std::ssize(values) != wire->GetNbCells()) throw InternalError("RKNMODELINTERNAL_ERR_1102");

    const auto op = ZOLQBLCreateCreateLawOnWire(run_.Factory(), run_.Data(), guide_);
    op->SetValues(values);
    op->Run();
    return run_.Temporary(op->GetLaw());
  }

  ZOLLaw_var OfPoints() const {
    if (!IsAContinuousWire(guide_)) throw InputError("RKNMODELINPUT_ERR_2353", {job_.inputs.GetFirstCurve()});
    const bool isClosed = IsAClosedWire(guide_);
    Nodes nodes = ReadNodes(isClosed);
    // A lone value holds along the whole guide. A node at 0.4 gets a twin at 0, and one at 0 gets
    // a twin at 1, so that the spline has two nodes.
    if (nodes.size() == 1) nodes.emplace(nodes.contains(0) ? 1 : 0, nodes.begin()->second);
    return isClosed ? AroundLoop(nodes) : AlongOpenWire(nodes);
  }

 private:
  // A draft of 5 gives 85, or 95 when inverted; a missing value counts as 0.
  double LawValueOf(const ZOLIWobParm_var& draft) const { return kRightAngle - sign_ * StoredValueOr(draft, 0); }

  /// The location's edge, or the guide's that is nearest to it: a point, or an edge of another wire.
  ZOLCell_var SeedOf(const ZOLBody_var& location) const {
    const ZOLCell_var edge = GetFirstCellFromBody(location, kCurveDimension);
    if (edge && edge->BelongsTo(guide_)) return edge;
    const auto [onGuide, onLocation] =
        ZOLQBLCreateDistanceMinTopo(run_.Factory(), run_.Data(), guide_, location)->GetNearestCells();
    // The edge is not on the guide here, so if it comes back first the pair is in the other order
    // and the guide's cell is the second.
    const ZOLCell_var nearest = edge && onGuide == edge ? onLocation : onGuide;
    return nearest && nearest->GetDimension() == kCurveDimension ? nearest : edge;
  }

  Nodes ReadNodes(bool isClosed) const {
    const ZOLDomain_var wire = guide_->GetDomain(1);
    const ZOLQBLWireStatus status = *Mandatory(ZOLQBLCreateWireStatus(wire));
    Nodes nodes;
    for (const model::DraftLocation& given : job_.inputs.GetDraftLocations()) {
      const ZOLVertex_var vertex(GetFirstCellFromSpec(given.location, kPointDimension));
      const auto op =
          ZOLQBLCreateLengthFromBodyOnWire(run_.Factory(), run_.Data(), status.GetFirstVertex(), vertex, wire);
      op->Run();
      const double ratio = op->GetLength() / status.GetLength();
      const bool isNew = nodes.emplace(ratio, LawValueOf(given.angle)).second;
      // The map keeps the first value of a ratio. A repeated ratio is an error, except at 0 on a
      // closed wire, where the later value is dropped.
      if (!isNew && !(isClosed && ratio == 0)) throw InternalError("RKNMODELINTERNAL_ERR_1100");
    }
    return nodes;
  }

  ZOLVar<ZOLSplineLaw> Through(const Nodes& nodes) const {
    std::vector<double> ratios, values;
    for (const auto& [ratio, value] : nodes) {
      ratios.push_back(ratio);
      values.push_back(value);
    }
    return run_.Temporary(run_.Factory()->CreateSplineLaw(ratios, values));
  }

  /// Beyond its outer points the law may run away, and is then pinned at the ends.
  ZOLLaw_var AlongOpenWire(const Nodes& nodes) const {
    const ZOLLaw_var law = Through(nodes);
    // With both ends given the law has no stretch beyond its outer nodes, and its range is not
    // checked.
    if (!job_.levels.boundsEndAngles || (nodes.contains(0) && nodes.contains(1))) return law;
    const ZOLMathInterval range = ComputeLawMinMax(*law);
    // For values 60 at 0.3 and 150 at 0.6, a law that leaves 0 to 180 is rebuilt with their mean,
    // 105, at both ends. The rebuilt law is not checked again.
    return range.low >= 0 && range.high <= kStraightAngle ? law : ZOLLaw_var(Through(WithEnds(nodes, MeanOf(nodes))));
  }

  ZOLLaw_var AroundLoop(const Nodes& nodes) const {
    ZOLVar<ZOLSplineLaw> law;
    if (nodes.contains(0) || nodes.contains(1)) {
      law = Through(WithEnds(nodes, nodes.at(nodes.contains(0) ? 0 : 1)));
    } else {
      law = job_.levels.main >= kPeriodicAngles ? Periodic(nodes) : Through(WithEnds(nodes, MeanOf(nodes)));
    }
    law->SetClosed();
    return law;
  }

  /// Value and slope at the closure are those of a law that goes round three times.
  ZOLVar<ZOLSplineLaw> Periodic(const Nodes& nodes) const {
    Nodes laps;
    // Nodes at 0.25 and 0.75 become -0.75, -0.25, 0.25, 0.75, 1.25 and 1.75. AroundLoop calls this
    // only when no node is at 0 or 1, so the laps do not collide.
    for (const auto& [ratio, value] : nodes) laps.insert({{ratio - 1, value}, {ratio, value}, {ratio + 1, value}});
    const ZOLLaw_var thrice = Through(laps);
    const Nodes closed = WithEnds(nodes, (thrice->Evaluate(0) + thrice->Evaluate(1)) / 2);
    const double slope = (thrice->EvaluateFirstDerivative(0) + thrice->EvaluateFirstDerivative(1)) / 2;
    ZOLVar<ZOLSplineLaw> law = Through(closed);
    law->SetDerivative(0, slope);
    // The last node sits at ratio 1, and equal slopes there and at 0 make the law close without a
    // kink.
    law->SetDerivative(static_cast<int>(closed.size()) - 1, slope);
    return law;
  }

  const Job& job_;
  BuildRun& run_;
  ZOLBody_var guide_;
  double sign_;
};

}  // namespace

ZOLLaw_var MakeAngleLaw(BuildRun& run, const ZOLSweepLaw& given, bool isInverted) {
  const double start = StoredValueOr(given.start, 0), end = StoredValueOr(given.end, 0);
  return run.Temporary(ZOLRynUtilitiesLaw::ComputeZOLLaw(run.Factory(), given.knowledgeLaw, given.type,
                                                         isInverted ? -start : start, end, given.inverted));
}

ZOLLaw_var PrepareDraftAngleLaw(const Job& job, const ZOLBody_var& guide, bool isInverted) {
  const DraftAngle angle(job, guide, isInverted);
  const std::vector<model::DraftLocation>& locations = job.inputs.GetDraftLocations();
  if (locations.empty()) return angle.OfDefinition();
  // The first location decides for the whole list; if it is neither an edge nor a point there is
  // no law.
  const ZOLDimension dimension = BodyOfLocation(locations.front())->GetDimension();
  if (dimension == kCurveDimension) return angle.OfEdges();
  return dimension == kPointDimension ? angle.OfPoints() : nullptr;
}

}  // namespace rkn::sweep::segment

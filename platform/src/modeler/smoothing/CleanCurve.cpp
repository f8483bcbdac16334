/*
 * Replaces gaps, kinks and curvature jumps at the vertices of a curve body by smooth patches. The
 * joints of the whole body are measured once; then, wire by wire, each joint is given a cure,
 * neighbouring cures are grouped into patches, and the patches are spliced in as the edges of one
 * new domain. Last, the finished body is measured again to tell what became of each old vertex.
 * The vertex images and the largest deviation describe the latest run only.
 */
#include "modeler/CleanCurve.h"

#include <TopExp.hxx>

#include "modeler/WireQueries.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/smoothing/Splice.h"

using namespace kernel;
using namespace kernel::smoothing;

namespace {

using Rules = ZOLIQBLTopCleanCrvOperator::Rules;

/// Smaller gaps, kinks and relative jumps of curvature are none.
constexpr double kNoise = 1e-7;
/// The share of the way to the next obstacle that a patch may take, so that two of them never meet.
constexpr double kRoomShare = 0.45;

/// What is to be done at a vertex.
enum class Cure {
  kNone,      ///< It is smooth to the order asked for, and a patch may run over it.
  kLeave,     ///< It stays as it is.
  kCloseGap,  ///< The corner stays.
  kSmooth,
};

// The gap is noted apart from the cure, so that a joint that cannot be smoothed can still have its
// gap closed.
struct Site {
  WireView::Joint joint;
  Cure cure;
  bool hasGapToClose;
};

// With limits of 0.1 for the gap and 10 degrees for the kink, a joint with gap 0.05 and a kink of
// 5 degrees is smoothed. At 20 degrees only its gap is closed, and at 20 degrees without a gap it
// is left alone.
Site Examine(const WireView::Joint& joint, const ZOLWireJoint& measured, const Rules& rules) {
  const bool hasGap = measured.gap > kNoise, hasKink = measured.angle > kNoise;
  const bool hasJump = rules.order == ZOLContinuityOrder::kCurvature && measured.curvatureRatio < 1 - kNoise;
  // Gaps up to the resolution are accepted even under a threshold of zero; otherwise a tiny gap
  // would bar the cure of a kink.
  const bool takesGap = measured.gap <= std::max(rules.gap, ZOLTolerance::kResolution);
  const bool takesKink = !hasKink || measured.angle <= rules.kink * ZOLDegreeToRadian;
  // The ratio is 1 for equal curvatures and falls as the jump grows, so a joint passes when its
  // ratio is at or above the threshold.
  const bool takesJump = rules.curvatureRatio <= ZOLIQBLTopCleanCrvOperator::kAnyCurvatureJump ||
                         measured.curvatureRatio >= rules.curvatureRatio;

  Cure cure = Cure::kSmooth;
  if (!takesGap || (!hasGap && !takesKink)) {
    cure = Cure::kLeave;
  } else if (!takesKink) {
    cure = Cure::kCloseGap;
  } else if (!hasGap && !hasKink && !(hasJump && takesJump)) {
    // A jump too large to be taken must remain an obstacle to other patches, while a joint without
    // one is no site at all. The curvature threshold matters only here: a joint with a gap or an
    // accepted kink is smoothed whatever its jump.
    cure = hasJump ? Cure::kLeave : Cure::kNone;
  }
  return {joint, cure, hasGap && takesGap};
}

/// Finds the patches of one wire.
class Planner {
 public:
  /// `sites` has none that needs no cure.
  Planner(const WireView& wire, std::vector<Site> sites, const Rules& rules, ZOLBody_var support)
      : wire_(wire), sites_(std::move(sites)), rules_(rules), support_(std::move(support)) {}

  std::vector<Patch> Patches() const {
    std::vector<Patch> patches;
    // Each round handles the sites from `first` to `last`; the step moves both to the site after
    // that run.
    for (std::size_t first = 0, last = 0; first < sites_.size(); first = ++last) {
      if (sites_[first].cure == Cure::kLeave) continue;
      while (SharesPatchWithNext(last)) ++last;
      std::optional<Patch> patch;
      if (sites_[first].cure == Cure::kSmooth) patch = Find(first, last, /*keepsCorner=*/false);
      // Closing the gap alone is the second choice after a failed smoothing, and only for a single
      // joint, as a corner patch has room for just one.
      if (!patch && first == last && sites_[first].hasGapToClose) patch = Find(first, last, /*keepsCorner=*/true);
      if (patch) patches.push_back(*patch);
    }
    return patches;
  }

 private:
  double Place(std::size_t site) const { return sites_[site].joint.length; }

  /// An edge too short for a patch at each end goes under one.
  bool SharesPatchWithNext(std::size_t site) const {
    // With a least reach of 1, sites 2 apart share a patch, since 0.45 * 2 = 0.9 falls short of
    // it; sites 3 apart have 1.35 each and stay separate.
    return site + 1 < sites_.size() && sites_[site].cure == Cure::kSmooth && sites_[site + 1].cure == Cure::kSmooth &&
           kRoomShare * (Place(site + 1) - Place(site)) < rules_.leastReach;
  }

  std::optional<Patch> Find(std::size_t first, std::size_t last, bool keepsCorner) const {
    // Only a patch on the start of a closed wire passes it; all others stop short of it, as of the end of an open one.
    const double beyondLast = wire_.Length() + (Place(last) < wire_.Length() ? 0 : Place(0));
    // On a closed wire of length 10 with sites at 2 and 10, the last one has 8 before it and 12 -
    // 10 = 2 after it, which makes its greatest reach 0.9.
    const double before = Place(first) - (first > 0 ? Place(first - 1) : 0);
    const double after = (last + 1 < sites_.size() ? Place(last + 1) : beyondLast) - Place(last);
    PatchRequest request{.joints = {},
                         .keepsCorner = keepsCorner,
                         .leastReach = std::max(rules_.leastReach, ZOLTolerance::kResolution),
                         .greatestReach = kRoomShare * std::min(before, after),
                         .deviation = rules_.deviation,
                         .support = support_};
    for (std::size_t site = first; site <= last; ++site) request.joints.push_back(sites_[site].joint);
    return FindPatch(wire_, request);
  }

  // Held by reference, like the rules, so both must outlive the planner.
  const WireView& wire_;
  std::vector<Site> sites_;
  const Rules& rules_;
  ZOLBody_var support_;
};

struct Plan {
  std::vector<Patch> patches;
  Vertices dropped;
};

Plan PlanWire(const WireView& wire, const ShapeMap<ZOLWireJoint>& measured, const Vertices& kept, const Rules& rules,
              const ZOLBody_var& support) {
  Plan plan;
  std::vector<Site> sites;
  for (const WireView::Joint& joint : wire.Joints()) {
    // The joint at the full length is the one where the end of the wire meets its start.
    const bool isClosure = joint.length == wire.Length();
    // Ends that are merely close to each other are still ends.
    if (isClosure && !TopExp::FirstVertex(wire.Spans().front().edge, /*CumOri=*/true).IsSame(joint.vertex)) continue;
    if (isClosure && !TopExp::LastVertex(wire.Spans().back().edge, /*CumOri=*/true).IsSame(joint.vertex)) continue;
    Site site = Examine(joint, measured.at(joint.vertex), rules);
    // A kept vertex still goes into the sites, because neighbouring patches must stop short of it.
    if (kept.contains(joint.vertex)) site.cure = Cure::kLeave;
    if (site.cure != Cure::kNone) {
      // Below curvature order, a vertex with a curvature jump needs no cure either, so the ratio
      // is tested again before its edges may merge. A closed wire of a single edge keeps its
      // vertex, having no other to start at.
      sites.push_back(site);
    } else if (rules.simplifies && (!isClosure || (rules.simplifiesClosure && wire.Spans().size() > 1)) &&
               measured.at(joint.vertex).curvatureRatio >= 1 - kNoise) {
      plan.dropped.insert(joint.vertex);
    }
  }
  plan.patches = Planner(wire, std::move(sites), rules, support).Patches();
  return plan;
}

Vertices VerticesOf(const ZOLListPtrZOLCell& cells) {
  Vertices vertices;
  for (const ZOLCell_var& cell : cells) {
    for (const ZOLCell_var& vertex : cell->GetAllCells(kPointDimension)) vertices.insert(ShapeOf(*vertex));
  }
  return vertices;
}

}  // namespace

ZOLBody_var ZOLIQBLTopCleanCrvOperator::Compute() {
  // One check serves three thresholds, because a NaN or an infinity in any of them carries over
  // into the sum.
  Finite(rules_.gap + rules_.kink + rules_.curvatureRatio, "threshold");
  Finite(rules_.deviation, "maximum deviation");
  // Cleared ahead of the dimension test, so that a run that ends there leaves no results of an
  // earlier one behind.
  images_.clear();
  deviation_.reset();
  if (curve_->GetDimension() != kCurveDimension) return nullptr;

  ShapeMap<ZOLWireJoint> measured;
  for (const ZOLWireJoint& joint : ZOLRynUtilitiesBody::GetWireJoints(curve_)) measured[ShapeOf(*joint.vertex)] = joint;
  const Vertices kept = VerticesOf(kept_);

  JournalRecorder recorder(Journal(), {.changed = {curve_}});
  ShapeMap<TopoDS_Shape> corners;
  const ZOLBody_var result = Factory()->CreateBody();
  for (const WireView& wire : WireView::AllOf(*curve_)) {
    const auto [patches, dropped] = PlanWire(wire, measured, kept, rules_, support_);
    Spliced spliced = Splice(wire, patches, dropped, recorder);
    const ZOLDomain_var domain = result->CreateDomain(kCurveDimension);
    for (const TopoDS_Shape& edge : spliced.edges) {
      const auto [cell, orientation] = OrientedCellOf(Factory(), edge);
      domain->AddCell(cell, orientation);
    }
    corners.merge(spliced.corners);
    for (const Patch& patch : patches) {
      // Stays unset if no wire received a patch; on a tie the later patch counts.
      if (patch.deviation.value >= GetMaxDeviation()) deviation_ = patch.deviation;
    }
  }

  const ZOLListPtrZOLCell rough = ZOLRynUtilitiesBody::GetDiscontinuities(result, rules_.order);
  for (const ZOLCell_var& vertex : curve_->GetAllCells(kPointDimension)) {
    const auto corner = corners.find(ShapeOf(*vertex));
    // A vertex whose gap was closed with its corner kept is followed to the new corner vertex; the
    // others stand for themselves and count as removed if the result no longer contains them.
    const ZOLCell_var image = corner == corners.end() ? vertex : CellOf(Factory(), corner->second);
    recorder.Modified(ShapeOf(*vertex), ShapeOf(*image));
    images_[vertex] =
        image->BelongsTo(result)
            ? VertexImage{rough.Contains(image) ? VertexImage::kDiscontinuous : VertexImage::kSmooth, image}
            : VertexImage{VertexImage::kRemoved};
  }
  return recorder.Finish(result);
}

ZOLIQBLTopCleanCrvOperator::VertexImage ZOLIQBLTopCleanCrvOperator::GetVertexImage(const ZOLCell_var& vertex) const {
  // A vertex that the last run did not see gets a default image.
  const auto found = images_.find(vertex);
  return found == images_.end() ? VertexImage() : found->second;
}

ZOLVar<ZOLIQBLTopCleanCrvOperator> ZOLQBLCreateTopCleanCrvOperator(const ZOLGeoFactory_var& factory,
                                                                   const ZOLTopData& data, const ZOLBody_var& curve) {
  if (!curve) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopCleanCrvOperator>({"TopCleanCrvOperator", factory, data}, curve);
}

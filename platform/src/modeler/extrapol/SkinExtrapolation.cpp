/*
 * Extends a surface past chosen edges of its free border, and also spreads a boundary along that
 * border or cuts the surface at a constant distance from it. `Extend` reads the border as
 * stretches, refuses edges that lie off it, plans a flap for each covered stretch and settles the
 * corners; then it checks or shortens the flaps, makes their faces and sews them. Corners come
 * before that check because the leans decide where the sides run. Stretches have their face on the
 * left, and a boundary's own sense is judged against that.
 */
#include "modeler/SkinExtrapolation.h"

#include "modeler/Errors.h"
#include "modeler/Parallel.h"
#include "modeler/Propagation.h"
#include "modeler/Split.h"
#include "modeler/TopoServices.h"
#include "modeler/extrapol/Flap.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Sew.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;
using namespace kernel::extrapol;

namespace {

using ZOLTolerance::kResolution;

bool Meet(const ZOLMathPoint& a, const ZOLMathPoint& b) { return a.DistanceTo(b) < kResolution; }

/// The lean of a side that goes in a direction; none for one that hardly leaves the surface.
double LeanAlong(const ZOLMathVector& direction, const Stretch::Place& place) {
  // A direction at 45 degrees between outward and tangent leans by 1. Close to the tangent the
  // quotient grows without bound, so below a tenth of the direction's length the side goes
  // straight out; the largest lean that passes is just under 10. A direction back into the surface
  // has a negative outward part and also gives 0.
  constexpr double kLeastSlope = 0.1;
  const double outwards = Dot(direction, place.outward);
  return outwards < kLeastSlope * direction.Norm() ? 0 : Dot(direction, place.tangent) / outwards;
}

// Lets the sides carry on the neighbouring border edges: the tangent of the edge that arrives at
// the start, and the reversed tangent of the one that leaves the end. The border holds whole
// edges, so a stretch that stops partway along its edge meets no edge end there and keeps a lean
// of 0.
void ProlongBorders(Flap& flap, const std::vector<Stretch>& border) {
  const Stretch::Place start = flap.stretch.At(0), end = flap.stretch.At(1);
  for (const Stretch& other : border) {
    const Stretch::Place leaving = other.At(0), arriving = other.At(1);
    if (Meet(arriving.point, start.point)) flap.startLean = LeanAlong(arriving.tangent, start);
    if (Meet(leaving.point, end.point)) flap.endLean = LeanAlong(-leaving.tangent, end);
  }
}

/// Gives two flaps that follow each other one side, on the bisector.
void Mitre(Flap& before, Flap& after) {
  // At a corner of a square with outward directions (0,-1) and (1,0), the sum (1,-1) gives the
  // edge along x an end lean of 1 and the edge along y a start lean of -1, so both sides run on
  // one diagonal.
  const Stretch::Place end = before.stretch.At(1), start = after.stretch.At(0);
  before.endLean = LeanAlong(end.outward + start.outward, end);
  after.startLean = LeanAlong(end.outward + start.outward, start);
}

std::vector<Flap> PlanFlaps(const std::vector<Stretch>& border, const ZOLListPtrZOLCell& edges, const Reach& reach,
                            ZOLExtremityCondition extremities) {
  std::vector<Flap> flaps;
  for (const Stretch& stretch : CoveredBy(border, edges)) {
    flaps.push_back({stretch, reach});
    if (extremities == ZOLExtremityCondition::kTangent) ProlongBorders(flaps.back(), border);
  }
  // The joints point into `flaps`, so the list must have its full size before they are collected.
  // A closed edge that is covered all round is joined to itself.
  std::vector<std::pair<Flap*, Flap*>> joints;
  for (Flap& before : flaps) {
    const ZOLMathPoint end = before.stretch.At(1).point;
    for (Flap& after : flaps) {
      if (Meet(end, after.stretch.At(0).point)) joints.emplace_back(&before, &after);
    }
  }
  // At a joint the bisector replaces a lean that `ProlongBorders` has set. Equal sides alone do
  // not make the ends meet, for instance where the two faces bend differently, so the ends are
  // compared before any face is made.
  for (const auto& [before, after] : joints) {
    Mitre(*before, *after);
    if (!Meet(before->PathAt(1).End(), after->PathAt(0).End())) {
      throw ZOLNotSupportedError(kOperation, "a corner at which the two extensions do not meet");
    }
  }
  return flaps;
}

/// All by as much, so that they still meet.
void ShortenUntilUnfolded(std::vector<Flap>& flaps) {
  constexpr double kShare = 0.9;
  constexpr int kMostRounds = 1000;  ///< From the far end of the working range to the resolution takes some 220.
  // The flaps share one reach, so the first length stands for all; with no flaps nothing folds and
  // `front` is not read. A length of 10 goes to 9, then 8.1, until no flap folds or the resolution
  // is reached.
  for (IterationLimit rounds(kOperation, kMostRounds);
       std::ranges::any_of(flaps, &Flap::Folds) && flaps.front().reach.length > kResolution; rounds.Count()) {
    for (Flap& flap : flaps) flap.reach.length *= kShare;
  }
}

/// Judged where the middle of each flap ends. To come up to a border of the surface is no overlap.
void CheckClearOf(const ZOLBody& surface, const std::vector<Flap>& flaps) {
  constexpr double kOverlap = 10 * kResolution;
  const Support own(ShapeOf(surface));
  for (const Flap& flap : flaps) {
    // A path that just reaches another border has its end on the surface but the point ten
    // resolutions earlier off it, and passes. The length test keeps that earlier point more than
    // ten resolutions away from the start, which lies on the surface itself.
    const Flap::Path path = flap.PathAt(0.5);
    const auto isOnSurface = [&](double along) { return own.Distance(ToPnt(path.PointAt(along))) < kResolution; };
    if (path.length > 2 * kOverlap && isOnSurface(path.length) && isOnSurface(path.length - kOverlap)) {
      throw ZOLNotSupportedError(kOperation, "an extension that runs over its own surface");
    }
  }
}

void CheckOnBorder(const std::vector<Stretch>& border, const ZOLListPtrZOLCell& edges, std::string_view operation) {
  const auto isOnBorder = [&](const ZOLCell_var& edge) { return LiesOn(border, *edge); };
  if (edges.IsEmpty() || !std::all_of(edges.begin(), edges.end(), isOnBorder)) {
    throw ZOLNotSupportedError(operation, "a boundary that is not on the free border of the surface");
  }
}

/// Whether a boundary runs with or against a stretch that it covers.
ZOLOrientation SenseAlong(const Stretch& stretch, const ZOLBody& boundary) {
  const Stretch::Place middle = stretch.At(0.5);
  for (const WireView& wire : WireView::AllOf(boundary)) {
    const WireView::Foot foot = wire.Project(middle.point);
    // The foot has to lie on the stretch, since other wires of the boundary may pass elsewhere. If
    // no wire runs against it the answer is positive, also when none touches it.
    if (foot.distance < kResolution && Dot(wire.TangentAt(foot.length), middle.tangent) < 0) return kNegative;
  }
  return kPositive;
}

/// The free edges that `edges` run along, and those that continue them, with their faces on the left.
ZOLOrientedCells Propagated(const std::vector<Stretch>& border, const ZOLListPtrZOLCell& edges,
                            const ZOLGeoFactory_var& factory, ZOLEdgeContinuity::Order order) {
  ZOLListPtrZOLCell candidates;
  for (const Stretch& free : border) candidates.Append(CellOf(factory, free.Edge()));
  ZOLOrientedCells found;
  std::unordered_set<ZOLCell_var> taken;
  // `Edge` gives the whole free edge, so a boundary on half of one brings in all of it. Walks from
  // different stretches can reach the same edges; `taken` keeps the first use of each.
  for (const Stretch& stretch : CoveredBy(border, edges)) {
    for (const ZOLOrientedCell& use : ZOLWalkEdges(OrientedCellOf(factory, stretch.Edge()), candidates, {order})) {
      if (taken.insert(use.cell).second) found.Append(use);
    }
  }
  return found;
}

}  // namespace

ZOLBody_var ZOLSkinExtrapolator::Extend(bool withSurface) const {
  if (Finite(length_, "length") < 0) {
    throw ModelerError<ZOLTopOpInError>("TopOpInExtrapol_ERR_BadLimit", kExtrapolBadLimitId);
  }
  if (limit_ && limit_->GetDimension() < kSurfaceDimension) {
    throw ZOLNotSupportedError(kOperation, "a surface up to a limit that is no surface", limit_);
  }
  const std::vector<Stretch> border = FreeBorderOf(*surface_);
  CheckOnBorder(border, edges_, kOperation);

  // With the surface in the result its faces go on in the new body, so it is journalled as
  // changed; for the extension alone it is only used.
  JournalRecorder recorder(Journal(), withSurface ? JournalRecorder::Operands{.changed = {surface_}}
                                                  : JournalRecorder::Operands{.used = {surface_}});
  Shapes faces;
  // Without a limit, a length below the resolution makes no flaps: the result is then the surface
  // alone, or null if the surface is not wanted.
  if (limit_ || length_ >= kResolution) {
    // Each flap's reach points at this support, so it has to outlive the flaps.
    const std::optional<Support> limit = limit_ ? std::optional(Support(ShapeOf(*limit_))) : std::nullopt;
    const Reach reach{continuity_ == ZOLWireContinuity::kCurvature, length_, limit ? &*limit : nullptr};
    std::vector<Flap> flaps = PlanFlaps(border, edges_, reach, extremities_);
    if (shape_ == ShapeOption::kStopBeforeFolding) {
      ShortenUntilUnfolded(flaps);
    } else {
      CheckClearOf(*surface_, flaps);
    }
    for (const Flap& flap : flaps) {
      faces.push_back(flap.MakeFace());
      recorder.Generated(flap.stretch.Edge(), faces.back());
    }
  }
  if (withSurface) std::ranges::copy(SubShapes(ShapeOf(*surface_), TopAbs_FACE), std::back_inserter(faces));
  if (faces.empty()) return nullptr;
  const TopoDS_Shape sewn = MakeCompound(SewFaces(faces, kResolution, recorder));
  CheckValid(sewn, kOperation);
  return recorder.Finish(MakeBody(Factory(), sewn));
}

ZOLIQBLSkinExtrapolation::ZOLIQBLSkinExtrapolation(Setting setting, ZOLBody_var surface, const ZOLBody_var& boundary)
    : ZOLSkinExtrapolator(std::move(setting), std::move(surface)) {
  edges_ = boundary->GetAllCells(kCurveDimension);
  continuity_ = ZOLWireContinuity::kTangent;
}

ZOLBody_var ZOLIQBLSkinExtrapolation::Compute() {
  if (hasEdgesToExtend_) throw ZOLNotSupportedError(kOperation, "inner edges to extend");
  return Extend(/*withSurface=*/false);
}

ZOLBody_var ZOLWholeSkinExtrapolator::Compute() {
  // The chosen edges may be appended a second time here. That does not alter the plan, because
  // `CoveredBy` merges coinciding ends and only asks whether some edge covers a part.
  if (propagates_) {
    edges_.AppendAll(ZOLCellsOf(Propagated(FreeBorderOf(*surface_), edges_, Factory(), ZOLEdgeContinuity::kTangent)));
  }
  return Extend(/*withSurface=*/true);
}

ZOLVar<ZOLIQBLSkinExtrapolation> ZOLQBLCreateSkinExtrapolation(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLBody_var& surface,
                                                               const ZOLBody_var& boundary) {
  if (!surface || !boundary) return nullptr;
  return ZOLCreateOperator<ZOLIQBLSkinExtrapolation>({"SkinExtrapolation", factory, data}, surface, boundary);
}

ZOLVar<ZOLIQBLThick> ZOLQBLCreateThick(const ZOLTopData& data, const ZOLBody_var& surface) {
  if (!surface) return nullptr;
  return ZOLCreateOperator<ZOLIQBLThick>({"Thick", surface->GetFactory(), data}, surface);
}

ZOLVar<ZOLIQBLFuzzyExtrapolOpe> ZOLQBLCreateFuzzyExtrapolOpe(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                             const ZOLBody_var& surface) {
  if (!surface) return nullptr;
  return ZOLCreateOperator<ZOLIQBLFuzzyExtrapolOpe>({"FuzzyExtrapolOpe", factory, data}, surface);
}

ZOLBody_var ZOLPropagateBoundary(const ZOLBody_var& boundary, const ZOLBody_var& surface,
                                 ZOLBoundaryPropagation propagation) {
  return Guarded("boundary", [&] {
    const std::vector<Stretch> border = FreeBorderOf(*surface);
    const ZOLListPtrZOLCell edges = boundary->GetAllCells(kCurveDimension);
    const bool isTangent = propagation == ZOLBoundaryPropagation::kTangentContinuous;
    ZOLOrientedCells found = Propagated(border, edges, surface->GetFactory(),
                                        isTangent ? ZOLEdgeContinuity::kTangent : ZOLEdgeContinuity::kPoint);
    // Once something is found there is a covered stretch, so `front` below has one to read.
    if (found.IsEmpty()) return boundary;
    const ZOLOrientation sense = SenseAlong(CoveredBy(border, edges).front(), *boundary);
    for (ZOLOrientedCell& use : found) use.orientation = Composed(use.orientation, sense);
    return ZOLCreateBodyOnCells(surface->GetFactory(), found);
  });
}

ZOLBody_var ZOLRynUtilitiesOperators::SplitByParalleleAtDistance(const ZOLTopData& data, const ZOLBody_var& surface,
                                                                 const ZOLBody_var& boundary, double distance) {
  constexpr std::string_view kCut = "cut at a constant distance";
  // Positive means that the boundary runs with the surface on its left. `at` throws inside the
  // guard if the edges pass the check but no stretch is covered.
  const ZOLOrientation inwards = Guarded(kCut, [&] {
    const std::vector<Stretch> border = FreeBorderOf(*surface);
    const ZOLListPtrZOLCell edges = boundary->GetAllCells(kCurveDimension);
    CheckOnBorder(border, edges, kCut);
    return SenseAlong(CoveredBy(border, edges).at(0), *boundary);
  });

  const ZOLGeoFactory_var factory = surface->GetFactory();
  // The law and the parallel are made in the surface's factory just for this cut. The scratch
  // pointers remove them on leaving, also when a later step throws, and the parallel goes before
  // the law.
  const auto remove = [&](ZOLGeometry* object) { factory->Remove(object); };
  using Scratch = std::unique_ptr<ZOLGeometry, decltype(remove)>;
  const ZOLLaw_var law = factory->CreateConstantLaw(0, 1, distance);
  const Scratch scratchLaw(&*law, remove);
  const auto tool = ZOLQBLCreateTopGeodesicDistanceTool(factory, data, inwards, law);
  const auto parallel = ZOLQBLCreateTopParallel(ZOLQBLCreateExtrapParCornerTool(tool, surface), boundary);
  parallel->Run();
  if (!parallel->GetResult()) throw Failure(kCut, "the surface is narrower than the distance");
  const Scratch scratchParallel(&*parallel->GetResult(), remove);

  const auto split = ZOLQBLCreateTopSplitShell(factory, data, surface, parallel->GetResult(),
                                               ZOLSelectionModeOf(Reversed(inwards), Reversed(inwards)),
                                               ZOLHybExtrapolationMode::kTangent);
  split->Run();
  return split->GetResult();
}

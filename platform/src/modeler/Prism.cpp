#include "modeler/Prism.h"

#include <unordered_set>

#include <BRepPrimAPI_MakePrism.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/adapters/Refusal.h"
#include "modeler/kernel/adapters/Solids.h"
#include "modeler/kernel/adapters/Swept.h"
#include "modeler/kernel/numerics/Samples.h"
#include "modeler/kernel/numerics/Thickness.h"
#include "modeler/kernel/topology/CellData.h"

using namespace kernel;

namespace {

bool LiesAlong(const ZOLCell& cell, const ZOLMathDirection& direction) {
  const ZOLGeometry_var geometry = cell.GetCellGeometry();
  if (const ZOLLine_var line{geometry}) return line->GetDirection().IsParallel(direction);
  const ZOLPlane_var flat(geometry);
  return flat && flat->GetMathPlane().GetNormal().IsOrthogonal(direction);
}

/// Whether three of the points, seen along the direction, make a triangle that no strip twice the resolution wide
/// holds. Then, whatever other points come with them, some lie off any line by more than the resolution.
bool MakeATriangle(const std::vector<gp_Pnt>& points, const gp_Vec& along) {
  constexpr double kResolution = ZOLTolerance::kResolution;
  if (points.empty()) return false;
  const auto seen = [&](const gp_Pnt& point) { return gp_Vec(points.front(), point).Crossed(along); };
  const gp_Vec far =
      seen(*std::ranges::max_element(points, {}, [&](const gp_Pnt& p) { return seen(p).SquareMagnitude(); }));
  const gp_Vec off =
      seen(*std::ranges::max_element(points, {}, [&](const gp_Pnt& p) { return far.CrossSquareMagnitude(seen(p)); }));
  // Its least height is twice its area over its longest side; a strip of width w holds no triangle higher than w. The
  // margin of twice that keeps rounding out of the answer.
  const double longest =
      std::sqrt(std::max({far.SquareMagnitude(), off.SquareMagnitude(), (off - far).SquareMagnitude()}));
  return far.CrossMagnitude(off) > 4 * kResolution * longest;
}

/// Whether the wire, seen along the direction, is a segment that it runs over more than once.
bool FoldsBack(const ZOLDomain& wire, const ZOLMathDirection& direction) {
  constexpr double kResolution = ZOLTolerance::kResolution;
  const gp_Vec along = ToVec(direction);
  std::vector<const ZOLCell*> edges;
  std::unordered_set<const ZOLCell*> seenEdges;
  for (const ZOLOrientedCell& use : wire.GetOrientedCells()) {
    if (seenEdges.insert(use.cell.get()).second) edges.push_back(use.cell.get());
  }
  // A few samples of each edge most often show that the wire is no segment: the others are then not needed.
  std::vector<gp_Pnt> few;
  for (const ZOLCell* edge : edges) std::ranges::copy(SomeSamplesOf(*edge), std::back_inserter(few));
  if (MakeATriangle(few, along)) return false;

  std::vector<const std::vector<gp_Pnt>*> byEdge;
  for (const ZOLCell* edge : edges) byEdge.push_back(&SamplesOf(*edge));
  std::vector<gp_Pnt> samples;
  for (const std::vector<gp_Pnt>* points : byEdge) samples.insert(samples.end(), points->begin(), points->end());
  const auto seen = [&](const gp_Pnt& point) { return gp_Vec(samples.front(), point).Crossed(along); };
  const auto farthestFrom = [&](const gp_Vec& from) {
    return seen(*std::ranges::max_element(samples, {},
                                          [&](const gp_Pnt& point) { return (seen(point) - from).SquareMagnitude(); }));
  };
  const gp_Vec end = farthestFrom({}), span = farthestFrom(end) - end;
  const double width = span.Magnitude();
  const auto isOff = [&](const gp_Pnt& point) { return span.CrossMagnitude(seen(point) - end) > kResolution * width; };
  if (std::ranges::any_of(samples, isOff)) return false;

  double travelled = 0;
  for (const std::vector<gp_Pnt>* edge : byEdge) {
    const std::vector<gp_Pnt>& points = *edge;
    for (std::size_t i = 1; i < points.size(); ++i)
      travelled += std::abs(span.Dot(seen(points[i]) - seen(points[i - 1])));
  }
  return travelled > (width + kResolution) * width;
}

Swept Extruded(const ZOLBody& profile, const ZOLMathDirection& direction, double start, double end, Caps caps,
               JournalRecorder& recorder) {
  const gp_Vec stroke = ToVec(PositiveLength(std::abs(end - start), "length of the prism") * direction);
  gp_Trsf shift;
  if (const double low = std::min(start, end); low != 0) shift.SetTranslation(ToVec(low * direction));
  Swept swept = SweepCopy(ShapeOf(profile), CellsToSweep(profile), shift, start < end, caps, recorder,
                          [&](const TopoDS_Shape& base) { return BRepPrimAPI_MakePrism(base, stroke, /*Copy=*/true); });
  // The kernel's normal is direction x tangent.
  if (profile.GetDimension() == kCurveDimension) swept.shape.Reverse();
  return swept;
}

/// The box of `box`, gap included, moved by `first` and by `second`: that of its corners so moved, without moving each.
/// None for an open box.
std::optional<Bnd_Box> ShiftedHull(const Bnd_Box& box, const gp_Vec& first, const gp_Vec& second) {
  if (box.IsOpen()) return std::nullopt;
  Bnd_Box hull;
  if (box.IsVoid()) return hull;
  const gp_XYZ low = box.CornerMin().XYZ(), high = box.CornerMax().XYZ();
  for (const gp_XYZ& by : {first.XYZ(), second.XYZ()}) {
    const gp_XYZ from = low + by, to = high + by;
    hull.Update(from.X(), from.Y(), from.Z(), to.X(), to.Y(), to.Z());
  }
  return hull;
}

/// The first cell of the domain that lies along the direction, else a fold of its wire.
std::optional<ZOLTopOpInError> FaultAlong(const ZOLDomain& domain, const ZOLMathDirection& direction) {
  for (const ZOLOrientedCell& use : domain.GetOrientedCells()) {
    if (LiesAlong(*use.cell, direction)) return ModelerError<ZOLTopOpInError>("TopOpInPrism_ERR_AlongDirection");
  }
  if (domain.GetDimension() == kCurveDimension && FoldsBack(domain, direction)) {
    return ModelerError<ZOLTopOpInError>("TopOpInPrism_ERR_FoldsBack");
  }
  return std::nullopt;
}

/// A distance within which the profile has wholly passed the limit, if it ever does.
double ReachTo(const ZOLBody_var& limit, const ZOLBody& profile, const ZOLMathDirection& direction) {
  if (!limit) return 0;
  Bnd_Box box = BoxOf(ShapeOf(profile));
  const ZOLCell_var face = limit->GetAllCells(kSurfaceDimension).First();
  const ZOLPlane_var flat(face->IsInfinite() ? face->GetCellGeometry() : nullptr);
  if (!flat) {
    box.Add(BoxOf(ShapeOf(*limit)));
    return std::sqrt(box.SquareExtent());
  }
  const ZOLMathPlane& plane = flat->GetMathPlane();
  if (plane.GetNormal().IsOrthogonal(direction)) throw LocatedOn({limit}, LimitNotReached());
  const double height = plane.DistanceTo(ToMath(box.CornerMin())) + std::sqrt(box.SquareExtent());
  return height / std::abs(Dot(plane.GetNormal(), direction));
}

/// Of a wire seen along a direction: its length, that of its shadow on a plane normal to the direction, and whether it
/// is closed.
struct WireSpread {
  EdgeSpread sums;
  bool isClosed = false;
};

WireSpread SpreadOf(const ZOLDomain& wire, const ZOLMathDirection& direction) {
  WireSpread spread{.sums = {}, .isClosed = ShapeOf(wire).Closed()};
  for (const ZOLOrientedCell& use : wire.GetOrientedCells()) {
    const EdgeSpread edge = kernel::SpreadOf(TopoDS::Edge(ShapeOf(*use.cell)), ToDir(direction));
    spread.sums.length += edge.length;
    spread.sums.across += edge.across;
  }
  return spread;
}

/// What a prism along a direction finds of a domain of its profile, kept with the domain.
struct PrismFault {
  Memo<std::optional<ZOLTopOpInError>, ZOLMathDirection> along;
  Memo<WireSpread, ZOLMathDirection> spread;
};

}  // namespace

std::optional<ZOLTopOpInError> ZOLIQBLTopPrism::FindMotionFault() const {
  for (const ZOLDomain_var& domain : profile_->GetDomains()) {
    // An extrusion sweeps the same profile along the same direction at every rebuild.
    const std::optional<ZOLTopOpInError>& fault = domain->GetKernel().slots.Get<PrismFault>().along.Get(
        *domain->GetFactory(), direction_, [&] { return FaultAlong(*domain, direction_); });
    if (fault) return fault;
  }
  return std::nullopt;
}

void ZOLIQBLTopPrism::RefuseThinSweep() const {
  const double height = std::abs(end_ - start_);
  for (const ZOLDomain_var& domain : profile_->GetDomains()) {
    const WireSpread& spread = domain->GetKernel().slots.Get<PrismFault>().spread.Get(
        *domain->GetFactory(), direction_, [&] { return SpreadOf(*domain, direction_); });
    // Twice its area over its free border: the profile at either end, and the rulings at the ends of an open one.
    const double border = 2 * spread.sums.length + (spread.isClosed ? 0 : 2 * height);
    if (const double thickness = 2 * height * spread.sums.across / border; thickness < ZOLTolerance::kResolution) {
      ZOLRefuseThinResult(GetName(), thickness);
    }
  }
}

ZOLBody_var ZOLIQBLTopPrism::Compute() {
  RequireSweepable();
  if (startLimit_ || endLimit_) return ComputeUpToLimits();
  if (profile_->GetDimension() == kCurveDimension) RefuseThinSweep();
  JournalRecorder recorder(Journal(), {.used = {profile_}});
  const Swept swept = Extruded(*profile_, direction_, start_, end_, Caps::kLeftOut, recorder);
  const ZOLBody_var result = MakeBody(Factory(), WithoutInnerWalls(swept.shape));
  // The sweep lies between the profile's box at either end.
  if (const auto known = HasInfiniteCell(*profile_) ? std::nullopt : KnownEnclosure(*profile_); known && result) {
    if (const auto hull = ShiftedHull(*known, ToVec(start_ * direction_), ToVec(end_ * direction_))) {
      SetKnownEnclosure(*result, *hull);
    }
  }
  return recorder.Finish(result);
}

ZOLBody_var ZOLIQBLTopPrism::ComputeUpToLimits() {
  const double toStart = ReachTo(startLimit_, *profile_, direction_) + std::abs(startLimit_ ? startOffset_ : start_);
  const double toEnd = ReachTo(endLimit_, *profile_, direction_) + std::abs(endLimit_ ? endOffset_ : end_);
  const double far = toStart + toEnd + 1;
  for (const double ahead : {far, -far}) {
    JournalRecorder recorder(Journal(), {.used = {profile_, startLimit_, endLimit_}});
    const Swept swept =
        Extruded(*profile_, direction_, startLimit_ ? -ahead : start_, endLimit_ ? ahead : end_, Caps::kKept, recorder);
    const Stops stops{MakeStop(startLimit_, ToVec(-startOffset_ * direction_), swept, kStartCapInfo, recorder),
                      MakeStop(endLimit_, ToVec(endOffset_ * direction_), swept, kEndCapInfo, recorder)};
    if (const auto cut = CutAtStops(swept, stops, ShapeOf(*profile_), recorder)) {
      return recorder.Finish(MakeBody(Factory(), WithoutInnerWalls(*cut)));
    }
  }
  throw LimitNotReached(startLimit_, endLimit_);
}

ZOLVar<ZOLIQBLTopPrism> ZOLQBLCreateTopPrism(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const ZOLBody_var& profile, const ZOLMathDirection& direction,
                                             double start, double end) {
  if (!profile) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopPrism>({"TopPrism", factory, data}, profile, direction, start, end);
}

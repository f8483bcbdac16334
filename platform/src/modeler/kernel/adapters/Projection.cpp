/*
 * Projects a vertex or an edge onto one cell, either along a direction or along the cell's
 * normals, and returns the connected pieces. Vertices go through ImagesOf directly. For edges,
 * EdgeProjector traces the image point by point, except for a curved face along a direction, where
 * it intersects the face with a prism swept from the edge. Edge pieces are then mapped back to
 * source parameters, which gives their distance, their sense and the parts hidden by the obstacle.
 */
#include "modeler/kernel/adapters/Projection.h"

#include <limits>

#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <gp_Lin.hxx>

#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/FitCurve.h"

namespace kernel {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;
constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Far enough for a ray from anywhere in the source to pass the target.
double ReachOf(const TopoDS_Shape& source, const PreparedCell& target) {
  // The diagonal of the joint box bounds the distance between any two points of the source and the
  // target. The added 1 keeps the reach positive even when both shrink to a point.
  Bnd_Box both = BoxOf(source);
  both.Add(target.Box());
  return std::sqrt(both.SquareExtent()) + 1;
}

std::vector<gp_Pnt> ImagesOf(const gp_Pnt& point, const PreparedCell& target, const Rays& rays) {
  // A direction may give several images, the normals at most one. Without a perpendicular foot the
  // point itself is tried, so a point that already lies on the cell, such as on its border, is its
  // own image. A foot farther than the resolution from the cell is dropped.
  if (rays.direction) return target.Hits({point, *rays.direction});
  const std::optional<Foot> perpendicular = target.Perpendicular(point);
  const Foot nearest = target.Nearest(perpendicular ? perpendicular->point : point);
  return nearest.distance < kResolution ? std::vector{nearest.point} : std::vector<gp_Pnt>();
}

/// Whether the point has a nearer image on the obstacle.
bool IsBlocked(const gp_Pnt& point, const gp_Pnt& image, const Rays& rays) {
  // The target is itself a cell of the obstacle, so the image is found again with a small error.
  // For an image at distance 5, another at 4.99995 does not block it, but one at 4.9 does.
  constexpr double kFittingError = 1e-4;
  const auto isNearer = [&](const gp_Pnt& other) {
    return other.Distance(point) < image.Distance(point) - kFittingError;
  };
  return rays.obstacle && std::ranges::any_of(rays.obstacle->Cells(), [&](const PreparedCell& cell) {
           return std::ranges::any_of(ImagesOf(point, cell, rays), isNearer);
         });
}

std::vector<ProjectedPiece> ProjectPoint(const gp_Pnt& point, const PreparedCell& target, const Rays& rays) {
  std::vector<ProjectedPiece> pieces;
  for (const gp_Pnt& image : ImagesOf(point, target, rays)) {
    if (!IsBlocked(point, image, rays)) pieces.push_back({BRepBuilderAPI_MakeVertex(image), image.Distance(point)});
  }
  return pieces;
}

/// The segment that a straight image covers, however often it doubles back; a vertex when it has no length. Nothing for
/// an image that is not straight.
std::optional<TopoDS_Shape> StraightImage(const std::function<gp_Pnt(double)>& image, const Range& range) {
  std::vector<gp_Pnt> points;
  for (const double t : range.Divided(23)) points.push_back(image(t));
  const gp_Pnt start = points.front();
  // The last point would not do for the direction of the line, because an image that doubles back
  // can end where it began, like a circle seen edge-on.
  const gp_Pnt farthest = *std::max_element(points.begin(), points.end(), [&](const gp_Pnt& a, const gp_Pnt& b) {
    return a.SquareDistance(start) < b.SquareDistance(start);
  });
  if (start.Distance(farthest) < kResolution) return BRepBuilderAPI_MakeVertex(start).Shape();
  const gp_Lin line(start, gp_Vec(start, farthest));
  if (std::any_of(points.begin(), points.end(), [&](const gp_Pnt& point) { return line.Distance(point) > 1e-7; })) {
    return std::nullopt;
  }
  // The sense picks the lowest or the highest position along the line. If the image starts at 0,
  // goes to 4 and returns to -3, the segment runs from -3 to 4.
  const auto end = [&](double sense) {
    return image(LeastAt([&](double t) { return sense * gp_Vec(start, image(t)).Dot(line.Direction()); }, range));
  };
  return BRepBuilderAPI_MakeEdge(end(1), end(-1)).Shape();
}

/// Projects one edge onto one cell.
class EdgeProjector {
 public:
  EdgeProjector(const TopoDS_Edge& source, const PreparedCell& target, const Rays& rays)
      : source_(source), curve_(source), target_(target), rays_(rays) {}

  std::vector<ProjectedPiece> Project() {
    // Where the cell has no perpendicular foot the function yields nothing, which splits the image
    // into separate ranges.
    if (!rays_.direction) {
      Trace([&](double t) -> std::optional<gp_Pnt> {
        const std::optional<Foot> foot = target_.Perpendicular(curve_.Value(t));
        return foot ? std::optional(foot->point) : std::nullopt;
      });
    } else if (!target_.IsFace()) {
      throw ZOLNotSupportedError("projection", "a curve on a curve along a direction");
    } else if (target_.Surface().GetType() == GeomAbs_Plane) {
      SlideOnto(target_.Surface().Plane());
    } else {
      CutPrism();
    }
    return pieces_;
  }

 private:
  /// The parameter of the source point that projects to a given point of a piece.
  using Origin = std::function<double(const gp_Pnt&)>;

  /// A piece that doubles back has several origins for a point. Each part of the range offers one; the nearest counts.
  double NearestOrigin(const std::function<gp_Pnt(double)>& image, const Range& range, int parts,
                       const gp_Pnt& point) const {
    const auto miss = [&](double t) { return image(t).Distance(point); };
    const std::vector<double> ends = range.Divided(parts);
    std::vector<double> origins(parts);
    for (int i = 0; i < parts; ++i) origins[i] = LeastAt(miss, {ends[i], ends[i + 1]});
    // Misses below the resolution count as equal, so that numerical noise does not decide between
    // parts that all reach the point. Among those, the source point nearest to the image point
    // wins.
    return std::ranges::min(origins, {}, [&](double t) {
      return std::pair(std::max(miss(t), kResolution), curve_.Value(t).Distance(point));
    });
  }

  /// Closer together where the source passes the target, which may be small beside it.
  std::vector<double> Samples() const {
    // Regular samples alone could step over a small target. The extra ones reach one diagonal of
    // the target's box to either side of the source point nearest its middle, converted from a
    // length to a parameter.
    std::vector<double> samples = SampleParameters(source_);
    const gp_Pnt middle((target_.Box().CornerMin().XYZ() + target_.Box().CornerMax().XYZ()) / 2);
    const Range whole = RangeOf(source_);
    const double nearest = LeastAt([&](double t) { return curve_.Value(t).SquareDistance(middle); }, whole);
    const double reach = curve_.Resolution(std::sqrt(target_.Box().SquareExtent()));
    for (const double t : Range{nearest - reach, nearest + reach}.Divided(24)) {
      if (t > whole.first && t < whole.last) samples.push_back(t);
    }
    std::sort(samples.begin(), samples.end());
    return samples;
  }

  void Trace(const PartialCurve& curve) {
    // Meant for use inside a continuous range, where the curve should have a value everywhere; a
    // gap found between the samples is an error.
    const auto image = [&](double t) {
      const std::optional<gp_Pnt> point = curve(t);
      if (!point) throw Failure("projection", "the curve keeps leaving the support");
      return *point;
    };
    for (const Range& range : ContinuousRanges(curve, Samples())) {
      std::optional<TopoDS_Shape> whole = StraightImage(image, range);
      if (whole && whole->ShapeType() == TopAbs_VERTEX) {
        AddPoint(SamplePoint(*whole), range);
        continue;
      }
      // A curved source can have a straight image that doubles back, so its origins are searched
      // in six parts. A straight source maps one way and needs a single search.
      const int parts = whole && curve_.GetType() != GeomAbs_Line ? 6 : 1;
      if (!whole) whole = FitEdge({.point = image, .first = range.first, .last = range.last}, "projection");
      // The traced image may run past the outline of a face, so it is clipped there. On a curve
      // target it is taken whole.
      for (const TopoDS_Shape& piece : target_.IsFace() ? target_.Clip(TopoDS::Edge(*whole)) : Shapes{*whole}) {
        AddUnblocked(TopoDS::Edge(piece),
                     [&](const gp_Pnt& point) { return NearestOrigin(image, range, parts, point); });
      }
    }
  }

  void SlideOnto(const gp_Pln& plane) {
    const gp_Vec normal(plane.Axis().Direction()), along(*rays_.direction);
    // Rays parallel to the plane never cross it, and the division below would blow up. The edge
    // then has no image.
    if (std::abs(normal * along) < 1e-9) return;
    // The height over the plane divided by the slope of the ray gives the way along it. From (0,
    // 0, 4) to the plane z = 0 along (0.6, 0, -0.8) that is -4 / -0.8 = 5, which lands on (3, 0,
    // 0).
    Trace([&](double t) {
      const gp_Pnt point = curve_.Value(t);
      return point.Translated(along * (gp_Vec(point, plane.Location()) * normal / (normal * along)));
    });
  }

  /// A curved face may be hit several times, and a piece may turn back at its outline: the kernel finds all that.
  void CutPrism() {
    // Sweeping a line along itself gives no surface to cut with. All its points share the same
    // ray, so one point stands for the edge.
    if (curve_.GetType() == GeomAbs_Line && curve_.Line().Direction().IsParallel(*rays_.direction, 1e-9)) {
      pieces_ = ProjectPoint(SamplePoint(source_), target_, rays_);
      return;
    }
    // The rays run in both senses: the sweep starts one reach behind the source and is two long,
    // so with a reach of 10 it covers -10 to 10.
    const gp_Vec reach = gp_Vec(*rays_.direction) * ReachOf(source_, target_);
    gp_Trsf back;
    back.SetTranslation(-reach);
    const TopoDS_Shape start = BRepBuilderAPI_Copy(source_).Shape().Moved(back);
    // The operation is held back until its options are set. Approximation asks for smooth curves,
    // and the non-destructive mode keeps the shared target unmodified.
    BRepAlgoAPI_Section section(BRepPrimAPI_MakePrism(start, 2 * reach).Shape(), target_.Cell(), /*PerformNow=*/false);
    section.Approximation(true);
    section.SetNonDestructive(true);
    section.Build();
    if (section.HasErrors()) throw Failure("projection", "the rays could not be cut with the support");
    for (const TopoDS_Shape& edge : SubShapes(section.Shape(), TopAbs_EDGE)) {
      AddUnblocked(TopoDS::Edge(edge), [&](const gp_Pnt& point) {
        // The ray through a point of the section comes from the source point closest to that ray.
        return LeastAt([&](double t) { return gp_Lin(point, *rays_.direction).Distance(curve_.Value(t)); },
                       RangeOf(source_));
      });
    }
  }

  void AddPoint(const gp_Pnt& point, const Range& range) {
    // A range that collapsed to a point was not clipped by Trace, so the point may lie on the
    // plane but outside the face.
    if (target_.Nearest(point).distance > kResolution) return;
    const double nearest = LeastAt([&](double t) { return curve_.Value(t).Distance(point); }, range);
    const gp_Pnt origin = curve_.Value(nearest);
    if (IsBlocked(origin, point, rays_)) return;
    pieces_.push_back({BRepBuilderAPI_MakeVertex(point), origin.Distance(point), range.first});
  }

  void AddUnblocked(const TopoDS_Edge& edge, const Origin& originOf) {
    // Along normals, an obstacle of one cell is just the target, which gives a single image and
    // cannot hide itself. Along a direction even one cell can be hit twice, so the test is needed.
    if (!rays_.obstacle || (!rays_.direction && rays_.obstacle->Cells().size() == 1)) return AddEdge(edge, originOf);
    const BRepAdaptor_Curve image(edge);
    // A hidden point yields nothing, so the ranges that remain are the visible stretches of the
    // edge.
    const PartialCurve unblocked = [&](double parameter) {
      const gp_Pnt point = image.Value(parameter);
      const gp_Pnt origin = curve_.Value(originOf(point));
      return IsBlocked(origin, point, rays_) ? std::nullopt : std::optional(point);
    };
    std::vector<Range> parts = ContinuousRanges(unblocked, RangeOf(edge).Divided(16));
    // Where a piece turns back or meets another, the two are equally near for a moment.
    std::erase_if(parts, [&](const Range& part) {
      return image.Value(part.first).Distance(image.Value(part.At(0.5))) < 2 * kResolution;
    });
    for (const TopoDS_Shape& piece : PiecesOf(edge, parts)) AddEdge(piece, originOf);
  }

  /// Traces a few points of the edge back to the source, to learn its distance and which way it should run.
  void AddEdge(const TopoDS_Shape& edge, const Origin& originOf) {
    const BRepAdaptor_Curve image(TopoDS::Edge(edge));
    ProjectedPiece piece{edge, kEndless};
    std::vector<double> origins;
    // The samples stay off the ends. The distance kept is the least of these five.
    for (const double share : {0.02, 0.25, 0.5, 0.75, 0.98}) {
      const gp_Pnt point = image.Value(RangeOf(image.Edge()).At(share));
      origins.push_back(originOf(point));
      piece.distance = std::min(piece.distance, curve_.Value(origins.back()).Distance(point));
    }
    piece.from = std::ranges::min(origins);
    // Compares the origins at 0.25 and 0.75. Origins 7 and 2 on a forward source mean that the
    // image runs backwards, so it is marked reversed; a reversed source flips the answer.
    const bool runsAlike = (origins[1] < origins[3]) == (source_.Orientation() != TopAbs_REVERSED);
    piece.shape.Orientation(runsAlike ? TopAbs_FORWARD : TopAbs_REVERSED);
    pieces_.push_back(piece);
  }

  TopoDS_Edge source_;
  BRepAdaptor_Curve curve_;
  // Held by reference, so the target must outlive the projector.
  const PreparedCell& target_;
  Rays rays_;
  std::vector<ProjectedPiece> pieces_;
};

}  // namespace

std::vector<ProjectedPiece> ProjectOnto(const TopoDS_Shape& source, const PreparedCell& target, const Rays& rays) {
  if (source.ShapeType() == TopAbs_VERTEX) return ProjectPoint(SamplePoint(source), target, rays);
  return EdgeProjector(TopoDS::Edge(source), target, rays).Project();
}

}  // namespace kernel

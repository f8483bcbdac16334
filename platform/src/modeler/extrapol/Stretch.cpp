/*
 * Finds the free edges of a surface and the parts of them that given edges run along, and answers
 * for points, directions and curvature on such a part. `FreeBorderOf` yields whole edges and
 * `CoveredBy` cuts them with `Part`. Positions are lengths along the whole edge inside a stretch,
 * but fractions of the part for its callers. Matching is geometric, within the resolution, so the
 * given edges need not be the surface's own.
 */
#include "modeler/extrapol/Stretch.h"

#include <BRepAdaptor_Curve.hxx>
#include <TopoDS.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Sew.h"
#include "modeler/kernel/numerics/FacePlace.h"
#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel::extrapol {
namespace {

using ZOLTolerance::kResolution;

/// The lengths at which the edge, or one of the others on it, starts or ends; rising.
std::vector<double> Breaks(const WireView& edge, const std::vector<WireView>& others) {
  // On an edge of length 10, another that covers 3 to 7 gives 0, 3, 7, 10. One that starts at 0
  // and stops at 4 gives 0, 4, 10, since an end on a known break adds none.
  std::vector<double> breaks{0, edge.Length()};
  for (const WireView& other : others) {
    for (const double end : {0.0, other.Length()}) {
      const WireView::Foot foot = edge.Project(other.PointAt(end));
      const auto isSame = [&](double length) { return std::abs(length - foot.length) < kResolution; };
      if (foot.distance < kResolution && std::ranges::none_of(breaks, isSame)) breaks.push_back(foot.length);
    }
  }
  std::ranges::sort(breaks);
  return breaks;
}

}  // namespace

Stretch::Stretch(const TopoDS_Face& face, const TopoDS_Edge& edge)
    : face_(face),
      view_(Shapes{edge}),
      surface_(new BRepAdaptor_Surface(face)),
      trace_(new BRepAdaptor_Curve2d(edge, face)),
      to_(view_.Length()) {}

// The lengths count from the start of the whole edge, also when this stretch is itself a part. The
// copy shares the surface and trace adaptors and keeps the whole edge as its view.
Stretch Stretch::Part(double from, double to) const {
  Stretch part = *this;
  part.from_ = from;
  part.to_ = to;
  return part;
}

bool Stretch::IsStraight() const { return BRepAdaptor_Curve(Edge()).GetType() == GeomAbs_Line; }

gp_Pnt2d Stretch::ParametersAt(double fraction) const {
  // Fraction 0.25 of a part from 3 to 7 is length 4 on the edge. The edge parameter found there is
  // used on the trace as well, so both curves must have the same parametrization.
  return trace_->Value(view_.ParameterAt(0, std::lerp(from_, to_, fraction)));
}

Stretch::Place Stretch::At(double fraction) const {
  const WireView::Station station = view_.At(std::lerp(from_, to_, fraction));
  const ZOLMathDirection normal = PlaceOn(face_, ParametersAt(fraction)).normal;
  // With the face on the left, tangent x and normal z give -y, away from the face.
  return {station.point, station.tangent, normal, Cross(station.tangent, normal)};
}

ZOLMathVector Stretch::CurvatureAt(double fraction, const ZOLMathDirection& direction) const {
  // At a pole the derivatives say nothing, so the ends are judged from just inside.
  constexpr double kMargin = 1e-7;
  const gp_Pnt2d uv = ParametersAt(std::clamp(fraction, kMargin, 1 - kMargin));
  gp_Pnt point;
  gp_Vec du, dv, duu, dvv, duv;
  surface_->D2(uv.X(), uv.Y(), point, du, dv, duu, dvv, duv);
  const gp_Vec normal = du.Crossed(dv), along = ToVec(direction);
  // Writes the direction as a*du + b*dv, takes the second derivative along it and keeps the part
  // along the normal. Round a cylinder of radius 5, with an angle as u, a is 1/5 and duu has
  // length 5, which gives 5/25 = 1/5 towards the axis. The normal enters twice, so its sense does
  // not matter.
  const double square = normal.SquareMagnitude();
  const double a = along.Crossed(dv) * normal / square, b = du.Crossed(along) * normal / square;
  const gp_Vec bend = duu * (a * a) + duv * (2 * a * b) + dvv * (b * b);
  return ToMath(normal * (bend * normal / square));
}

std::vector<Stretch> FreeBorderOf(const ZOLBody& surface) {
  const Shapes freeEdges = UsedOnce(ShapeOf(surface), TopAbs_EDGE);
  const ShapeSet isFree(freeEdges.begin(), freeEdges.end());
  std::vector<Stretch> border;
  for (const TopoDS_Shape& face : SubShapes(ShapeOf(surface), TopAbs_FACE)) {
    for (const TopoDS_Shape& edge : SubShapes(face, TopAbs_EDGE)) {
      if (isFree.contains(edge)) border.emplace_back(TopoDS::Face(face), TopoDS::Edge(edge));
    }
  }
  return border;
}

std::vector<Stretch> CoveredBy(const std::vector<Stretch>& border, const ZOLListPtrZOLCell& edges) {
  std::vector<WireView> views;
  for (const ZOLCell_var& edge : edges) views.emplace_back(Shapes{ShapeOf(*edge)});
  std::vector<Stretch> covered;
  for (const Stretch& whole : border) {
    const std::vector<double> breaks = Breaks(whole.View(), views);
    const auto isCovered = [&](std::size_t i) {
      const ZOLMathPoint middle = whole.View().PointAt((breaks[i] + breaks[i + 1]) / 2);
      return std::ranges::any_of(views,
                                 [&](const WireView& view) { return view.Project(middle).distance < kResolution; });
    };
    // No given edge starts or ends between two breaks, so the middle speaks for the whole
    // interval. Covered neighbours merge: edges over 0 to 3 and 3 to 7 give one part from 0 to 7.
    // The loop's own step then skips the interval at `last`, already found uncovered.
    for (std::size_t first = 0; first + 1 < breaks.size(); ++first) {
      std::size_t last = first;
      while (last + 1 < breaks.size() && isCovered(last)) ++last;
      if (last > first) covered.push_back(whole.Part(breaks[first], breaks[last]));
      first = last;
    }
  }
  return covered;
}

bool LiesOn(const std::vector<Stretch>& border, const ZOLCell& edge) {
  const WireView view(Shapes{ShapeOf(edge)});
  std::vector<ZOLMathPoint> points = view.SamplePoints();
  points.push_back(view.PointAt(view.Length() / 2));
  // Each point may lie on a different free edge, so an edge that runs over several of them passes.
  return std::ranges::all_of(points, [&](const ZOLMathPoint& point) {
    return std::ranges::any_of(border,
                               [&](const Stretch& free) { return free.View().Project(point).distance < kResolution; });
  });
}

}  // namespace kernel::extrapol

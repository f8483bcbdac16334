/*
 * Makes, cuts, measures and sews the spline surfaces between matched curves. A strip's rows come
 * from ExactRows where lines or arcs allow it and from FittedRows otherwise; once they are
 * interpolated into panels, Cut reads them back as one piece for each strip. Measure and Displace
 * work on such pieces. MakeShell comes last and expects columns of equal height in the order of
 * the strips.
 */
#include "modeler/loft/Panels.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <BRepAdaptor_Curve.hxx>
#include <BSplCLib.hxx>
#include <TopExp.hxx>
#include <math.hxx>
#include <math_Vector.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/SplineShell.h"

namespace kernel::loft {
namespace {

/// The middles of at least `count` intervals, each within one span of the knots.
std::vector<double> SamplesAmong(const TColStd_Array1OfReal& knots, int count) {
  // Rounds up: for 8 samples over 3 spans each span gets 3, at 1/6, 1/2 and 5/6 of it. Middles
  // keep off the knots, where derivatives may jump, and off the borders, where a side may shrink
  // to a point.
  const int spans = knots.Length() - 1, each = (count + spans - 1) / spans;
  std::vector<double> samples;
  for (int span = knots.Lower(); span < knots.Upper(); ++span) {
    for (int i = 0; i < each; ++i) samples.push_back(std::lerp(knots(span), knots(span + 1), (i + 0.5) / each));
  }
  return samples;
}

bool IsTwisted(const Geom_BSplineSurface& panel) {
  constexpr int kSamples = 8;
  const std::vector<double> us = SamplesAmong(panel.UKnots(), kSamples), vs = SamplesAmong(panel.VKnots(), kSamples);
  std::vector<gp_Vec> normals(us.size());
  for (const double v : vs) {
    for (std::size_t i = 0; i < us.size(); ++i) {
      gp_Pnt point;
      gp_Vec along, across;
      panel.D1(us[i], v, point, along, across);
      const gp_Vec normal = along.Crossed(across);
      // normals[i] is still from the row before and normals[i - 1] already from this one, so one
      // array serves both comparisons. In the first row normals[i] is zero, and so is the product,
      // which passes.
      if (normal.Dot(normals[i]) < 0 || (i > 0 && normal.Dot(normals[i - 1]) < 0)) return true;
      normals[i] = normal;
    }
  }
  return false;
}

/// The point of a curve and its derivative, by a central difference.
std::pair<ZOLMathPoint, ZOLMathVector> Evaluate(const Section& curve, double fraction) {
  // The step reaches to both sides, so the fraction must keep away from the ends. In Measure, with
  // one part, it comes no closer than about 0.0024.
  constexpr double kStep = 1e-5;
  const ZOLMathPoint before = curve.PointAt(fraction - kStep), after = curve.PointAt(fraction + kStep);
  return {Midpoint(before, after), (after - before) / (2 * kStep)};
}

// A side of the face comes from a vertex when the piece ends where its edge does, and from the
// edge itself when a strip border cuts it. Of an edge from 0 to 10, the piece from 0 to 4 starts
// at a vertex and ends inside the edge.
void Explain(const SplineShell::Patch& patch, const Strip& strip, JournalRecorder& recorder) {
  for (const Piece& piece : strip.pieces) {
    recorder.Generated(piece.edge, patch.face);
    // The middle of the piece lies in one span, while an end may be a joint shared by two.
    const WireView::Span& span = piece.wire->Spans()[piece.wire->SpanIndexAt(std::midpoint(piece.from, piece.to))];
    const auto origin = [&](double gap, const TopoDS_Shape& vertex) -> TopoDS_Shape {
      return gap <= ZOLTolerance::kResolution ? vertex : piece.edge;
    };
    recorder.Generated(origin(piece.from - span.start, TopExp::FirstVertex(piece.edge, /*CumOri=*/true)), patch.firstU);
    recorder.Generated(origin(span.end - piece.to, TopExp::LastVertex(piece.edge, /*CumOri=*/true)), patch.lastU);
  }
}

}  // namespace

// Takes the first panel that reaches v, so the lower one at a shared break. The last panel answers
// for whatever is left, such as a v rounded to just over 1. The column must not be empty.
const Panel& Panels::At(std::size_t strip, double v) const {
  const Column& column = columns[strip];
  return *std::find_if(column.begin(), column.end() - 1,
                       [&](const Panel& panel) { return v <= panel->VKnot(panel->NbVKnots()); });
}

Sections Panels::Cut(double v) const {
  Sections pieces;
  for (std::size_t strip = 0; strip < columns.size(); ++strip) pieces.push_back(SectionOfIso(At(strip, v)->VIso(v)));
  return pieces;
}

std::optional<Rows> ExactRows(const Strip& strip) {
  constexpr double kSameAngle = 1e-9;
  Rows rows;
  std::optional<double> sharedAngle;
  for (const Piece& piece : strip.pieces) {
    const GeomAbs_CurveType type = BRepAdaptor_Curve(piece.edge).GetType();
    if (type != GeomAbs_Line && type != GeomAbs_Circle) return std::nullopt;
    const auto [start, tangent, curvature] = piece.At(0);
    // A line has angle 0, so one comparison pairs lines with lines and arcs with arcs. Radius 5
    // and length 10 give 0.2 * 10 = 2; an arc of radius 10 needs length 20 to match.
    const double angle = (piece.to - piece.from) * curvature.Norm();
    if (std::abs(angle - sharedAngle.value_or(angle)) > kSameAngle) return std::nullopt;
    sharedAngle = angle;
    if (type == GeomAbs_Line) {
      rows.curves.push_back(SegmentSection(start, piece.At(1).point));
    } else {
      // Leads from the curve to the centre: a curvature of 0.2 gives 0.2 / 0.04 = 5, the radius.
      const ZOLMathVector inwards = curvature / curvature.SquareNorm();
      rows.curves.push_back(ArcSection(start + inwards, -inwards, Cross(tangent, curvature), angle));
    }
  }
  return rows;
}

// Fitting the polylines through corresponding points gives all the pieces the same knots.
Rows FittedRows(const Strip& strip) {
  // A curve of degree 1 with one pole on each piece. Three pieces give the knots 0, 0, 1, 2, 2, so
  // piece i lies at parameter i, and the fitted surface has its row as the curve at u = i.
  const auto polylineAt = [&](double fraction) {
    Section polyline{1, {0}, {}, {}};
    for (const Piece& piece : strip.pieces) {
      polyline.knots.push_back(static_cast<double>(polyline.poles.size()));
      polyline.poles.push_back(piece.At(fraction).point);
      polyline.weights.push_back(1);
    }
    polyline.knots.push_back(polyline.knots.back());
    return Sections{polyline};
  };
  const Skin skin = FitSections(polylineAt, 0, 1);
  Rows rows{.curves = {}, .error = skin.error};
  for (std::size_t i = 0; i < strip.pieces.size(); ++i) {
    rows.curves.push_back(SectionOfIso(skin.surfaces.front()->UIso(static_cast<double>(i))));
  }
  return rows;
}

Skin FitRibs(const std::function<Sections(double)>& ribsAt) {
  Skin skin = FitSections(ribsAt, 0, 1);
  // FitSections puts the fraction on v, while panels have it on u. The exchange works in place
  // through the handles.
  for (const Panel& panel : skin.surfaces) panel->ExchangeUV();
  return skin;
}

// Interpolates the displacement on the curve's own knots and adds the result pole by pole, which
// holds because curves without weights on the same knots add up by their poles.
void Displace(Section& curve, const std::function<ZOLMathVector(double)>& displacement) {
  const int count = static_cast<int>(curve.poles.size());
  const TColStd_Array1OfReal knots(curve.knots.front(), 1, static_cast<int>(curve.knots.size()));
  TColStd_Array1OfReal parameters(1, count);
  // Gives one parameter for each pole, a mean of neighbouring knots: for degree 3 on 0, 0, 0, 0,
  // 1, 1, 1, 1 they are 0, 1/3, 2/3 and 1.
  BSplCLib::BuildSchoenbergPoints(curve.degree, knots, parameters);
  TColgp_Array1OfPnt shifts(1, count);
  for (int i = 1; i <= count; ++i) shifts(i) = ToPnt(ZOLMathPoint() + displacement(parameters(i)));
  TColStd_Array1OfInteger contactOrders(1, count);
  contactOrders.Init(0);
  int problem = 0;
  // Overwrites shifts: points to pass through go in, poles come out.
  BSplCLib::Interpolate(curve.degree, knots, parameters, contactOrders, shifts, problem);
  if (problem != 0) throw Failure("skinning", "a section cannot be bent");
  for (int i = 0; i < count; ++i) curve.poles[i] = curve.poles[i] + ToMath(shifts(i + 1)).AsVector();
}

SectionMeasure Measure(const Sections& pieces) {
  constexpr int kOrder = 24;
  math_Vector nodes(1, kOrder), weights(1, kOrder);
  math::OrderedGaussPointsAndWeights(kOrder, nodes, weights);
  const ZOLMathPoint start = pieces.front().poles.front();
  ZOLMathVector moment, area;
  double length = 0;
  for (const Section& piece : pieces) {
    const int parts = 1 + static_cast<int>(piece.poles.size()) / kOrder;
    for (int part = 0; part < parts; ++part) {
      for (int i = 1; i <= kOrder; ++i) {
        const auto [point, derivative] = Evaluate(piece, (part + (nodes(i) + 1) / 2) / parts);
        // The weights sum to 2, and a part is 1 / parts wide, hence the divisor.
        const ZOLMathVector step = weights(i) / (2 * parts) * derivative;
        length += step.Norm();
        moment = moment + step.Norm() * (point - start);
        // Adds triangles seen from start. The chord back to start spans none, so an open section
        // is closed without a step of its own. A square of side 1 gives an area of 1.
        area = area + Cross(point - start, step) / 2;
      }
    }
  }
  return {start + moment / length, area};
}

bool IsTwisted(const Panels& panels) {
  return std::any_of(panels.columns.begin(), panels.columns.end(), [](const Column& column) {
    return std::any_of(column.begin(), column.end(), [](const Panel& panel) { return IsTwisted(*panel); });
  });
}

TopoDS_Shape MakeShell(const Panels& panels, const Matching& matching, JournalRecorder& recorder) {
  SplineShell splineShell;
  const std::size_t height = panels.columns.front().size();
  for (std::size_t i = 0; i < panels.columns.size(); ++i) {
    const Strip& strip = matching.Strips()[i];
    for (const Panel& panel : panels.columns[i]) Explain(splineShell.Add(panel, panels.error), strip, recorder);
    // Patches are stored column after column. With a height of 2, column i starts at patch 2 * i
    // and its last panel is the one just added.
    recorder.Generated(strip.pieces.front().edge, splineShell.Patches()[i * height].firstV, kSweepStartEdge);
    recorder.Generated(strip.pieces.back().edge, splineShell.Patches().back().lastV, kSweepEndEdge);
  }
  const std::vector<SplineShell::Patch>& patches = splineShell.Patches();
  // Patch i + height stands beside patch i. An open loft has none beside its last column, while a
  // closed one wraps round: with 3 columns of 2, patch 5 is held against patch 1.
  for (std::size_t i = 0; i + (matching.IsClosed() ? 0 : height) < patches.size(); ++i) {
    if (!patches[i].lastU.IsSame(patches[(i + height) % patches.size()].firstU)) {
      throw ZOLNotSupportedError("skinning", "supports that lead the faces apart at a corner of a curve");
    }
  }
  return splineShell.Shell();
}

}  // namespace kernel::loft

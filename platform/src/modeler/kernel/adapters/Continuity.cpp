/*
 * Measures how well edges and faces join: kinks as angles in radians, gaps as distances. A joint
 * that is an edge compares the normals of its two faces, and a joint that is a vertex compares the
 * tangents of its two edges. SharedEdgesOf finds the edges on which the face measures can be
 * taken. These look at 17 evenly spaced places and return the largest value found, so a peak
 * between two places can be missed.
 */
#include "modeler/kernel/adapters/Continuity.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Curve2d.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepLProp_CLProps.hxx>
#include <BRepLProp_SLProps.hxx>
#include <Extrema_LocateExtPC.hxx>
#include <TopExp.hxx>

#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel {
namespace {

constexpr int kSpans = 16;

// The start is meant in the edge's own sense. A reversed edge starts at the last parameter of its
// curve, and its tangent is turned round to match.
gp_Dir TangentAtEnd(const TopoDS_Shape& edge, bool atStart) {
  const BRepAdaptor_Curve curve(TopoDS::Edge(edge));
  const bool isReversed = edge.Orientation() == TopAbs_REVERSED;
  BRepLProp_CLProps properties(curve, atStart != isReversed ? curve.FirstParameter() : curve.LastParameter(), 2,
                               Precision::Confusion());
  gp_Dir tangent;
  properties.Tangent(tangent);
  return isReversed ? tangent.Reversed() : tangent;
}

double ParameterAtSpan(const BRepAdaptor_Curve2d& curve, int i) {
  return curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * i / kSpans;
}

/// None where the surface has no normal, as at the tip of a cone.
std::vector<std::optional<gp_Dir>> NormalsAlong(const TopoDS_Edge& edge, const TopoDS_Face& face) {
  // The edge's curve in the face's parameters gives U and V directly, without projecting points on
  // the surface.
  const BRepAdaptor_Curve2d border(edge, face);
  const BRepAdaptor_Surface surface(face, /*R=*/false);
  std::vector<std::optional<gp_Dir>> normals(kSpans + 1);
  for (int i = 0; i <= kSpans; ++i) {
    const gp_Pnt2d uv = border.Value(ParameterAtSpan(border, i));
    BRepLProp_SLProps properties(surface, uv.X(), uv.Y(), 1, Precision::Confusion());
    // The entry stays empty rather than being dropped, so that index i means the same place for
    // both faces.
    if (!properties.IsNormalDefined()) continue;
    normals[i] = face.Orientation() == TopAbs_REVERSED ? properties.Normal().Reversed() : properties.Normal();
  }
  return normals;
}

}  // namespace

double KinkBetween(const TopoDS_Shape& arriving, const TopoDS_Shape& leaving) {
  return TangentAtEnd(arriving, /*atStart=*/false).Angle(TangentAtEnd(leaving, /*atStart=*/true));
}

double KinkAt(const TopoDS_Shape& joint, const TopoDS_Shape& a, const TopoDS_Shape& b) {
  if (joint.ShapeType() == TopAbs_EDGE)
    return SharedEdge{TopoDS::Edge(joint), {TopoDS::Face(a), TopoDS::Face(b)}}.Kink();
  const auto endsAtJoint = [&](const TopoDS_Shape& edge) {
    return TopExp::LastVertex(TopoDS::Edge(edge), /*CumOri=*/true).IsSame(joint);
  };
  // A closed edge meets itself: its end arrives where its start leaves.
  if (a.IsSame(b)) return KinkBetween(a, a);
  // The first edge is turned to arrive at the joint and the second to leave it, so a smooth
  // passage gives 0 however the two were oriented.
  return KinkBetween(endsAtJoint(a) ? a : a.Reversed(), endsAtJoint(b) ? b.Reversed() : b);
}

double SharedEdge::Gap() const {
  // Each curve is the edge as traced on that face's surface, so the distance between them is the
  // gap between the faces.
  const BRepAdaptor_Curve first(edge, faces[0]), second(edge, faces[1]);
  double gap = 0;
  for (int i = 0; i <= kSpans; ++i) {
    const double parameter = first.FirstParameter() + (first.LastParameter() - first.FirstParameter()) * i / kSpans;
    const gp_Pnt point = first.Value(parameter);
    double distance = point.Distance(second.Value(parameter));
    // The two borders need not run at the same speed.
    if (distance > Precision::Confusion()) {
      // A local search that starts from the same parameter. If it fails, the plain distance
      // stands, and min keeps a worse find from widening the gap.
      const Extrema_LocateExtPC nearest(point, second, parameter, Precision::PConfusion());
      if (nearest.IsDone()) distance = std::min(distance, std::sqrt(nearest.SquareDistance()));
    }
    gap = std::max(gap, distance);
  }
  return gap;
}

double SharedEdge::Kink() const {
  const auto first = NormalsAlong(edge, faces[0]), second = NormalsAlong(edge, faces[1]);
  double kink = 0;
  for (int i = 0; i <= kSpans; ++i) {
    // Places where either face lacks a normal are passed over; if that is so at all of them, the
    // kink is 0.
    if (first[i] && second[i]) kink = std::max(kink, first[i]->Angle(*second[i]));
  }
  return kink;
}

std::vector<SharedEdge> SharedEdgesOf(const TopoDS_Shape& shape) {
  ShapeMap<Shapes> facesAt;
  for (const TopoDS_Shape& face : SubShapes(shape, TopAbs_FACE)) {
    for (const TopoDS_Shape& edge : SubShapes(face, TopAbs_EDGE)) facesAt[edge].push_back(face);
  }
  std::vector<SharedEdge> edges;
  for (const TopoDS_Shape& edge : SubShapes(shape, TopAbs_EDGE)) {
    const Shapes& faces = facesAt[edge];
    // Border edges with one face, and edges where three or more meet, have no single pair to
    // compare and are left out.
    if (faces.size() == 2) edges.push_back({TopoDS::Edge(edge), {TopoDS::Face(faces[0]), TopoDS::Face(faces[1])}});
  }
  return edges;
}

}  // namespace kernel

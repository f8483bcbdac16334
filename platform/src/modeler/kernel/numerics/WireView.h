// A wire seen as one curve, with the length from its start as its parameter.
#pragma once

#include <vector>

#include "modeler/kernel/numerics/ArcLengthTable.h"
#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

/// Lengths are measured to about 1e-9. A length outside the wire wraps around a closed wire and is clamped to the ends
/// of an open one. The view holds the wire's edges and never changes them. Kernel exceptions may escape from it.
class WireView {
 public:
  /// One edge, and the lengths along the wire at which it starts and ends.
  struct Span {
    TopoDS_Edge edge;  ///< Oriented as the wire runs.
    double start = 0, end = 0;
  };

  /// The geometry of the wire at one length along it.
  struct Station {
    ZOLMathPoint point;
    ZOLMathDirection tangent;  ///< As the wire runs.
    /// Pointing towards the centre of curvature, with a length of 1 / radius; zero where the wire is straight.
    ZOLMathVector curvature;
  };

  /// The point of the wire that is nearest to a given point.
  struct Foot {
    double length = 0;
    double distance = 0;
    ZOLMathPoint point;
  };

  /// Which of the two edges at a vertex answers there.
  enum Side { kLeaving, kArriving };

  /// A view of oriented edges that follow each other. Raises when there is no edge.
  explicit WireView(const Shapes& edges);
  /// A view of a wire. Raises when it is branched.
  explicit WireView(const ZOLDomain& wire);
  /// A view of a body that is one wire; raises for any other body.
  explicit WireView(const ZOLBody& body);
  /// A view of each wire of a body.
  static std::vector<WireView> AllOf(const ZOLBody& body);

  double Length() const { return spans_.back().end; }
  /// Whether its ends meet within the resolution.
  bool IsClosed() const { return closed_; }
  const std::vector<Span>& Spans() const { return spans_; }
  std::size_t SpanIndexAt(double length, Side side = kLeaving) const;

  /// At a closed wire's own vertex, 0 is on the first edge and Length() on the last, whatever the side.
  Station At(double length, Side side = kLeaving) const;
  ZOLMathPoint PointAt(double length) const { return At(length).point; }
  ZOLMathDirection TangentAt(double length, Side side = kLeaving) const { return At(length, side).tangent; }
  /// The parameter on the curve of the span with that index.
  double ParameterAt(std::size_t index, double length) const;
  /// The reverse of ParameterAt.
  double LengthAt(std::size_t index, double parameter) const;

  /// The nearest point, or the first of several equally near.
  Foot Project(const ZOLMathPoint& point) const;

  /// The two sides of a vertex between edges.
  struct Joint {
    double length = 0;
    TopoDS_Vertex vertex;
    Station arriving, leaving;

    double Angle() const { return arriving.tangent.GetAngleTo(leaving.tangent); }
  };
  /// In the wire's order; that of a closed wire's own vertex comes last.
  std::vector<Joint> Joints() const;

  /// Both ends of every edge and, on curved edges, enough points between them to show the shape.
  std::vector<ZOLMathPoint> SamplePoints() const;

  /// An edge of a stretch, and the wire's edge that it is, or that it lies on.
  struct Piece {
    TopoDS_Edge edge, origin;
  };
  /// The oriented edges from one length to another, sharing their vertices. Whole edges, and vertices within the
  /// resolution of either length, are the wire's own. On a closed wire `to` may lie before `from` or beyond the end,
  /// and the stretch then passes the wire's closing vertex. Empty when the stretch is shorter than the resolution.
  std::vector<Piece> Cut(double from, double to) const;

  /// The same edges, run the other way.
  WireView Reversed() const;

 private:
  double Bounded(double length) const;
  /// The length of a vertex within the resolution of `length`, or else `length` itself.
  double Snapped(double length) const;
  Station StationOn(std::size_t index, double parameter) const;

  std::vector<Span> spans_;
  std::vector<ArcLengthTable> lengthTables_;
  bool closed_ = false;
};

/// The edges of a stretch alone.
Shapes EdgesOf(const std::vector<WireView::Piece>& pieces);

/// One wire of oriented edges that follow each other within `tolerance`. An edge is kept as it is where it already
/// shares its vertices with its neighbours; else the later edge is made anew on the earlier one's vertex, or both on a
/// wider vertex at the same point. The last edge is joined to the first when they meet. Each piece's origin is the edge
/// that was given. Raises at a wider gap.
std::vector<WireView::Piece> ChainInOrder(const Shapes& edges, double tolerance);

/// A body of one wire on oriented edges that share their vertices; none without edges.
ZOLBody_var MakeWireBody(const ZOLGeoFactory_var& factory, const Shapes& edges);

}  // namespace kernel

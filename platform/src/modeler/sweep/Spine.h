// The planes of a sweep's stations, and the frame that they have when nothing else turns it.
#pragma once

#include "modeler/Sweep.h"
#include "modeler/kernel/numerics/WireView.h"
#include "modeler/sweep/Guide.h"

namespace kernel::sweep {

/// A part of one edge of the spine, between two lengths along the whole.
struct Stretch {
  std::size_t edge = 0;
  double from = 0, to = 0;

  double Length() const { return to - from; }
  double At(double fraction) const { return std::lerp(from, to, fraction); }
};

class Spine {
 public:
  /// Takes the direction and the smoothing from the definition.
  Spine(const ZOLBody& wire, const ZOLSweepDefinition& definition);

  double Length() const { return view_.Length(); }
  bool IsClosed() const { return view_.IsClosed(); }
  /// One for each edge.
  const std::vector<Stretch>& Edges() const { return edges_; }
  std::size_t EdgeAt(double length) const { return view_.SpanIndexAt(length); }

  /// Whether the planes turn at once where the edge ends.
  bool HasCornerAfter(std::size_t edge) const { return bends_[edge].endsInCorner; }
  bool HasParallelPlanes(std::size_t edge) const;

  CurvePoint PointAt(std::size_t edge, double length) const;
  /// Its first direction turns as little as it can, and comes back to itself on a closed spine.
  ZOLMathPlane PlaneAt(std::size_t edge, double length) const;
  ZOLMathDirection MeanNormal() const;

  /// The length at the nearest station whose plane holds the point.
  std::optional<double> LengthThrough(const ZOLMathPoint& point) const;

 private:
  struct Node {
    ZOLMathPoint origin;
    ZOLMathDirection normal, across{};
  };
  /// What is known of an edge beforehand.
  struct Bend {
    ZOLMathVector atStart, atEnd;  ///< Added to the normals, to meet those of the neighbours halfway.
    bool isStraight = false, endsInCorner = false;
    std::vector<Node> nodes;  ///< Evenly spaced, with both ends.
  };

  Node NodeAt(std::size_t edge, double length) const;
  static Node Carried(const Node& from, Node to);
  void SpreadKinks(double greatestAngle);
  void CarryFrame();

  WireView view_;
  std::optional<ZOLMathDirection> direction_;
  std::vector<Stretch> edges_;
  std::vector<Bend> bends_;
  double closingTurn_ = 0;
};

}  // namespace kernel::sweep

// Which points of several curves correspond.
#pragma once

#include "modeler/MultiSectionsSweep.h"
#include "modeler/kernel/numerics/WireView.h"

namespace kernel::loft {

/// A part of one edge of a section.
struct Piece {
  const WireView* wire;
  TopoDS_Edge edge;
  double from, to;  ///< Lengths along the wire.

  WireView::Station At(double fraction) const;
};

/// Pieces that correspond, one on each section.
struct Strip {
  std::vector<Piece> pieces;
  double from = 0, to = 0;  ///< Ratios along the first section.
};

/// Places that must correspond: a length along each section.
using Tie = std::vector<double>;

/// Cuts the sections into strips: at the ties, and at every vertex of any of them.
class Matching {
 public:
  struct Rules {
    std::vector<Tie> ties{};
    bool startsAtFirstTie = false;  ///< Closed sections do, in place of their closure vertices.
    ZOLSectionCoupling coupling = ZOLSectionCoupling::kRatio;
    double cornerAngle = ZOLTolerance::kAngularResolution;
  };
  /// A vertex that the coupling mode would have tied, had the other sections as many.
  struct Unmatched {
    TopoDS_Vertex vertex;
    std::size_t section;
  };

  /// Raises when open and closed sections are mixed, and when ties cross.
  Matching(std::vector<WireView> sections, const Rules& rules);
  Matching(const Matching&) = delete;
  Matching& operator=(const Matching&) = delete;

  const std::vector<WireView>& Sections() const { return sections_; }
  bool IsClosed() const { return sections_.front().IsClosed(); }
  const std::vector<Strip>& Strips() const { return strips_; }
  const std::vector<Unmatched>& UnmatchedVertices() const { return unmatched_; }

  /// The strip that starts at a tie; the number of strips for the end of open sections.
  std::size_t BorderOf(const Tie& tie) const;
  /// Between corresponding points of two sections.
  double MeanDistance(std::size_t first, std::size_t second) const;

 private:
  struct Corner {
    double position;
    WireView::Joint joint;
  };

  /// The length from where the section starts, which is that of a vertex if one is near.
  double PositionOf(std::size_t section, double length) const;
  std::vector<Corner> CornersBetween(std::size_t section, const Tie& from, const Tie& to) const;
  std::vector<Tie> InOrder(const std::vector<Tie>& ties) const;
  std::vector<Tie> CoupledBetween(const Tie& from, const Tie& to, const Rules& rules);
  std::vector<Tie> VerticesBetween(const Tie& from, const Tie& to) const;
  Strip StripBetween(const Tie& from, const Tie& to) const;

  std::vector<WireView> sections_;
  Tie origins_;
  std::vector<Strip> strips_;
  std::vector<Unmatched> unmatched_;
};

/// The operator's input error for curves that fix no surface.
ZOLTopOpInError NoSurface(std::string_view reason);

/// Raises unless the body is one wire.
WireView ViewOfCurve(const ZOLBody_var& curve, ZOLOrientation orientation = kPositive);

/// A tie for each polyline with one vertex on each section.
std::vector<Tie> TiesOfCouplings(const ZOLListPtrZOLBody& couplings, const std::vector<WireView>& sections);

}  // namespace kernel::loft

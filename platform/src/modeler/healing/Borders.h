// The borders of a shell's faces, and where each is to go.
#pragma once

#include <Geom2d_Curve.hxx>

#include "modeler/Healing.h"
#include "modeler/healing/Bend.h"
#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel::healing {

/// One use of an edge by a face, as it is before any change. A share runs from 0 to 1 along the edge's own curve.
struct Border {
  TopoDS_Face face;  ///< Oriented as in the shell.
  TopoDS_Edge edge;  ///< Oriented as in the forward face.
  Handle(Geom_Surface) surface;
  Handle(Geom2d_Curve) curve;
  double first = 0, last = 0;
  bool isFrozen = false;

  gp_Pnt2d ParametersAt(double share) const { return curve->Value(std::lerp(first, last, share)); }
  gp_Pnt PointOn(const Geom_Surface& other, double share) const {
    return other.Value(ParametersAt(share).X(), ParametersAt(share).Y());
  }
  gp_Pnt PointAt(double share) const { return PointOn(*surface, share); }
};

/// The borders of a face, each use of a seam and the edges without length included.
std::vector<Border> BordersOf(const TopoDS_Shape& face);

/// Decides what the healing of a body is to reach.
class Targets {
 public:
  Targets(const ZOLBody& body, const ZOLIQBLHealing::Rules& rules);

  /// None for a face that need not change, or may not.
  std::vector<Pin> PinsOf(const TopoDS_Shape& face) const;

 private:
  /// What is to happen along one edge.
  struct Joint {
    std::vector<Border> borders;
    bool closes = false;     ///< Its two borders come together.
    bool flattens = false;   ///< Its kink goes.
    bool isTangent = false;  ///< It has no kink, or is to have none, which a face that is bent must heed.
  };

  void Decide(const ZOLBody& body, const ZOLIQBLHealing::Rules& rules);
  void GatherCorners(const ZOLBody& body);
  gp_Pnt TargetOf(const Border& border, double share) const;
  std::optional<gp_Dir> NormalOf(const Border& border, double share) const;

  ShapeMap<Joint> joints_;    ///< By edge.
  ShapeMap<gp_Pnt> corners_;  ///< By vertex of an edge that closes or flattens, where its faces are to meet.
  ShapeMap<bool> isFrozen_;   ///< By face.
};

}  // namespace kernel::healing

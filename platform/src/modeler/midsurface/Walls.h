// Measuring the walls of a volume, and offsetting faces into them.
#pragma once

#include <IntCurvesFace_ShapeIntersector.hxx>

#include "modeler/MidSurface.h"
#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel::midsurface {

inline constexpr std::string_view kOperation = "mid-surface";

/// A ray from a face through the material.
struct Sounding {
  TopoDS_Shape opposite;
  double gap;
};

/// What lies behind a face.
struct Wall {
  TopoDS_Shape face;                ///< Oriented outwards.
  std::vector<Sounding> soundings;  ///< The shortest first. There is at least one.

  double Typical() const { return soundings[soundings.size() / 2].gap; }
  /// Without the soundings that differ from the typical one by more than that, such as those along a neighbouring wall.
  /// None when that is most of them.
  std::optional<Wall> Even(double variation) const;
};

class Sounder {
 public:
  /// Raises for a body that is no volume.
  explicit Sounder(const ZOLBody_var& body);

  /// Oriented outwards.
  const Shapes& Faces() const { return faces_; }
  /// Raises for a face that is not the body's.
  Wall Behind(const TopoDS_Shape& face);

 private:
  Shapes faces_;
  IntCurvesFace_ShapeIntersector intersector_;
};

/// The attributes of a face that a mid-surface made, kept with the face.
struct MidSurfaceOfFace {
  std::optional<ZOLMidSurfaceAttr> attributes;
};

struct Sinking {
  Wall wall;
  double depth;
};

/// Each face at its depth, neighbours extended or trimmed to each other, with the attributes of their walls.
ZOLBody_var Sink(const std::vector<Sinking>& sinkings, const ZOLBody_var& body, const ZOLNTXJournalList_var& journal);

/// The faces that are connected by edges.
std::vector<Shapes> ConnectedGroups(const Shapes& faces);

}  // namespace kernel::midsurface

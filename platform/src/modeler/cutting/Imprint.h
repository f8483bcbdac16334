// The first step of every cut: operands get cells of their own where they meet.
#pragma once

#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel::cutting {

/// Cells that hang together without crossing a cut.
struct Piece {
  Shapes cells{};
  std::optional<ZOLOrientation> side{};
};
using Pieces = std::vector<Piece>;

enum class Outcome {
  kMissed,
  kTouched,  ///< Only at ends or borders.
  kEntered,  ///< Inside, yet each domain is still one piece.
  kSeparated,
};

/// What the cuts did, and the pieces that they left: none when they missed. Judging the outcome takes the pieces, so a
/// cut that goes on to keep some finds them here, once.
struct Division {
  Outcome outcome;
  Pieces pieces;
};

/// An operand whose cells are divided where others meet it.
struct Imprint {
  std::vector<Shapes> domains{};       ///< Their cells, oriented as they were; those of a wire in order.
  ShapeSet cuts{};                     ///< The bounding cells that lie on another operand.
  std::optional<ShapeSet> cutCells{};  ///< The cells that the cuts bound, when the cuts were found cell by cell.
  ShapeSet openings{};                 ///< Further bounding cells that part pieces, but say nothing about sides.
  /// Faces with holes that no other operand came near, which the fuse was not handed: each with the face that stood
  /// for it, without them. What looks only near the cuts needs no more.
  ShapeMap<TopoDS_Shape> withoutFarHoles{};
  /// Its division, when the imprinting had to find it; DivisionOf then answers it again rather than search anew.
  /// Whatever changes the cuts or the openings afterwards clears it.
  std::optional<Division> division{};

  bool Parts(const TopoDS_Shape& bounding) const { return cuts.contains(bounding) || openings.contains(bounding); }
};

struct ImprintSetting {
  JournalRecorder& recorder;
  double tolerance = ZOLTolerance::kResolution;
  bool prolongs = false;  ///< Cuts that end inside a shell and leave it in one piece go on to the border of their face.
  bool prefersCorners = false;  ///< Where a wire ends tangent on another, only meetings at their ends count.
};

/// Wires, by points, wires or shells.
Imprint ImprintOnWire(const ZOLBody_var& wire, const ZOLBody_var& cutter, const ImprintSetting& setting);
/// Wires by each other; they then share a vertex wherever they meet.
std::vector<Imprint> ImprintWires(const ZOLListPtrZOLBody& wires, const ImprintSetting& setting);
/// Makes the closure vertex of each closed domain an opening.
void OpenAtClosureVertices(Imprint& wire);

/// Shells or volumes, by each other and by the cutters; they then share their cuts. A wire among them is divided
/// too, but has no cuts of its own.
std::vector<Imprint> ImprintBodies(const ZOLListPtrZOLBody& bodies, const Shapes& cutters,
                                   const ImprintSetting& setting);
/// The shape with which `cutter` cuts `element`: an infinite one is brought down to size.
TopoDS_Shape CutterShape(const ZOLBody& cutter, const ZOLBody& element, JournalRecorder& recorder);

}  // namespace kernel::cutting

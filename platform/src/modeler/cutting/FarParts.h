// What of a shell no other operand of a fuse comes near.
#pragma once

#include <optional>

#include <IntTools_Context.hxx>

#include "modeler/cutting/HoleStandIn.h"
#include "modeler/kernel/containers/ShapeMaps.h"
#include "modeler/kernel/topology/Shapes.h"

namespace kernel::cutting {

/// The faces of a shell whose boxes meet no other operand's box, and the holes of its other faces whose boxes meet
/// none: nothing can cut them. A fuse handed the rest divides only what may be divided, and the far parts are then put
/// back into what it made, as they were. A shell of many faces, or a face of many holes, is so not divided again, nor
/// its holes classified again, at every cut. Where a lone other operand comes near a long hole at one run of its edges
/// only, the face stands in Near() with that hole's stand-in in its place, and the far run is spliced back.
class FarParts {
 public:
  FarParts() = default;
  /// `others` are the boxes of the other operands. Boxes within `margin` of them count as meeting them. The faces'
  /// boxes are kept with their cells of `factory`, if it is given.
  FarParts(const TopoDS_Shape& shell, const std::vector<Bnd_Box>& others, double margin,
           const ZOLGeoFactory* factory = nullptr);

  bool IsEmpty() const { return parts_.empty(); }
  /// The shell without them: a compound of its near faces, each without its far holes.
  const TopoDS_Shape& Near() const { return near_; }
  /// The face that stands in Near() for `face`, without its far holes or with a hole's stand-in; null when it has
  /// neither.
  const TopoDS_Shape* Reduced(const TopoDS_Shape& face) const;
  /// The faces that have a Reduced() face, each once, in the order of the shell's faces and as it shows them: those
  /// that what the fuse made must be looked at for, without a walk over all the others.
  const Shapes& ReducedFaces() const { return reducedFaces_; }
  /// The faces that the fuse made of Reduced(face), with the far run of a stand-in spliced back into the one that has
  /// its closing edges, and the far holes of `face` put back, each into the one that holds it, in their order and with
  /// their orientations. None when a hole lies in no piece or cannot be told to lie in one, or when the closing edges
  /// did not come through the fuse as they were handed.
  std::optional<Shapes> PutBack(const TopoDS_Shape& face, const Shapes& pieces,
                                const Handle(IntTools_Context) & context) const;
  /// Whether a vertex or an edge of the far parts is among `changed`, whose box is `box`: the far parts would then no
  /// longer fit what the fuse made.
  bool Shares(const ShapeSet& changed, const Bnd_Box& box) const;

 private:
  struct Part {
    TopoDS_Shape shape;  ///< A face, a hole as its face shows it, or the far run of a stand-in.
    Bnd_Box box;
  };
  struct Reduction {
    TopoDS_Shape near;
    std::vector<std::size_t> holes{};  ///< In parts_.
    std::optional<HoleStandIn> standIn{};
  };

  TopoDS_Shape near_;
  std::vector<Part> parts_;
  ShapeMap<Reduction> reductions_;
  Shapes reducedFaces_;
};

}  // namespace kernel::cutting

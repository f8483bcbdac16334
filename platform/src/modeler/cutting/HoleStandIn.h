// A few edges in place of a long hole, of which a cut comes near only one run.
#pragma once

#include <functional>
#include <optional>

#include "modeler/kernel/containers/ShapeMaps.h"
#include "modeler/kernel/topology/Shapes.h"

namespace kernel::cutting {

/// A hole of a plane face, of many edges, of which what cuts the face comes near one run of edges only: the run closed
/// by a few straight edges that go round all that comes near, outside it. Wherever anything cuts, the face with this
/// wire and the face with the hole are alike, so a fuse handed the one divides it as it would the other; the far run
/// then takes the place of the closing edges in what it made. A face into whose hole a chain of touching holes has
/// merged is so not divided again along all of that border at every cut.
///
/// It is made only where it holds: a cut near a single box, through which the run passes, so that the two faces agree
/// there on every side of it; a run that starts and ends outside the box and meets neither itself nor the far run but
/// at its ends; closing edges that keep out of the box. Whether the face is still valid with the stand-in is for the
/// caller to judge.
class HoleStandIn {
 public:
  /// A shorter hole costs the fuse little, and is handed to it whole.
  static constexpr std::size_t kLeastEdges = 33;

  /// `hole` is a wire of `face` as the face shows it; `reach` the box within which something may cut the face. Tries
  /// each way round the box in turn and answers the first whose wire `fits` accepts; none when the hole has no
  /// stand-in. The boxes of the hole's edges are kept with their cells of `factory`, if it is not null.
  static std::optional<HoleStandIn> Make(const TopoDS_Face& face, const TopoDS_Shape& hole, const Bnd_Box& reach,
                                         const ZOLGeoFactory* factory,
                                         const std::function<bool(const TopoDS_Wire&)>& fits);

  /// Its edges run as the face shows them, listed in the hole's order with the closing edges in the far run's place.
  const TopoDS_Wire& Wire() const { return wire_; }
  /// The far run's edges, as a compound, and their box: for the checks of what the fuse may have changed there.
  const TopoDS_Shape& FarRun() const { return farRun_; }
  const Bnd_Box& FarBox() const { return farBox_; }

  /// Whether the face has the closing edges.
  bool IsIn(const TopoDS_Shape& face) const;
  /// A piece that the fuse made of the face with this wire, with the far run in place of the closing edges. None when
  /// the closing edges do not run in one wire of it as they were handed.
  std::optional<TopoDS_Shape> SplicedInto(const TopoDS_Shape& piece) const;

 private:
  TopoDS_Wire wire_;
  Shapes closing_;  ///< In their order from the run's end to its start, as the face shows them.
  Shapes far_;      ///< The same.
  TopoDS_Shape farRun_;
  Bnd_Box farBox_;
};

}  // namespace kernel::cutting

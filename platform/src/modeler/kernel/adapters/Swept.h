// Sweeping profiles with the kernel, and cutting a sweep that is too long back to the limits at which it must stop.
#pragma once

#include <optional>

#include <TopExp.hxx>
#include <TopLoc_Location.hxx>

#include "modeler/ProfileSweep.h"
#include "modeler/kernel/containers/Memo.h"
#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel {

struct Swept {
  TopoDS_Shape shape;
  TopoDS_Shape startCap, endCap;  ///< The profile at either end, when they were asked for.
};

/// Whether a sweep answers its caps. Only a sweep that is cut back to its limits needs them, and they cost the kernel a
/// walk over the whole sweep.
enum class Caps : bool { kLeftOut, kKept };

/// The faces, then the edges, then the vertices of the profile, each once, in the order first met.
Shapes CellsToSweep(const TopoDS_Shape& profile);

/// What sweeping a body as a profile finds out about it, kept with the body while its shape stays the same, since a
/// feature's profile is swept again at every rebuild.
struct ProfileAnswers {
  TopoDS_Shape shape;                    ///< The body's shape when these answers were found.
  std::optional<Shapes> cellsToSweep{};  ///< The shape's CellsToSweep.
  Memo<bool> crossesItself{};            ///< The answer of CheckWireSelfIntersection.
};
ProfileAnswers& AnswersOf(const ZOLBody& profile);
/// The CellsToSweep of the body's shape, kept with the body.
const Shapes& CellsToSweep(const ZOLBody& profile);

/// Sweeps the profile, moved by `toLow` to the lower of the two ends, which is the start when `ascends`. `sweep`
/// answers the kernel's algorithm for the moved profile, and that algorithm must copy what it sweeps, because the
/// kernel writes on it. The move is applied as a location, so the profile's geometry is shared rather than copied a
/// second time. `cells` are the profile's CellsToSweep.
template <class Sweep>
Swept SweepCopy(const TopoDS_Shape& profile, const Shapes& cells, const gp_Trsf& toLow, bool ascends, Caps caps,
                JournalRecorder& recorder, const Sweep& sweep) {
  const TopLoc_Location move = toLow.Form() == gp_Identity ? TopLoc_Location() : TopLoc_Location(toLow);
  auto algorithm = sweep(profile.Moved(move));

  for (const TopoDS_Shape& cell : cells) {
    const TopoDS_Shape copy = cell.Moved(move);
    for (const TopoDS_Shape& side : algorithm.Generated(copy)) recorder.Generated(cell, side);
    recorder.Generated(cell, algorithm.FirstShape(copy), ascends ? kStartCapInfo : kEndCapInfo);
    recorder.Generated(cell, algorithm.LastShape(copy), ascends ? kEndCapInfo : kStartCapInfo);
  }
  Swept swept{algorithm.Shape(), {}, {}};
  if (caps == Caps::kKept) {
    swept.startCap = algorithm.FirstShape();
    swept.endCap = algorithm.LastShape();
    if (!ascends) std::swap(swept.startCap, swept.endCap);
  }
  return swept;
}

/// The stop of a limit: a copy of the limit's faces, moved by `shift`, and made wide enough to cut the sweep where the
/// limit is infinite. Null when there is no limit.
TopoDS_Shape MakeStop(const ZOLBody_var& limit, const gp_Vec& shift, const Swept& swept, ZOLCapInfo cap,
                      JournalRecorder& recorder);

/// The stops at the two ends. A null stop means that the sweep ends at its cap on that side.
struct Stops {
  TopoDS_Shape start, end;
};

/// The part of the sweep from its cap to the stop or, between two stops, the part nearest to the profile. None unless
/// the stops cut right through the sweep.
std::optional<TopoDS_Shape> CutAtStops(const Swept& swept, const Stops& stops, const TopoDS_Shape& profile,
                                       JournalRecorder& recorder);

ZOLTopOpInError LimitNotReached();
/// The same error for the limits given. Where only one limit is given, the error is located on it.
ZOLTopOpInError LimitNotReached(const ZOLBody_var& start, const ZOLBody_var& end);

}  // namespace kernel

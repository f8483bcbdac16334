// Profiles that the kernel has swept, and cutting an over-long sweep back to the surfaces at which it is to stop.
#pragma once

#include <optional>

#include <TopExp.hxx>
#include <TopLoc_Location.hxx>

#include "modeler/ProfileSweep.h"
#include "modeler/kernel/topology/CellData.h"
#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel {

struct Swept {
  TopoDS_Shape shape;
  TopoDS_Shape startCap, endCap;  ///< The profile at either end, when they are asked for.
};

/// Whether a sweep answers its caps: only a sweep that is cut back to its limits needs them, and they cost the kernel
/// a walk over the whole sweep.
enum class Caps : bool { kLeftOut, kKept };

/// The faces, then the edges, then the vertices of the profile, each once and as first met.
Shapes CellsToSweep(const TopoDS_Shape& profile);

/// What a sweep of a body as its profile finds, kept with the body for its shape as it is now: the profile of a
/// feature is swept again at each of its rebuilds.
struct ProfileAnswers {
  TopoDS_Shape shape;                    ///< The body's shape that it was found in.
  std::optional<Shapes> cellsToSweep{};  ///< Its CellsToSweep.
  Memo<bool> crossesItself{};            ///< The answer of CheckWireSelfIntersection.
};
ProfileAnswers& AnswersOf(const ZOLBody& profile);
/// The CellsToSweep of the body's shape, found once.
const Shapes& CellsToSweep(const ZOLBody& profile);

/// Sweeps the profile, moved by `toLow` to the lower of the two ends, which is the start when `ascends`. `sweep`
/// answers the kernel's algorithm for the moved profile, which is to copy what it sweeps: the kernel writes on it. The
/// move is a location, so the profile's geometry is shared, not copied twice. `cells` are the profile's CellsToSweep.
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

/// A copy of a limit's faces, moved by `shift` and wide enough to cut the sweep if they are infinite. Null for no
/// limit.
TopoDS_Shape MakeStop(const ZOLBody_var& limit, const gp_Vec& shift, const Swept& swept, ZOLCapInfo cap,
                      JournalRecorder& recorder);

/// A side without a stop ends at its cap.
struct Stops {
  TopoDS_Shape start, end;
};

/// The part of the sweep from its one cap to the stop; between two stops, the part nearest to the profile. None unless
/// the stops cut right through.
std::optional<TopoDS_Shape> CutAtStops(const Swept& swept, const Stops& stops, const TopoDS_Shape& profile,
                                       JournalRecorder& recorder);

ZOLTopOpInError LimitNotReached();
/// The same about the limits given: it is located on the limit where there is only one, and so about it.
ZOLTopOpInError LimitNotReached(const ZOLBody_var& start, const ZOLBody_var& end);

}  // namespace kernel

/*
 * Trims the wires of a cyclic list so that a wire runs from its contact with the wire before it to
 * its contact with the wire after it. Compute starts from the unchanged list, finds the contact
 * lengths, picks the shortest stretch between them and replaces the entry with the cut body.
 * Neighbours are read from the given list, not from the results, so earlier cuts do not influence
 * later ones.
 */
#include <array>
#include <map>

#include <BRepExtrema_DistShapeShape.hxx>

#include "modeler/Fill.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/Tracing.h"
#include "modeler/kernel/numerics/WireView.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

constexpr double kResolution = ZOLTolerance::kResolution;
constexpr double kReach = 101 * kResolution;

/// The lengths along the wire at which it is nearest to its neighbour, or ends near it.
std::vector<double> ContactsOf(const ZOLBody& wire, const WireView& view, const ZOLBody& neighbour) {
  const BRepExtrema_DistShapeShape search(ShapeOf(wire), ShapeOf(neighbour), Extrema_ExtFlag_MIN);
  if (!search.IsDone()) throw Failure("relimitation", "no nearest points were found");
  std::vector<double> contacts;
  if (search.Value() >= kReach) return contacts;
  const auto add = [&](double length) {
    // Lengths closer than twice the reach count as one contact. The nearest points go in first, so
    // an end near one of them adds nothing.
    const auto isSame = [&](double known) { return std::abs(known - length) < 2 * kReach; };
    if (std::ranges::none_of(contacts, isSame)) contacts.push_back(length);
  };
  for (int i = 1; i <= search.NbSolution(); ++i) add(view.Project(ToMath(search.PointOnShape1(i))).length);
  // The search reports places at the least distance alone. If the wire crosses its neighbour at
  // distance 0 and an end stops 50 resolutions short of it, that end is found here.
  for (const double end : {0.0, view.Length()}) {
    if (Distance(ShapeOf(neighbour), ToPnt(view.PointAt(end))) < kReach) add(end);
  }
  return contacts;
}

/// The shortest stretch from one neighbour to the other. On a closed wire it may end beyond the wire's length.
std::optional<Range> StretchBetween(const WireView& wire, const std::vector<double>& these,
                                    const std::vector<double>& those) {
  std::optional<Range> shortest;
  const auto consider = [&](double first, double last) {
    if (!shortest || last - first < shortest->last - shortest->first - kResolution) shortest = Range{first, last};
  };
  for (const double one : these) {
    for (const double other : those) {
      const auto [low, high] = std::minmax(one, other);
      if (high - low <= kResolution) continue;
      consider(low, high);
      // On a closed wire the way through its start counts too. With length 10 and contacts at 2
      // and 9, the candidates are 2 to 9 and 9 to 12, and the second wins with 3 against 7.
      if (wire.IsClosed() && low + wire.Length() - high > kResolution) consider(high, low + wire.Length());
    }
  }
  return shortest;
}

}  // namespace

ZOLBody_var ZOLStRelimitWiresOperator::Compute() {
  relimited_ = wires_;
  const int count = wires_.Size();
  // A wire given again between the same neighbours is cut the same way, into the same body.
  std::map<std::array<const ZOLBody*, 3>, ZOLBody_var> cut;
  for (int i = 1; i <= count; ++i) {
    const ZOLBody_var& wire = wires_[i];
    if (wire->GetNbDomains() != 1) continue;
    // Positions start at 1 and wrap: of 4 wires, the first has the fourth before it and the fourth
    // has the first after it.
    const ZOLBody_var &before = wires_[i == 1 ? count : i - 1], &after = wires_[i % count + 1];
    // The entry starts as the wire itself, so a wire that is left uncut below is remembered as
    // such.
    const auto [known, isNew] = cut.try_emplace({wire.get(), before.get(), after.get()}, wire);
    if (!isNew) {
      relimited_[i] = known->second;
      continue;
    }
    const WireView view(*wire);
    // A wire given again beside itself does not end at itself.
    const auto contactsWith = [&](const ZOLBody_var& neighbour) {
      return ShapeOf(*neighbour).IsSame(ShapeOf(*wire)) ? std::vector<double>() : ContactsOf(*wire, view, *neighbour);
    };
    const auto stretch = StretchBetween(view, contactsWith(before), contactsWith(after));
    if (!stretch || (stretch->first <= kResolution && stretch->last >= view.Length() - kResolution)) continue;

    JournalRecorder recorder(Journal(), {.changed = {wire}});
    const std::vector<WireView::Piece> pieces = view.Cut(stretch->first, stretch->last);
    for (const WireView::Piece& piece : pieces) recorder.Modified(piece.origin, piece.edge);
    if (!pieces.empty()) relimited_[i] = known->second = recorder.Finish(MakeWireBody(Factory(), EdgesOf(pieces)));
  }
  return nullptr;
}

ZOLVar<ZOLStRelimitWiresOperator> ZOLQBLCreateRelimitWires(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLListPtrZOLBody& wires) {
  if (wires.Contains(nullptr)) return nullptr;
  return ZOLCreateOperator<ZOLStRelimitWiresOperator>({"RelimitWires", factory, data}, wires);
}

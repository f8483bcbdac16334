/*
 * Prepares sweeps and cuts them off at limits. CellsToSweep lists the cells of a profile, and the
 * list is kept with the body for as long as its shape stays the same. For a sweep up to a limit,
 * MakeStop turns the limit into a stop sized to the sweep, CutAtStops splits the swept shape with
 * the stops, and PieceChooser picks the pieces to keep. A cell without such a piece gives an empty
 * answer, while a failed split raises a Failure.
 */
#include "modeler/kernel/adapters/Swept.h"

#include <array>
#include <variant>

#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>

#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/adapters/Refusal.h"
#include "modeler/kernel/containers/ShapeMaps.h"
#include "modeler/kernel/topology/CellData.h"

namespace kernel {
namespace {

/// The type of the cells that are swept, and of the cells that they become.
std::pair<TopAbs_ShapeEnum, TopAbs_ShapeEnum> CellTypesOf(const TopoDS_Shape& profile) {
  // The highest dimension present decides, so a profile with a face and a loose edge counts as
  // faces.
  if (TopExp_Explorer(profile, TopAbs_FACE).More()) return {TopAbs_FACE, TopAbs_SOLID};
  if (TopExp_Explorer(profile, TopAbs_EDGE).More()) return {TopAbs_EDGE, TopAbs_FACE};
  return {TopAbs_VERTEX, TopAbs_EDGE};
}

/// Picks, among the pieces of one swept cell, those that reach from one end to the other.
class PieceChooser {
 public:
  PieceChooser(const Swept& swept, const Stops& stops, const TopoDS_Shape& profile)
      : swept_(swept), stops_(stops), profile_(profile), borderType_(CellTypesOf(profile).first) {}

  // Where a stop is missing, the sweep is kept from the cap on that side.
  Shapes Choose(Shapes pieces) const {
    if (stops_.start.IsNull()) return FromCap(std::move(pieces), swept_.startCap, swept_.endCap);
    if (stops_.end.IsNull()) return FromCap(std::move(pieces), swept_.endCap, swept_.startCap);
    return BetweenStops(std::move(pieces));
  }

 private:
  bool EndsOn(const TopoDS_Shape& piece, const TopoDS_Shape& end) const {
    return std::ranges::any_of(SubShapes(piece, borderType_), [&](const TopoDS_Shape& border) {
      return Distance(end, SamplePoint(border)) <= ZOLTolerance::kResolution;
    });
  }

  Shapes FromCap(Shapes pieces, const TopoDS_Shape& near, const TopoDS_Shape& far) const {
    // Pieces beyond the stop may touch the far cap, so they are dropped before the test. If one
    // that is left still reaches it, the stop does not close off the sweep, as when it covers only
    // half the profile, and the empty answer refuses the whole cell.
    std::erase_if(pieces, [&](const TopoDS_Shape& piece) { return !EndsOn(piece, near); });
    const bool leaks = std::ranges::any_of(pieces, [&](const TopoDS_Shape& piece) { return EndsOn(piece, far); });
    return leaks ? Shapes() : pieces;
  }

  Shapes BetweenStops(Shapes pieces) const {
    std::erase_if(pieces, [&](const TopoDS_Shape& piece) {
      return EndsOn(piece, swept_.startCap) || EndsOn(piece, swept_.endCap) || !EndsOn(piece, stops_.start) ||
             !EndsOn(piece, stops_.end);
    });
    // A curved stop may cross the sweep more than once and leave several pieces between the stops.
    // The one nearest to the profile is taken, and distances are measured only when there is such
    // a choice.
    if (pieces.size() < 2) return pieces;
    return {*std::ranges::min_element(pieces, {}, [&](const TopoDS_Shape& piece) {
      return BRepExtrema_DistShapeShape(piece, profile_, Extrema_ExtFlag_MIN).Value();
    })};
  }

  const Swept& swept_;
  const Stops& stops_;
  const TopoDS_Shape& profile_;
  // Also the type of a piece's ends: faces bound a solid, edges a face, vertices an edge.
  TopAbs_ShapeEnum borderType_;
};

/// Shapes, each once, in the order first met.
class FirstOfEach {
 public:
  void Add(const TopoDS_Shape& shape) {
    if (seen_.Insert(shape).second) shapes_.push_back(shape);
  }
  const Shapes& Kept() const { return shapes_; }

 private:
  Shapes shapes_;
  SmallSet<TopoDS_Shape, ShapeKeys> seen_;
};

void Collect(const TopoDS_Shape& shape, std::array<FirstOfEach, 3>& byType) {
  switch (shape.ShapeType()) {
    case TopAbs_FACE:
      byType[0].Add(shape);
      break;
    case TopAbs_EDGE:
      byType[1].Add(shape);
      break;
    case TopAbs_VERTEX:
      byType[2].Add(shape);
      return;
    default:
      break;
  }
  for (TopoDS_Iterator part(shape); part.More(); part.Next()) Collect(part.Value(), byType);
}

}  // namespace

Shapes CellsToSweep(const TopoDS_Shape& profile) {
  std::array<FirstOfEach, 3> byType;
  Collect(profile, byType);
  Shapes cells;
  // Faces come first, then edges, then vertices: a square face gives 1 + 4 + 4 = 9 cells.
  for (const FirstOfEach& type : byType) cells.insert(cells.end(), type.Kept().begin(), type.Kept().end());
  return cells;
}

ProfileAnswers& AnswersOf(const ZOLBody& profile) {
  ProfileAnswers& answers = profile.GetKernel().slots.Get<ProfileAnswers>();
  const TopoDS_Shape& shape = ShapeOf(profile);
  // CommitDomains makes the body's shape anew but keeps the rest of its kernel data, this slot included, so the
  // answers must be checked against the shape.
  if (!answers.shape.IsEqual(shape)) answers = {shape};
  return answers;
}

// The reference leads into the body's slot, so it holds only until AnswersOf finds a new shape
// there.
const Shapes& CellsToSweep(const ZOLBody& profile) {
  ProfileAnswers& answers = AnswersOf(profile);
  if (!answers.cellsToSweep) answers.cellsToSweep = CellsToSweep(answers.shape);
  return *answers.cellsToSweep;
}

TopoDS_Shape MakeStop(const ZOLBody_var& limit, const gp_Vec& shift, const Swept& swept, ZOLCapInfo cap,
                      JournalRecorder& recorder) {
  if (!limit) return {};
  gp_Trsf move;
  move.SetTranslation(shift);
  // The limit is sized where it stands and moved afterwards, so the box is moved back first: with
  // a shift of 10 along z, a sweep from 0 to 30 asks for -10 to 20.
  const TopoDS_Shape sized = SizedTo(*limit, BoxOf(swept.shape).Transformed(move.Inverted()));
  const TopoDS_Shape stop = BRepBuilderAPI_Transform(sized, move, /*Copy=*/true);
  const Shapes origins = SubShapes(ShapeOf(*limit), TopAbs_FACE), faces = SubShapes(stop, TopAbs_FACE);
  // Origins are paired by position, so this relies on the stop having the limit's faces in the
  // same number and order.
  for (std::size_t i = 0; i < faces.size(); ++i) recorder.Generated(origins[i], faces[i], cap);
  return stop;
}

std::optional<TopoDS_Shape> CutAtStops(const Swept& swept, const Stops& stops, const TopoDS_Shape& profile,
                                       JournalRecorder& recorder) {
  TopTools_ListOfShape arguments, tools;
  arguments.Append(swept.shape);
  for (const TopoDS_Shape& stop : {stops.start, stops.end}) {
    if (!stop.IsNull()) tools.Append(stop);
  }
  BRepAlgoAPI_Splitter splitter;
  splitter.SetArguments(arguments);
  splitter.SetTools(tools);
  splitter.Build();
  if (splitter.HasErrors()) throw Failure("sweep up to a limit", "the limit could not be cut in");
  recorder.RecordHistory(splitter, swept.shape);
  for (const TopoDS_Shape& stop : tools) recorder.RecordHistory(splitter, stop);

  // The history does not tell how a piece is oriented; the result does.
  const TopAbs_ShapeEnum type = CellTypesOf(profile).second;
  TopTools_IndexedMapOfShape oriented;
  TopExp::MapShapes(splitter.Shape(), type, oriented);
  const PieceChooser chooser(swept, stops, profile);
  Shapes kept;
  for (const TopoDS_Shape& cell : SubShapes(swept.shape, type)) {
    // A cell that the stops leave unchanged has no modified pieces and so gives the empty answer.
    // One such cell is enough to refuse the whole sweep.
    const TopTools_ListOfShape& pieces = splitter.Modified(cell);
    const Shapes chosen = chooser.Choose(Shapes(pieces.begin(), pieces.end()));
    if (chosen.empty()) return std::nullopt;
    // The lookup ignores orientation and answers the piece as the result holds it.
    for (const TopoDS_Shape& piece : chosen) kept.push_back(oriented(oriented.FindIndex(piece)));
  }
  const TopoDS_Shape result = MakeCompound(kept);
  CheckValid(result, "sweep up to a limit");
  return result;
}

ZOLTopOpInError LimitNotReached() { return ModelerError<ZOLTopOpInError>("TopOpInPrism_ERR_LimitNotReached"); }

ZOLTopOpInError LimitNotReached(const ZOLBody_var& start, const ZOLBody_var& end) {
  // With two limits it is not known here which one was missed, so the error gets no location.
  if (start && end) return LimitNotReached();
  return LocatedOn({start ? start : end}, LimitNotReached());
}

}  // namespace kernel

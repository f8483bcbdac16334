#include "modeler/Assemble.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>

#include "modeler/Domains.h"
#include "modeler/TopoServices.h"
#include "modeler/kernel/adapters/Continuity.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Overlap.h"
#include "modeler/kernel/adapters/Sew.h"

using namespace kernel;

namespace {

using Pair = std::pair<std::size_t, std::size_t>;

/// The cells of one dimension that are to be joined, each once, with the operands that they come from.
struct Pieces {
  Shapes cells;
  std::vector<int> operands;
};

Pieces CollectPieces(const ZOLListPtrZOLBody& bodies, ZOLDimension dimension) {
  Pieces pieces;
  std::unordered_set<ZOLCell_var> seen;
  for (int operand = 1; operand <= bodies.Size(); ++operand) {
    for (const ZOLOrientedCell& use : ZOLGetOrientedCells(*bodies[operand], dimension)) {
      if (!seen.insert(use.cell).second) continue;
      pieces.cells.push_back(ShapeOf(use));
      pieces.operands.push_back(operand);
    }
  }
  return pieces;
}

/// The pairs of cells of different operands that lie on one another, in ascending order, as far as they decide what is
/// asked: with `all` false the first alone, which refuses the join; else each that takes a later cell out. A pair whose
/// earlier cell has already gone for an overlap of its own takes nothing out, and neither does one whose later cell
/// has, so neither is tried: the copies of a repeated item are compared with their first alone.
std::vector<Pair> FindOverlaps(const Pieces& pieces, double width, bool all) {
  std::vector<Bnd_Box> boxes;
  for (const TopoDS_Shape& cell : pieces.cells) boxes.push_back(BoxOf(cell));
  std::vector<Pair> overlaps;
  std::vector<bool> isGone(pieces.cells.size());
  for (const auto& [earlier, later] : OverlappingBoxPairs(boxes)) {
    if (pieces.operands[earlier] == pieces.operands[later] || isGone[earlier] || isGone[later]) continue;
    if (!Overlap(pieces.cells[earlier], pieces.cells[later], width, boxes[earlier], boxes[later])) continue;
    overlaps.emplace_back(earlier, later);
    if (!all) break;
    isGone[later] = true;
  }
  return overlaps;
}

/// Takes out the later cell of each pair, and answers those cells.
Shapes Suppress(Pieces& pieces, const std::vector<Pair>& overlaps) {
  std::vector<bool> isGone(pieces.cells.size());
  for (const Pair& pair : overlaps) isGone[pair.second] = true;
  Pieces kept;
  Shapes gone;
  for (std::size_t i = 0; i < isGone.size(); ++i) {
    (isGone[i] ? gone : kept.cells).push_back(pieces.cells[i]);
    if (!isGone[i]) kept.operands.push_back(pieces.operands[i]);
  }
  pieces = kept;
  return gone;
}

ZOLTopOpInError Refusal(const ZOLGeoFactory_var& factory, std::string_view key, int id, const Pieces& pieces,
                        const std::vector<std::size_t>& culprits) {
  auto diagnosis = ModelerError<ZOLNTXDiagnosis>(key, id);
  ZOLListPtrZOLBody location;
  for (const std::size_t culprit : culprits) location.Append(MakeBody(factory, pieces.cells[culprit]));
  diagnosis.SetLocation({location, {}});
  auto error = ModelerError<ZOLTopOpInError>(key, id);
  error.SetDiagnosisList({diagnosis});
  return error;
}

ZOLTopOpInError Refusal(const ZOLGeoFactory_var& factory, std::string_view key, int id, const Pieces& pieces,
                        const Pair& culprits) {
  return Refusal(factory, key, id, pieces, std::vector<std::size_t>{culprits.first, culprits.second});
}

/// The most pairs of operands within the merging distance of one another, one of them fitting within it, that the
/// sewing is left to try: past it the join is refused at once.
// Measured on quarter tubes in release: 45 all near one another (990 pairs) sewed in 1.3 s, 60 (1,770) in 2.9 s.
constexpr std::size_t kMostNearPairs = 1000;

/// When the operands that fit within the merging distance have more neighbours within it than the sewing can try in
/// time, the first cell of the one with the most. Each border of such an operand is a candidate of every border of
/// each neighbour, and each pair is tried, so the time grows with the number of those pairs; an ordinary small face
/// with a handful of neighbours is far from the bound.
std::optional<std::size_t> FindCrowdedSmallOperand(const Pieces& pieces, double distance) {
  // The cells of an operand are consecutive.
  std::vector<std::size_t> firsts;
  std::vector<Bnd_Box> boxes;
  for (std::size_t i = 0; i < pieces.cells.size(); ++i) {
    if (firsts.empty() || pieces.operands[firsts.back()] != pieces.operands[i]) {
      firsts.push_back(i);
      boxes.emplace_back();
    }
    boxes.back().Add(BoxOf(pieces.cells[i]));
  }
  std::vector<bool> fits;
  for (Bnd_Box& box : boxes) {
    fits.push_back(box.SquareExtent() <= distance * distance);
    box.SetGap(box.GetGap() + distance / 2);
  }
  if (std::ranges::find(fits, true) == fits.end()) return std::nullopt;

  std::vector<std::size_t> neighbours(boxes.size());
  std::size_t pairs = 0;
  for (const auto& [first, second] : OverlappingBoxPairs(boxes)) {
    if (!fits[first] && !fits[second]) continue;
    ++pairs;
    ++neighbours[first];
    ++neighbours[second];
  }
  if (pairs <= kMostNearPairs) return std::nullopt;
  std::size_t crowded = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (fits[i] && (!fits[crowded] || neighbours[i] > neighbours[crowded])) crowded = i;
  }
  return firsts[crowded];
}

/// Two cells of different operands that meet at more than the angle.
std::optional<Pair> FindSharpJoint(const Shapes& sewn, const std::vector<int>& operands, double angle) {
  ShapeMap<std::size_t> firstUser;
  for (std::size_t i = 0; i < sewn.size(); ++i) {
    for (const TopoDS_Shape& joint :
         SubShapes(sewn[i], sewn[i].ShapeType() == TopAbs_FACE ? TopAbs_EDGE : TopAbs_VERTEX)) {
      const std::size_t other = firstUser.try_emplace(joint, i).first->second;
      if (operands[other] != operands[i] && KinkAt(joint, sewn[other], sewn[i]) > angle) return Pair(other, i);
    }
  }
  return std::nullopt;
}

ZOLBody_var Simplified(const ZOLBody& body, JournalRecorder& recorder) {
  if (body.GetDimension() == kNoDimension) return body.GetFactory()->CreateBody();
  const TopoDS_Shape copy = BRepBuilderAPI_Copy(ShapeOf(body), /*copyGeom=*/false);
  recorder.RecordCopy(ShapeOf(body), copy);
  ShapeUpgrade_UnifySameDomain unifier(copy);
  unifier.Build();
  recorder.RecordHistory(*unifier.History(), copy);
  CheckValid(unifier.Shape(), "simplification");
  return MakeBody(body.GetFactory(), unifier.Shape());
}

ZOLVar<ZOLIQBLHybAssemble> CreateAssemble(ZOLIQBLOperatorBase::Setting setting, const ZOLListPtrZOLBody& bodies) {
  if (bodies.IsEmpty() || bodies.Contains(nullptr)) return nullptr;
  return ZOLCreateOperator<ZOLIQBLHybAssemble>(std::move(setting), bodies);
}

}  // namespace

ZOLBody_var ZOLIQBLHybAssemble::Compute() {
  const double distance = std::max(Finite(distance_, "merging distance"), ZOLTolerance::kResolution);
  const double sharpest = Finite(threshold_, "angular threshold") * ZOLDegreeToRadian + ZOLTolerance::AngularEpsilon;
  JournalRecorder recorder(Journal(), {.changed = bodies_});
  suppressed_.RemoveAll();

  ZOLOrientedCells cells;
  for (const ZOLDimension dimension : {kVolumeDimension, kSurfaceDimension, kCurveDimension, kPointDimension}) {
    Pieces pieces = CollectPieces(bodies_, dimension);
    Shapes sewn = pieces.cells;
    if (dimension == kSurfaceDimension || dimension == kCurveDimension) {
      const std::vector<Pair> overlaps = FindOverlaps(pieces, distance, suppress_);
      if (!overlaps.empty() && !suppress_) {
        throw Refusal(Factory(), "TopOpInAssemble_ERR_Overlap", kOverlapId, pieces, overlaps.front());
      }
      for (const TopoDS_Shape& cell : Suppress(pieces, overlaps)) suppressed_.Append(OrientedCellOf(Factory(), cell));
      if (const auto crowded =
              dimension == kSurfaceDimension ? FindCrowdedSmallOperand(pieces, distance) : std::nullopt) {
        throw Refusal(Factory(), "TopOpInAssemble_ERR_WithinDistance", kWithinDistanceId, pieces, {*crowded});
      }

      sewn = (dimension == kSurfaceDimension ? SewFaces : SewEdges)(pieces.cells, distance, recorder);
      if (const auto conflict = OrientAlike(sewn)) {
        throw Refusal(Factory(), "TopOpInAssemble_ERR_NotOrientable", kNotOrientableId, pieces, *conflict);
      }
      if (const auto sharp = hasThreshold_ ? FindSharpJoint(sewn, pieces.operands, sharpest) : std::nullopt) {
        throw Refusal(Factory(), "TopOpInAssemble_ERR_TooSharp", kTooSharpId, pieces, *sharp);
      }
    }
    for (const TopoDS_Shape& cell : sewn) cells.Append(OrientedCellOf(Factory(), cell));
  }

  const ZOLBody_var joined = ZOLCreateBodyOnCells(Factory(), cells);
  if (!simplify_) return recorder.Finish(joined);
  const ZOLBody_var simplified = Simplified(*joined, recorder);
  Factory()->Remove(joined);
  return recorder.Finish(simplified);
}

ZOLBody_var ZOLIQBLHybAssemble::GetSuppressedBody() const {
  return suppressed_.IsEmpty() ? nullptr : ZOLCreateBodyOnCells(Factory(), suppressed_);
}

void ZOLRefuseOverlaps(const ZOLGeoFactory_var& factory, const ZOLListPtrZOLBody& bodies, ZOLDimension dimension) {
  if (dimension != kCurveDimension && dimension != kSurfaceDimension) return;
  const Pieces pieces = CollectPieces(bodies, dimension);
  const std::vector<Pair> overlaps = FindOverlaps(pieces, ZOLTolerance::kResolution, /*all=*/false);
  if (!overlaps.empty()) {
    throw Refusal(factory, "TopOpInAssemble_ERR_Overlap", ZOLIQBLHybAssemble::kOverlapId, pieces, overlaps.front());
  }
}

ZOLVar<ZOLIQBLHybAssemble> ZOLQBLCreateTopAssemble(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                   const ZOLListPtrZOLBody& bodies) {
  return CreateAssemble({"TopAssemble", factory, data}, bodies);
}

ZOLVar<ZOLIQBLHybAssemble> ZOLQBLCreateNewTopAssemble(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                      const ZOLListPtrZOLBody& bodies) {
  return CreateAssemble({"NewTopAssemble", factory, data}, bodies);
}

ZOLBody_var ZOLIQBLTopSimplify::Compute() {
  JournalRecorder recorder(Journal(), {.changed = {body_}});
  return recorder.Finish(Simplified(*body_, recorder));
}

ZOLVar<ZOLIQBLTopSimplify> ZOLQBLCreateTopSimplify(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                   const ZOLBody_var& body) {
  if (!body) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopSimplify>({"TopSimplify", factory, data}, body);
}

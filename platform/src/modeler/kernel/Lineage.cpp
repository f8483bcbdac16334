/*
 * Records how shapes arose from one another and turns that into journal entries for the cells of a
 * finished body. Modified, Generated and the Follow functions store steps under the shape they
 * lead to, so that the way can be walked from a result back to the operands. Finish hands over to
 * a Writer, which explains each new cell of the result, by its steps or else by its position, and
 * only then reports what became of each changed cell. All steps must therefore be recorded before
 * Finish is called.
 */
#include "modeler/kernel/Lineage.h"

#include <limits>

#include <TopoDS_Iterator.hxx>

#include "modeler/kernel/Infinite.h"

namespace kernel {
namespace {

// Shells, wires and other containers are not asked about, as the journal speaks of cells only.
constexpr TopAbs_ShapeEnum kCellTypes[] = {TopAbs_SOLID, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX};

/// How far a cell may have moved and still be taken for a modification of the one that it lies on.
constexpr double kMatchDistance = 2 * ZOLTolerance::kResolution;

/// Finds the cell of a list that is nearest to a point, measuring only those whose boxes leave them a chance.
class NearestCell {
 public:
  explicit NearestCell(ZOLListPtrZOLCell cells) : cells_(std::move(cells)) {}

  // Answers a cell strictly nearer than `within`, or none. The boxes are made at the first call
  // and kept for later ones.
  ZOLCell_var Find(const gp_Pnt& point, double within) {
    if (boxes_.empty()) {
      for (const ZOLCell_var& cell : cells_) boxes_.push_back(BoxOf(ShapeOf(*cell)));
    }
    Bnd_Box probe;
    probe.Add(point);
    std::vector<std::pair<double, int>> candidates;
    for (int i = 1; i <= cells_.Size(); ++i) {
      // The distance to a box is never more than that to the cell inside it, so a cell whose box
      // is too far can be left out unmeasured.
      const double bound = boxes_[i - 1].Distance(probe);
      if (bound <= within) candidates.emplace_back(bound, i);
    }
    std::sort(candidates.begin(), candidates.end());
    ZOLCell_var nearest;
    for (const auto& [bound, position] : candidates) {
      // The candidates come in order of their bounds, so none after this one can do better. With
      // bounds 1, 2 and 4 and a measured distance of 3 for the first, the third is never measured.
      if (bound >= within) break;
      const double distance = Distance(ShapeOf(*cells_[position]), point);
      if (distance >= within) continue;
      within = distance;
      nearest = cells_[position];
    }
    return nearest;
  }

 private:
  ZOLListPtrZOLCell cells_;
  std::vector<Bnd_Box> boxes_;
};

ZOLListPtrZOLCell CellsOf(const ZOLListPtrZOLBody& bodies, ZOLDimension dimension) {
  ZOLListPtrZOLCell cells;
  for (const ZOLBody_var& body : bodies) cells.AppendAll(body->GetAllCells(dimension));
  cells.RemoveDuplicates();
  return cells;
}

}  // namespace

class Lineage::Writer {
 public:
  Writer(const Lineage& lineage, ZOLBody_var result) : lineage_(lineage), result_(std::move(result)) {
    const Operands& operands = lineage.operands_;
    const ZOLListPtrZOLCell usedCells = CellsOf(operands.used, kAnyDimension);
    operandCells_.reserve(usedCells.Size() + changedCells_.Size());
    images_.reserve(changedCells_.Size());
    for (const ZOLCell_var& cell : usedCells) operandCells_[ShapeOf(*cell)] = {cell, false};
    // Entered after the used cells, so that a cell found in both kinds of operand counts as
    // changed.
    for (const ZOLCell_var& cell : changedCells_) operandCells_[ShapeOf(*cell)] = {cell, true};
  }

  void Write() {
    // From the highest dimension down, so that a cell can fall back on those that it bounds.
    for (const ZOLDimension dimension : {kVolumeDimension, kSurfaceDimension, kCurveDimension, kPointDimension}) {
      for (const ZOLCell_var& cell : result_->GetAllCells(dimension)) {
        // An operand cell that is still in the result lives on as itself and needs no explanation.
        if (!operandCells_.contains(ShapeOf(*cell))) Explain(cell);
      }
    }
    ZOLListPtrZOLCell deleted;
    // Waits until all cells are explained, since a cell may gain further images up to the last
    // one. One image makes a modification, two or more a subdivision.
    for (const ZOLCell_var& cell : changedCells_) {
      if (const auto found = images_.find(cell); found != images_.end()) {
        const auto type = found->second.Size() > 1 ? Type::kSubdivision : Type::kModification;
        lineage_.journal_->Report(type, {cell}, found->second);
      } else if (!cell->BelongsTo(result_)) {
        // Neither changed into something nor still present. All such cells go into one report.
        deleted.Append(cell);
      }
    }
    if (!deleted.IsEmpty()) lineage_.journal_->ReportDeletion(deleted);
  }

 private:
  using Type = ZOLNTXJournal::Type;

  struct OperandCell {
    ZOLCell_var cell;
    bool isChanged = false;
  };
  // `modified` holds the changed cells that a result cell is an image of, `sources` those that it
  // was merely made from.
  struct Origins {
    ZOLListPtrZOLCell modified, sources;
    ZOLNTXJournalInfo info;

    bool IsEmpty() const { return modified.IsEmpty() && sources.IsEmpty(); }
  };

  void Explain(const ZOLCell_var& cell) {
    Origins origins = TraceBack(cell);
    if (origins.IsEmpty()) Match(cell, origins);
    origins.modified.RemoveDuplicates();
    origins.sources.RemoveDuplicates();
    for (const ZOLCell_var& old : origins.modified) images_[old].Append(cell);
    // One modified origin is enough to make the cell an image; its sources are then not reported.
    if (origins.modified.IsEmpty()) lineage_.journal_->ReportCreation(origins.sources, cell, origins.info);
    // Kept for Match, where a cell of lower dimension without steps takes over the origins of
    // those that it bounds.
    origins_.insert_or_assign(cell, std::move(origins.modified.IsEmpty() ? origins.sources : origins.modified));
  }

  /// Follows the recorded steps back to the operands. One creation on the way makes the whole way a creation.
  Origins TraceBack(const ZOLCell_var& cell) {
    Origins origins;
    ways_.assign(1, {ShapeOf(*cell), false});
    followed_.clear();
    followedSet_.clear();
    // The list grows inside the loop and serves as a queue, so it is walked by index.
    for (std::size_t i = 0; i < ways_.size(); ++i) {
      // Taken by value, because adding to the list below may move its elements.
      const auto [shape, isCreation] = ways_[i];
      if (const auto operand = operandCells_.find(shape); operand != operandCells_.end()) {
        const auto& [origin, isChanged] = operand->second;
        // A cell of another dimension cannot be the same cell changed: an edge swept into a face
        // is a source, even if the step was recorded as a modification.
        const bool isImage = isChanged && !isCreation && origin->GetDimension() == cell->GetDimension();
        (isImage ? origins.modified : origins.sources).Append(origin);
        // The way ends at the first operand cell, even if steps lead on from there.
        continue;
      }
      const auto steps = lineage_.steps_.find(shape);
      // Following each shape once also ends ways that run in a circle.
      if (steps == lineage_.steps_.end() || !FirstFollowed(shape)) continue;
      for (const Step& step : steps->second) {
        // The first information found is kept, which is that of the step closest to the result.
        if (!origins.info) origins.info = step.info;
        ways_.emplace_back(step.origin, isCreation || step.isCreation);
      }
    }
    return origins;
  }

  /// Whether this is the first time that the way back passes the shape. Ways back are short: up to a few shapes, a
  /// search costs less than a set.
  bool FirstFollowed(const TopoDS_Shape& shape) {
    constexpr std::size_t kFewShapes = 16;
    if (followed_.size() < kFewShapes) {
      const auto isSame = [&](const TopoDS_Shape& other) { return other.IsSame(shape); };
      if (std::any_of(followed_.begin(), followed_.end(), isSame)) return false;
      followed_.push_back(shape);
      return true;
    }
    // The set takes over once the list holds 16 shapes. The list is then left as it is, and
    // TraceBack empties both before the next way.
    if (followedSet_.empty()) followedSet_.insert(followed_.begin(), followed_.end());
    return followedSet_.insert(shape).second;
  }

  void Match(const ZOLCell_var& cell, Origins& origins) {
    PrepareMatching();
    const gp_Pnt point = SamplePoint(ShapeOf(*cell));
    // The dimension serves as the index, which ties this to the order in which PrepareMatching
    // fills the list.
    const ZOLCell_var beneath = changedByDimension_[cell->GetDimension()].Find(point, kMatchDistance);
    // A changed cell that is itself still in the result cannot also have been modified into this
    // one.
    if (beneath && !beneath->BelongsTo(result_)) return origins.modified.Append(beneath);

    for (const ZOLCell_var& bounded : cell->CreateBoundedCellIterator(result_)) {
      // These cells have a higher dimension, so Write has dealt with them already. One that is an
      // operand cell was never explained and adds an empty list here.
      origins.sources.AppendAll(origins_[bounded]);
    }
    if (!origins.sources.IsEmpty()) return;
    // The last resort sets no limit to the distance, and gives one source for each operand body
    // that has a nearest cell.
    for (NearestCell& operand : byOperand_) {
      if (auto nearest = operand.Find(point, std::numeric_limits<double>::infinity())) origins.sources.Append(nearest);
    }
  }

  /// Only a result cell that no step explains needs them.
  void PrepareMatching() {
    // The four entries are made even without operand bodies, so the work is done once at most.
    if (!changedByDimension_.empty()) return;
    const Operands& operands = lineage_.operands_;
    for (const ZOLDimension dimension : {kPointDimension, kCurveDimension, kSurfaceDimension, kVolumeDimension}) {
      changedByDimension_.emplace_back(CellsOf(operands.changed, dimension));
    }
    for (const auto* bodies : {&operands.changed, &operands.used}) {
      // Only cells of the body's own dimension are kept: faces for a sheet, edges for a wire.
      for (const ZOLBody_var& body : *bodies) byOperand_.emplace_back(body->GetAllCells(body->GetDimension()));
    }
  }

  const Lineage& lineage_;
  ZOLBody_var result_;
  // Initialized from `lineage_`, which must therefore be declared before it. The constructor
  // relies on this list being filled.
  ZOLListPtrZOLCell changedCells_ = CellsOf(lineage_.operands_.changed, kAnyDimension);
  ShapeMap<OperandCell> operandCells_;
  std::vector<NearestCell> changedByDimension_, byOperand_;
  std::unordered_map<ZOLCell_var, ZOLListPtrZOLCell> images_;   ///< By operand cell.
  std::unordered_map<ZOLCell_var, ZOLListPtrZOLCell> origins_;  ///< By result cell.
  // Kept from one way back to the next, for their room.
  std::vector<std::pair<TopoDS_Shape, bool>> ways_;
  std::vector<TopoDS_Shape> followed_;
  std::unordered_set<TopoDS_Shape, SameShape, SameShape> followedSet_;
};

Lineage::Lineage(ZOLNTXJournalList_var journal, Operands operands)
    : journal_(std::move(journal)), operands_(std::move(operands)) {
  for (auto* bodies : {&operands_.changed, &operands_.used}) {
    // Later code dereferences each body without asking.
    bodies->RemoveIf([](const ZOLBody_var& body) { return !body; });
  }
}

void Lineage::Modified(const TopoDS_Shape& origin, const TopoDS_Shape& image) {
  // Filed under the image, as the search runs backwards. A shape that is its own image is left
  // out, since the step would lead nowhere.
  if (journal_ && !image.IsNull() && !image.IsSame(origin)) steps_[image].push_back({origin, false, {}});
}

void Lineage::Generated(const TopoDS_Shape& origin, const TopoDS_Shape& created, ZOLNTXJournalInfo info) {
  if (journal_ && !created.IsNull() && !created.IsSame(origin)) steps_[created].push_back({origin, true, info});
}

void Lineage::Follow(BRepBuilderAPI_MakeShape& algorithm, const TopoDS_Shape& input) {
  // Without a journal the algorithm is not even asked, which spares the walk over the cells.
  if (!journal_) return;
  for (const TopAbs_ShapeEnum type : kCellTypes) {
    for (const TopoDS_Shape& cell : SubShapes(input, type)) {
      for (const TopoDS_Shape& image : algorithm.Modified(cell)) Modified(cell, image);
      for (const TopoDS_Shape& created : algorithm.Generated(cell)) Generated(cell, created);
    }
  }
}

void Lineage::Follow(const BRepTools_History& history, const TopoDS_Shape& input) {
  if (!journal_) return;
  for (const TopAbs_ShapeEnum type : kCellTypes) {
    for (const TopoDS_Shape& cell : SubShapes(input, type)) {
      for (const TopoDS_Shape& image : history.Modified(cell)) Modified(cell, image);
      for (const TopoDS_Shape& created : history.Generated(cell)) Generated(cell, created);
    }
  }
}

void Lineage::FollowCopy(const TopoDS_Shape& original, const TopoDS_Shape& copy) {
  // A part shared by several parents, such as an edge between two faces, is reached more than
  // once; its step from the first visit ends the later ones.
  if (!journal_ || steps_.contains(copy)) return;
  Modified(original, copy);
  // Parts are paired by position alone, so both shapes must list them in the same order; the walk
  // stops at the end of the shorter list.
  for (TopoDS_Iterator from(original), to(copy); from.More() && to.More(); from.Next(), to.Next()) {
    FollowCopy(from.Value(), to.Value());
  }
}

ZOLBody_var Lineage::Finish(const ZOLBody_var& result) const {
  if (!result) return nullptr;
  const auto isInfinite = [](const ZOLBody_var& body) { return HasInfiniteCell(*body); };
  // Comes before the question of the journal, because the marks are needed with or without one. A
  // single infinite operand of either kind is enough.
  if (std::any_of(operands_.changed.begin(), operands_.changed.end(), isInfinite) ||
      std::any_of(operands_.used.begin(), operands_.used.end(), isInfinite)) {
    MarkFarCells(*result);
  }
  if (journal_) Writer(*this, result).Write();
  return result;
}

}  // namespace kernel

#include "modeler/kernel/topology/JournalRecorder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>

#include <Standard_NoSuchObject.hxx>
#include <TopoDS_Iterator.hxx>

#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/topology/CellData.h"

namespace kernel {
namespace {

constexpr TopAbs_ShapeEnum kCellTypes[] = {TopAbs_SOLID, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX};

/// How far a cell may have moved and still be taken for a modification of the one that it lies on.
constexpr double kMatchDistance = 2 * ZOLTolerance::kResolution;

/// The distance from a point to a box, 0 inside it. This is quicker than the kernel's distance between two boxes.
double DistanceToBox(const gp_Pnt& point, const Bnd_Box& box) {
  if (box.IsVoid()) return std::numeric_limits<double>::infinity();
  if (box.IsOpen()) return 0;
  double low[3], high[3];
  box.Get(low[0], low[1], low[2], high[0], high[1], high[2]);
  double square = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const double coordinate = point.Coord(axis + 1);
    const double outside = std::max({low[axis] - coordinate, coordinate - high[axis], 0.0});
    square += outside * outside;
  }
  return std::sqrt(square);
}

struct Nearest {
  ZOLCell_var cell;
  double distance = std::numeric_limits<double>::infinity();
};

/// The distances of cells from one point, so that a cell that several lists hold is measured once.
using Distances = SmallMap<const ZOLCell*, double>;

/// Finds the cell of a list that is nearest to a point. It measures only the cells whose boxes could hold a nearer
/// point than the nearest found so far.
class NearestCell {
 public:
  explicit NearestCell(ZOLListPtrZOLCell cells) : cells_(std::move(cells)) {}

  /// None when no cell is nearer than `within`. `measured` holds distances from this same point: those already in it
  /// are reused, and those measured now are added.
  Nearest Find(const gp_Pnt& point, double within, Distances& measured) {
    PrepareBoxes();
    const auto measure = [&](int position) {
      const ZOLCell_var& cell = cells_[position];
      const auto [distance, isNew] = measured.TryEmplace(cell.get());
      if (isNew) distance = Distance(ShapeOf(*cell), point);
      return distance;
    };
    // Cells are measured in the order of their boxes' distances, nearest first, until a box is as far away as the
    // nearest cell found so far. Measuring the cell of the nearest box first means that only the boxes nearer than
    // that cell need to be sorted.
    std::vector<std::pair<double, int>> candidates;
    for (int i = 1; i <= cells_.Size(); ++i) {
      const double bound = DistanceToBox(point, boxes_[i - 1]);
      if (bound <= within) candidates.emplace_back(bound, i);
    }
    if (candidates.empty()) return {};
    const auto first = std::min_element(candidates.begin(), candidates.end());
    Nearest nearest{nullptr, within};
    if (const double distance = measure(first->second); distance < within) nearest = {cells_[first->second], distance};
    const std::pair<double, int> firstCandidate = *first;
    std::erase_if(candidates, [&](const std::pair<double, int>& candidate) {
      return candidate.first >= nearest.distance || candidate == firstCandidate;
    });
    std::sort(candidates.begin(), candidates.end());
    for (const auto& [bound, position] : candidates) {
      if (bound >= nearest.distance) break;
      const double distance = measure(position);
      if (distance < nearest.distance) nearest = {cells_[position], distance};
    }
    return nearest.cell ? nearest : Nearest{};
  }

  /// A box that holds all the cells.
  const Bnd_Box& Box() {
    PrepareBoxes();
    return box_;
  }

 private:
  void PrepareBoxes() {
    if (!boxes_.empty() || cells_.IsEmpty()) return;
    for (const ZOLCell_var& cell : cells_) box_.Add(boxes_.emplace_back(BoxOf(ShapeOf(*cell))));
  }

  ZOLListPtrZOLCell cells_;
  std::vector<Bnd_Box> boxes_;
  Bnd_Box box_;
};

ZOLListPtrZOLCell CellsOf(const ZOLListPtrZOLBody& bodies, ZOLDimension dimension) {
  // The cells of one body are already distinct.
  if (bodies.Size() == 1) return bodies.First()->GetAllCells(dimension);
  ZOLListPtrZOLCell cells;
  for (const ZOLBody_var& body : bodies) cells.AppendAll(body->GetAllCells(dimension));
  cells.RemoveDuplicates();
  return cells;
}

/// The copy's image of a shape of the original, or a null shape when it has none.
TopoDS_Shape ImageIn(const BRepBuilderAPI_ModifyShape& copying, const TopoDS_Shape& shape) {
  try {
    return copying.ModifiedShape(shape);
  } catch (const Standard_NoSuchObject&) {
    return {};
  }
}

}  // namespace

class JournalRecorder::Writer {
 public:
  Writer(const JournalRecorder& recorder, ZOLBody_var result) : recorder_(recorder), result_(std::move(result)) {
    changedCells_ = ChangedCells();
    // A single changed operand, often the largest body by far and one that later operations change again, is searched
    // through its own index rather than listed anew at each of them. The cells of the other operands are listed; a cell
    // shared by two used operands is listed twice, with the same value, and a changed cell overrides.
    const ZOLListPtrZOLBody& changed = recorder.operands_.changed;
    if (changed.Size() == 1) onlyChanged_ = changed.First().get();
    for (const ZOLBody_var& body : recorder.operands_.used) {
      for (ZOLCell* cell : IndexedCells(*body, kAnyDimension)) listed_.Assign(&ShapeOf(*cell), {cell});
    }
    if (onlyChanged_) return;
    for (ZOLCell* cell : changedCells_) listed_.Assign(&ShapeOf(*cell), {cell, true});
  }

  void Write() {
    // From the highest dimension down, so that a cell can fall back on the origins of the cells that it bounds.
    std::size_t kept = 0;  // Changed cells that are cells of the result.
    const std::span<ZOLCell* const> resultCells = IndexedCells(*result_, kAnyDimension);
    // Most cells of a result are the changed operand's own, and are found without reading the cell itself.
    const std::vector<bool> areChanged =
        WhichBelongTo(resultCells, onlyChanged_ ? recorder_.operands_.changed.First() : nullptr);
    for (std::size_t i = 0; i < resultCells.size(); ++i) {
      ZOLCell* cell = resultCells[i];
      const std::optional<OperandCell> operand = areChanged[i] ? OperandCell{cell, true} : OperandOf(ShapeOf(*cell));
      if (!operand) {
        explained_.push_back({cell});
      } else if (operand->isChanged && operand->cell == cell) {
        ++kept;
      }
    }
    for (Explained& each : explained_) Explain(each);
    // Each changed cell is kept, has images, or is deleted. Most operations keep most cells, so the walk over them in
    // their order stops once it has met those with images and as many deleted cells as the counts leave.
    std::size_t imagesLeft = images_.Size(), keptWithImages = 0;
    for (const auto& [cell, images] : images_) keptWithImages += cell->BelongsTo(result_) ? 1 : 0;
    std::size_t deletedLeft = changedCells_.size() - kept - imagesLeft + keptWithImages;
    ZOLListPtrZOLCell deleted;
    for (auto at = changedCells_.begin(); at != changedCells_.end() && imagesLeft + deletedLeft > 0; ++at) {
      ZOLCell* cell = *at;
      if (ZOLListPtrZOLCell* images = images_.Find(cell)) {
        const auto type = images->Size() > 1 ? Type::kSubdivision : Type::kModification;
        recorder_.journal_->Report(type, {cell}, std::move(*images));
        --imagesLeft;
      } else if (deletedLeft > 0 && !cell->BelongsTo(result_)) {
        deleted.Append(cell);
        --deletedLeft;
      }
    }
    if (!deleted.IsEmpty()) recorder_.journal_->ReportDeletion(deleted);
  }

 private:
  using Type = ZOLNTXJournal::Type;

  std::span<ZOLCell* const> ChangedCells() {
    const ZOLListPtrZOLBody& changed = recorder_.operands_.changed;
    if (changed.Size() == 1) return IndexedCells(*changed.First(), kAnyDimension);
    for (const ZOLCell_var& cell : CellsOf(changed, kAnyDimension)) severalChanged_.push_back(cell.get());
    return severalChanged_;
  }

  /// A cell of an operand. The operands hold it while the journal is written.
  struct OperandCell {
    ZOLCell* cell = nullptr;
    bool isChanged = false;
  };

  /// The operand's cell whose shape is `shape`, whatever its orientation.
  std::optional<OperandCell> OperandOf(const TopoDS_Shape& shape) const {
    if (onlyChanged_) {
      ZOLCell* cell = FindCell(onlyChanged_->GetFactory()->GetKernel().cells, shape);
      if (cell && cell->BelongsTo(recorder_.operands_.changed.First())) return OperandCell{cell, true};
    }
    return Listed(shape);
  }
  std::optional<OperandCell> Listed(const TopoDS_Shape& shape) const {
    const OperandCell* listed = listed_.Find(&shape);
    return listed ? std::optional(*listed) : std::nullopt;
  }
  struct Origins {
    ZOLListPtrZOLCell modified, sources;
    ZOLNTXJournalInfo info;

    bool IsEmpty() const { return modified.IsEmpty() && sources.IsEmpty(); }
  };
  /// A result cell that is not an operand's own cell, which the result holds, and, once it is explained, the range of
  /// its origins in `explainedOrigins_`.
  struct Explained {
    ZOLCell* cell;
    std::size_t first = 0, count = 0;
  };

  void Explain(Explained& explained) {
    const ZOLCell_var cell = explained.cell;
    Origins origins;
    TraceBack(cell, origins);
    if (origins.IsEmpty()) Match(cell, origins);
    origins.modified.RemoveDuplicates();
    origins.sources.RemoveDuplicates();
    for (const ZOLCell_var& old : origins.modified) images_.TryEmplace(old.get()).first.Append(cell);
    if (origins.modified.IsEmpty()) recorder_.journal_->ReportCreation(origins.sources, cell, origins.info);
    const ZOLListPtrZOLCell& kept = origins.modified.IsEmpty() ? origins.sources : origins.modified;
    explained.first = explainedOrigins_.size();
    explained.count = static_cast<std::size_t>(kept.Size());
    explainedOrigins_.insert(explainedOrigins_.end(), kept.begin(), kept.end());
  }

  /// Follows the recorded steps back to the operands. If any step on the way is a creation, the whole path counts as
  /// one.
  void TraceBack(const ZOLCell_var& cell, Origins& origins) {
    // The shapes passed on the way back, with whether a creation was passed on the way there, and those whose steps
    // were already followed. They point to the shapes of cells and steps, which do not move while the journal is
    // written, so that no shape is copied (see MovableShape).
    std::vector<std::pair<const TopoDS_Shape*, bool>> trail{{&ShapeOf(*cell), false}};
    SmallSet<const TopoDS_Shape*, ShapeAddressKeys> followed;
    for (std::size_t i = 0; i < trail.size(); ++i) {
      const auto [passed, isCreation] = trail[i];
      const TopoDS_Shape& shape = *passed;
      if (const std::optional<OperandCell> operand = OperandOf(shape)) {
        const auto [origin, isChanged] = *operand;
        const bool isImage = isChanged && !isCreation && origin->GetDimension() == cell->GetDimension();
        (isImage ? origins.modified : origins.sources).Append(origin);
        continue;
      }
      const Ends* steps = recorder_.stepsTo_ ? recorder_.stepsTo_->Find(shape) : nullptr;
      if (!steps || !followed.Insert(&shape).second) continue;
      for (int at = steps->first; at >= 0; at = recorder_.steps_[at].next) {
        const Step& step = recorder_.steps_[at];
        if (!origins.info) origins.info = step.info;
        trail.push_back({&step.origin, isCreation || step.isCreation});
      }
    }
  }

  void Match(const ZOLCell_var& cell, Origins& origins) {
    PrepareMatching();
    const gp_Pnt point = SamplePoint(ShapeOf(*cell));
    Distances measured;  // From the cell's sample point.
    const ZOLCell_var beneath = changedByDimension_[cell->GetDimension()].Find(point, kMatchDistance, measured).cell;
    if (beneath && !beneath->BelongsTo(result_)) return origins.modified.Append(beneath);

    for (const ZOLCell_var& bounded : cell->CreateBoundedCellIterator(result_))
      AppendOriginsOf(*bounded, origins.sources);
    if (!origins.sources.IsEmpty()) return;
    // Take the nearest cell of each operand whose box lies within the distance of the nearest operand cell from the
    // cell's box. Operands farther away have no part in the cell and are not measured.
    const double nearest = allOperands_.Find(point, std::numeric_limits<double>::infinity(), measured).distance;
    Bnd_Box reach = BoxOf(ShapeOf(*cell));
    reach.Enlarge(std::isfinite(nearest) ? nearest + kMatchDistance : 0);
    for (NearestCell& operand : byOperand_) {
      if (operand.Box().IsOut(reach)) continue;
      if (auto source = operand.Find(point, std::numeric_limits<double>::infinity(), measured).cell)
        origins.sources.Append(source);
    }
  }

  /// Appends the origins of a result cell explained earlier; nothing for a cell that is an operand's own.
  void AppendOriginsOf(const ZOLCell& cell, ZOLListPtrZOLCell& origins) {
    // Only matching asks this, and few cells are matched, so the index is built here. A cell not yet explained has no
    // origins.
    for (std::size_t i = explainedAt_.Size(); i < explained_.size(); ++i) {
      explainedAt_.TryEmplace(explained_[i].cell, i);
    }
    const std::size_t* found = explainedAt_.Find(&cell);
    if (!found) return;
    const auto [_, first, count] = explained_[*found];
    const auto begin = explainedOrigins_.begin() + static_cast<std::ptrdiff_t>(first);
    origins.AppendAll(std::ranges::subrange(begin, begin + static_cast<std::ptrdiff_t>(count)));
  }

  /// Builds the searches used by matching, which only a result cell that no step explains needs.
  void PrepareMatching() {
    if (!changedByDimension_.empty()) return;
    const Operands& operands = recorder_.operands_;
    for (const ZOLDimension dimension : {kPointDimension, kCurveDimension, kSurfaceDimension, kVolumeDimension}) {
      changedByDimension_.emplace_back(CellsOf(operands.changed, dimension));
    }
    ZOLListPtrZOLCell all;
    for (const auto* bodies : {&operands.changed, &operands.used}) {
      for (const ZOLBody_var& body : *bodies) {
        const ZOLListPtrZOLCell cells = body->GetAllCells(body->GetDimension());
        all.AppendAll(cells);
        byOperand_.emplace_back(cells);
      }
    }
    allOperands_ = NearestCell(all);
  }

  const JournalRecorder& recorder_;
  ZOLBody_var result_;
  /// The cells of several changed operands, without duplicates. Not counted: the operands hold them.
  std::vector<ZOLCell*> severalChanged_;
  /// The changed operands' cells. For a single changed operand this is its body's own list, which stays valid because
  /// no cell is added to it meanwhile.
  std::span<ZOLCell* const> changedCells_;
  const ZOLBody* onlyChanged_ = nullptr;  ///< The changed operand when there is one only.
  /// The cells of the used operands, and of the changed ones unless there is only one, by their shapes, which their
  /// cells hold.
  SmallMap<const TopoDS_Shape*, OperandCell, ShapeAddressKeys> listed_;
  std::vector<NearestCell> changedByDimension_, byOperand_;
  NearestCell allOperands_{{}};
  SmallMap<const ZOLCell*, ZOLListPtrZOLCell> images_;  ///< Of the changed cells that have some.
  /// Each result cell to explain, in order, and the origins of those explained, stored one after the other in a single
  /// vector rather than in one list per cell.
  std::vector<Explained> explained_;
  std::vector<ZOLCell_var> explainedOrigins_;
  SmallMap<const ZOLCell*, std::size_t> explainedAt_;
};

JournalRecorder::JournalRecorder(ZOLNTXJournalList_var journal, Operands operands)
    : journal_(std::move(journal)), operands_(std::move(operands)) {
  // An operand given twice adds nothing.
  for (auto* bodies : {&operands_.changed, &operands_.used}) {
    bodies->RemoveIf([](const ZOLBody_var& body) { return !body; });
    bodies->RemoveDuplicates();
  }
}

SmallShapeMap<JournalRecorder::Ends>& JournalRecorder::StepsTo() {
  if (!stepsTo_) stepsTo_.emplace();
  return *stepsTo_;
}

void JournalRecorder::Add(const TopoDS_Shape& image, Step step) {
  const int at = static_cast<int>(steps_.size());
  steps_.push_back(std::move(step));
  const auto [ends, isFirst] = StepsTo().TryEmplace(image, Ends{at, at});
  if (isFirst) return;
  steps_[ends.last].next = at;
  ends.last = at;
}

void JournalRecorder::Modified(const TopoDS_Shape& origin, const TopoDS_Shape& image) {
  hasSteps_ = true;
  if (journal_ && !image.IsNull() && !image.IsSame(origin)) Add(image, {origin, false, {}});
}

void JournalRecorder::Generated(const TopoDS_Shape& origin, const TopoDS_Shape& created, ZOLNTXJournalInfo info) {
  hasSteps_ = true;
  if (journal_ && !created.IsNull() && !created.IsSame(origin)) Add(created, {origin, true, info});
}

template <class History>
void JournalRecorder::RecordEach(History& history, const TopoDS_Shape& input) {
  if (!journal_) return;
  for (const TopAbs_ShapeEnum type : kCellTypes) {
    for (const TopoDS_Shape& cell : SubShapes(input, type)) {
      for (const TopoDS_Shape& image : history.Modified(cell)) Modified(cell, image);
      for (const TopoDS_Shape& created : history.Generated(cell)) Generated(cell, created);
    }
  }
}

void JournalRecorder::RecordHistory(BRepBuilderAPI_MakeShape& algorithm, const TopoDS_Shape& input) {
  RecordEach(algorithm, input);
}

void JournalRecorder::RecordHistory(const BRepTools_History& history, const TopoDS_Shape& input) {
  RecordEach(history, input);
}

void JournalRecorder::RecordCopy(const TopoDS_Shape& original, const TopoDS_Shape& copy) {
  hasSteps_ = true;
  if (!journal_) return;
  WalkCopy(original, copy);
}

void JournalRecorder::WalkCopy(const TopoDS_Shape& original, const TopoDS_Shape& copy) {
  if (!copy.IsNull() && !copy.IsSame(original)) {
    const int at = static_cast<int>(steps_.size());
    if (!StepsTo().TryEmplace(copy, Ends{at, at}).second) return;  // Already walked.
    steps_.push_back({original, false, {}});
  } else if (stepsTo_ && stepsTo_->Contains(copy)) {
    return;
  }
  if (original.IsNull() || original.ShapeType() == TopAbs_VERTEX) return;  // No sub-shapes.
  TopoDS_Iterator from(original), to(copy);
  for (; from.More() && to.More(); from.Next(), to.Next()) WalkCopy(from.Value(), to.Value());
}

bool JournalRecorder::Prepare(const ZOLBody_var& result) const {
  if (!result) return false;
  const auto isInfinite = [](const ZOLBody_var& body) { return HasInfiniteCell(*body); };
  if (std::any_of(operands_.changed.begin(), operands_.changed.end(), isInfinite) ||
      std::any_of(operands_.used.begin(), operands_.used.end(), isInfinite)) {
    // The changed operand, when there is one, has most cells of the result.
    MarkFarCells(result, operands_.changed.Size() == 1 ? operands_.changed.First() : nullptr);
  }
  return true;
}

ZOLBody_var JournalRecorder::Finish(const ZOLBody_var& result) const {
  if (!Prepare(result)) return nullptr;
  if (journal_) Writer(*this, result).Write();
  return result;
}

ZOLBody_var JournalRecorder::FinishCopy(BRepBuilderAPI_ModifyShape& copying, const TopoDS_Shape& original,
                                        const ZOLBody_var& result) {
  const bool isOnlyStep = !hasSteps_ && operands_.changed.Size() == 1 && operands_.used.IsEmpty();
  if (isOnlyStep && result) {
    // The copy has the operand's topology, so its shells and wires need not be walked to find whether they are closed.
    CopyClosedness(*operands_.changed.First(), *result);
    if (journal_ && JournalCopiedCells(copying, result)) return result;
  }
  RecordCopy(original, copying.Shape());
  return Finish(result);
}

// Against a walk of the copy beside the original: 1.4% fewer instructions in a rebuild of a chain of 2,000 symmetries.
bool JournalRecorder::JournalCopiedCells(BRepBuilderAPI_ModifyShape& copying, const ZOLBody_var& result) {
  const ZOLBody& operand = *operands_.changed.First();
  const std::span<ZOLCell* const> cells = IndexedCells(operand, kAnyDimension);
  const ZOLGeoFactory_var& factory = result->GetFactory();
  std::vector<ZOLCell_var> imageCells;
  imageCells.reserve(cells.size());
  SmallSet<const ZOLCell*> met;
  for (ZOLCell* cell : cells) {
    const TopoDS_Shape& shape = ShapeOf(*cell);
    const TopoDS_Shape image = ImageIn(copying, shape);
    // The result is the body of the copy, so an image of the cell's own type is one of its cells and is found, not
    // made.
    if (image.IsNull() || image.IsSame(shape) || image.ShapeType() != shape.ShapeType()) return false;
    ZOLCell_var imageCell = CellOf(factory, image);
    if (!met.Insert(imageCell.get()).second) return false;
    imageCells.push_back(std::move(imageCell));
  }
  Prepare(result);
  for (std::size_t at = 0; at < cells.size(); ++at) {
    journal_->Report(ZOLNTXJournal::Type::kModification, {cells[at]}, {imageCells[at]});
  }
  // The next operation on the result, often another copy, then finds its cells without walking its shape.
  if (CanLayOutCopy(operand, *result)) LayOutCopy(operand, *result, std::move(imageCells));
  return true;
}

}  // namespace kernel

#pragma once

#include <optional>
#include <vector>

#include <BRepBuilderAPI_MakeShape.hxx>
#include <BRepBuilderAPI_ModifyShape.hxx>
#include <BRepTools_History.hxx>

#include "modeler/Journal.h"
#include "modeler/kernel/containers/ShapeMaps.h"
#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

/// Turns what an operator knows about the origins of its result into a complete journal.
///
///   JournalRecorder recorder(Journal(), {.changed = {body}, .used = {cutter}});
///   recorder.RecordHistory(splitter, ShapeOf(*body));   // as many steps as the computation has, or none
///   return recorder.Finish(MakeBody(Factory(), pieces));
///
/// Steps may pass through shapes that are neither operand nor result. A result cell that no step explains is matched by
/// position: it is a modification of the changed cell that it lies on; otherwise a creation from the origins of the
/// cells that it bounds; otherwise a creation from the nearest cell of each operand that lies about as near to the
/// cell's box as the nearest operand cell of all. Without a journal, recording costs nothing.
class JournalRecorder {
 public:
  /// Null bodies are ignored, and a body given twice counts once.
  struct Operands {
    /// Each of their cells is kept in the result, modified, or reported deleted.
    ZOLListPtrZOLBody changed{};
    ZOLListPtrZOLBody used{};  ///< Result cells can only be created from their cells.
  };

  JournalRecorder(ZOLNTXJournalList_var journal, Operands operands);

  /// `image` is `origin`, changed.
  void Modified(const TopoDS_Shape& origin, const TopoDS_Shape& image);
  /// `created` is something new, made from `origin`.
  void Generated(const TopoDS_Shape& origin, const TopoDS_Shape& created, ZOLNTXJournalInfo info = {});
  /// Records what the kernel's algorithm or history says became of each cell of `input`.
  void RecordHistory(BRepBuilderAPI_MakeShape& algorithm, const TopoDS_Shape& input);
  void RecordHistory(const BRepTools_History& history, const TopoDS_Shape& input);
  /// `copy` has the structure of `original`: each cell is the image of the one at the same place.
  void RecordCopy(const TopoDS_Shape& original, const TopoDS_Shape& copy);

  /// Writes the journal, marks the result's cells that stay infinite, and answers `result`, which may be null.
  ZOLBody_var Finish(const ZOLBody_var& result) const;
  /// RecordCopy of `original` and the copy that `copying` made of it, then Finish, for a result that is the body made
  /// of that copy. When nothing else was recorded, `original` is the shape of the one changed operand, and the result's
  /// shells and wires take over the operand's closedness. When, in addition, `copying` has a new image of each cell of
  /// the operand, of the same type, and no two cells share one, the journal is written from those images. It is the
  /// journal that Finish would write, made without recording steps or matching each result cell.
  ZOLBody_var FinishCopy(BRepBuilderAPI_ModifyShape& copying, const TopoDS_Shape& original, const ZOLBody_var& result);

 private:
  struct Step {
    MovableShape origin;
    bool isCreation;
    ZOLNTXJournalInfo info;
    int next = -1;  ///< The position of the next step that leads to the same shape, or -1.
  };
  struct Ends {
    int first, last;
  };
  class Writer;

  SmallShapeMap<Ends>& StepsTo();
  void Add(const TopoDS_Shape& image, Step step);
  /// What the algorithm or the history says of each cell of `input`.
  template <class History>
  void RecordEach(History& history, const TopoDS_Shape& input);
  void WalkCopy(const TopoDS_Shape& original, const TopoDS_Shape& copy);
  /// Writes the journal of a copy of the one changed operand from the images that `copying` gives of its cells, and
  /// lays out the result's cells like the operand's. False, with nothing changed, where it lacks an image of its own
  /// for some cell of the operand.
  bool JournalCopiedCells(BRepBuilderAPI_ModifyShape& copying, const ZOLBody_var& result);
  /// Marks the result's cells that stay infinite when an operand is infinite; false when there is no result.
  bool Prepare(const ZOLBody_var& result) const;

  ZOLNTXJournalList_var journal_;
  Operands operands_;
  // One vector of steps for all shapes: most shapes have a single step, which then needs no allocation of its own.
  std::vector<Step> steps_;
  /// The chain of steps that lead to each shape, in the order they were recorded. It is made at the first step stored,
  /// as a copy that journals the images of its operand's cells stores none, and the map's inline array is large (see
  /// MadeCell for the figure).
  std::optional<SmallShapeMap<Ends>> stepsTo_;
  bool hasSteps_ = false;  ///< Whether any step was recorded, even one that was not stored for lack of a journal.
};

}  // namespace kernel

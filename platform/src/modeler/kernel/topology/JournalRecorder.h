#pragma once

#include <vector>

#include <BRepBuilderAPI_MakeShape.hxx>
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
/// position: it is a modification of the changed cell that it lies on, else a creation from the origins of the cells
/// that it bounds, else from the nearest cell of each operand that comes within the distance of the nearest of all to
/// the cell's box. Without a journal the steps cost nothing.
class JournalRecorder {
 public:
  /// Absent bodies are ignored, and one given again counts once.
  struct Operands {
    ZOLListPtrZOLBody changed{};  ///< Their cells live on in the result, are modified, or are reported deleted.
    ZOLListPtrZOLBody used{};     ///< Result cells are only created from theirs.
  };

  JournalRecorder(ZOLNTXJournalList_var journal, Operands operands);

  /// `image` is `origin`, changed.
  void Modified(const TopoDS_Shape& origin, const TopoDS_Shape& image);
  /// `created` is something new, made from `origin`.
  void Generated(const TopoDS_Shape& origin, const TopoDS_Shape& created, ZOLNTXJournalInfo info = {});
  /// Takes over what an algorithm says of each cell of `input`.
  void RecordHistory(BRepBuilderAPI_MakeShape& algorithm, const TopoDS_Shape& input);
  void RecordHistory(const BRepTools_History& history, const TopoDS_Shape& input);
  /// `copy` has the structure of `original`: each cell is the image of the one at the same place.
  void RecordCopy(const TopoDS_Shape& original, const TopoDS_Shape& copy);

  /// Writes the journal, passes on the marks of infinite operands, and answers `result`, which may be none.
  ZOLBody_var Finish(const ZOLBody_var& result) const;
  /// RecordCopy, then Finish, for a result that is the body made of `copy`. When nothing else was followed, `original`
  /// is the shape of the one changed operand, and the result's shells and wires take the operand's closedness. When,
  /// besides, the copy has its own image of each shape of the operand, of its type and with as many parts, and each
  /// cell of the operand has one image, the journal follows from a walk of the two side by side: it is the one that
  /// Finish writes, without a step recorded or a look at each cell of the result.
  ZOLBody_var FinishCopy(const TopoDS_Shape& original, const TopoDS_Shape& copy, const ZOLBody_var& result);

 private:
  struct Step {
    MovableShape origin;
    bool isCreation;
    ZOLNTXJournalInfo info;
    int next = -1;  ///< The position of the next step to the same shape.
  };
  struct Ends {
    int first, last;
  };
  class Writer;

  void ReserveSteps();
  void Add(const TopoDS_Shape& image, Step step);
  /// What the algorithm or history says of each cell of `input`.
  template <class History>
  void RecordEach(History& history, const TopoDS_Shape& input);
  void WalkCopy(const TopoDS_Shape& original, const TopoDS_Shape& copy);
  /// Journals a copy of the one changed operand from a walk of the two side by side, and lays out its cells as the
  /// operand's; false, having changed nothing, where the copy has no image of its own for each cell of the operand.
  bool JournalWalkedCopy(const TopoDS_Shape& original, const TopoDS_Shape& copy, const ZOLBody_var& result);
  /// Passes on the marks of infinite operands; false when there is no result.
  bool Prepare(const ZOLBody_var& result) const;

  ZOLNTXJournalList_var journal_;
  Operands operands_;
  // One list of steps for all shapes: most shapes have one step, which is then no allocation of its own.
  std::vector<Step> steps_;
  SmallShapeMap<Ends> stepsTo_;  ///< By the shape that they lead to, in the order in which they came.
  bool hasSteps_ = false;        ///< Even those that the journal, or its absence, left out.
};

}  // namespace kernel

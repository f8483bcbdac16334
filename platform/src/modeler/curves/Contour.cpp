/*
 * Builds one body from curves that lie on a support, cut where they meet and cleared of branches.
 * MakeContour checks the curves, collects their shapes and hands their edges to CutAtMeetings,
 * which reports the cuts to the journal recorder. The pieces then fill a Network, which loses its
 * overhangs one at a time until no vertex joins more than two edge ends. Compute wraps this run
 * and turns a ZOLError into the operator's status.
 */
#include "modeler/Contour.h"

#include <BRepAlgoAPI_BuilderAlgo.hxx>
#include <TopExp.hxx>

#include "modeler/LayDown.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Refusal.h"
#include "modeler/kernel/numerics/ArcLengthTable.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

/// The pieces of the edges between their meetings, each once and oriented like its edge.
Shapes CutAtMeetings(const Shapes& edges, double gap, JournalRecorder& recorder) {
  // A lone edge has nothing to be cut by, so it goes back whole and no history is recorded.
  if (edges.size() == 1) return edges;
  TopTools_ListOfShape arguments;
  for (const TopoDS_Shape& edge : edges) arguments.Append(edge);
  BRepAlgoAPI_BuilderAlgo fuse;
  fuse.SetArguments(arguments);
  // The input shapes still belong to the caller's curves, so the fuse must not alter them.
  fuse.SetNonDestructive(true);
  fuse.SetFuzzyValue(gap);
  fuse.Build();
  if (fuse.HasErrors()) throw Failure("contour", "the curves cannot be cut by each other");
  recorder.RecordHistory(fuse, MakeCompound(edges));

  Shapes pieces;
  for (const TopoDS_Shape& edge : edges) {
    // An untouched edge has no entry under Modified, so it is taken over itself. Without the test
    // for deletion, an edge that vanished in the fuse would come back.
    if (fuse.Modified(edge).IsEmpty() && !fuse.IsDeleted(edge)) pieces.push_back(edge);
    for (const TopoDS_Shape& piece : fuse.Modified(edge)) pieces.push_back(piece.Oriented(edge.Orientation()));
  }
  // Where two edges overlap, both list the common piece. Gathering the subshapes anew leaves it in
  // once; a double would count twice at its vertices and look like a branching.
  return SubShapes(MakeCompound(pieces), TopAbs_EDGE);
}

/// Edges, and which of them meet at each vertex.
class Network {
 public:
  explicit Network(Shapes edges) : edges_(std::move(edges)) {
    for (const TopoDS_Shape& edge : edges_) {
      // A closed edge has the same vertex at both ends and so counts twice there. A stick that
      // touches a circle at that vertex makes three, a branching, and the circle alone makes two.
      for (const TopoDS_Shape& vertex : EndsOf(edge)) edgesAt_[vertex].push_back(edge);
    }
  }

  const Shapes& Edges() const { return edges_; }

  bool Branches() const {
    return std::any_of(edgesAt_.begin(), edgesAt_.end(), [](const auto& entry) { return entry.second.size() > 2; });
  }

  /// Answers false when there is none.
  bool DropShortestOverhang() {
    std::optional<Overhang> shortest;
    for (const TopoDS_Shape& edge : edges_) {
      for (const TopoDS_Shape& vertex : EndsOf(edge)) {
        const std::optional<Overhang> overhang = OverhangFrom(vertex);
        // A later overhang must be shorter by more than the resolution to win, so among equal ones
        // the choice follows the order of the edges and not rounding.
        if (overhang && (!shortest || overhang->length < shortest->length - ZOLTolerance::kResolution))
          shortest = overhang;
      }
    }
    if (!shortest) return false;
    for (const TopoDS_Shape& edge : shortest->edges) {
      // The overhang holds copies of its edges, so erasing here does not disturb the loop. Both
      // edges_ and edgesAt_ must lose the edge, or the counts at the vertices would no longer fit
      // the edges.
      std::erase(edges_, edge);
      for (const TopoDS_Shape& vertex : EndsOf(edge)) std::erase(edgesAt_[vertex], edge);
    }
    return true;
  }

 private:
  /// A run of edges from a loose end to a branching.
  struct Overhang {
    Shapes edges;
    double length = 0;
  };

  static std::array<TopoDS_Shape, 2> EndsOf(const TopoDS_Shape& edge) {
    return {TopExp::FirstVertex(TopoDS::Edge(edge)), TopExp::LastVertex(TopoDS::Edge(edge))};
  }

  // Walks from a loose end through vertices where just two edges meet. A branching ends the walk
  // with an overhang; another loose end ends it with none, since the run is then an open contour
  // of its own.
  std::optional<Overhang> OverhangFrom(TopoDS_Shape vertex) const {
    if (edgesAt_.at(vertex).size() != 1) return std::nullopt;
    Overhang overhang;
    for (TopoDS_Shape edge = edgesAt_.at(vertex).front();;) {
      overhang.edges.push_back(edge);
      overhang.length += ArcLengthTable(TopoDS::Edge(edge)).Length();
      // IsSame ignores orientation, which differs between the edges that share a vertex.
      vertex = EndsOf(edge)[EndsOf(edge)[0].IsSame(vertex) ? 1 : 0];
      const Shapes& meeting = edgesAt_.at(vertex);
      if (meeting.size() != 2) return meeting.size() > 2 ? std::optional(overhang) : std::nullopt;
      edge = meeting[meeting[0].IsSame(edge) ? 1 : 0];
    }
  }

  Shapes edges_;
  ShapeMap<Shapes> edgesAt_;
};

}  // namespace

ZOLBody_var ZOLIRKNContourTopOperator::MakeContour() const {
  if (curves_.IsEmpty()) throw ModelerError<ZOLTopOpInError>("TopOpInContour_ERR_NoCurve");
  // A gap of zero or less is raised to the resolution, so the checks and the fuse work with the
  // same positive tolerance.
  const double gap = std::max(Finite(gap_, "gap"), ZOLTolerance::kResolution);
  Shapes curves;
  for (int i = 1; i <= curves_.Size(); ++i) {
    const auto liesOnSupport = [&] {
      const ZOLLayDownDiagnostic status = ZOLRynUtilitiesOperators::CanBeFullyLaidDown(curves_[i], support_, gap);
      return status == ZOLLayDownDiagnostic::kAlreadyOn || status == ZOLLayDownDiagnostic::kLaidDown;
    };
    // The dimension is tested first, so a body that is no curve never reaches the lay-down test.
    if (curves_[i]->GetDimension() != kCurveDimension || !liesOnSupport()) {
      throw kernel::LocatedOn({curves_[i]},
                              ModelerError<ZOLTopOpInError>("TopOpInContour_ERR_OffSupport", 0, {BuildFromNum(i)}));
    }
    curves.push_back(ShapeOf(*curves_[i]));
    // A curve that fits within the gap would meet itself and each curve near it all along, so it bounds no loop, and
    // the fuse would try every end against every other.
    if (curves_.Size() > 1 && BoxOf(curves.back()).SquareExtent() <= gap * gap) {
      throw kernel::LocatedOn({curves_[i]},
                              ModelerError<ZOLTopOpInError>("TopOpInContour_ERR_WithinGap", 0, {BuildFromNum(i)}));
    }
  }

  JournalRecorder recorder(Journal(), {.changed = curves_});
  Network network(CutAtMeetings(SubShapes(MakeCompound(curves), TopAbs_EDGE), gap, recorder));
  // Only one overhang goes in each round, because its removal can join the others into a plain
  // run. Of three arms of lengths 1, 2 and 3 that meet in a point, the 1 is dropped, and 2 and 3
  // stay as one open contour. If a branching has no overhang left, as where two loops touch, no
  // choice is possible and the operator fails.
  while (network.Branches()) {
    if (!network.DropShortestOverhang()) throw ModelerError<ZOLTopOpInError>("TopOpInContour_ERR_Branch");
  }
  return recorder.Finish(MakeBody(Factory(), MakeCompound(network.Edges())));
}

ZOLBody_var ZOLIRKNContourTopOperator::Compute() {
  try {
    return Guarded("contour", [this] { return MakeContour(); });
  } catch (const ZOLError& error) {
    SetStatus(ZOLError::GetReturn(error));
    return nullptr;
  }
}

ZOLVar<ZOLIRKNContourTopOperator> ZOLRKNCreateContourTopOperator(const ZOLGeoFactory_var& factory,
                                                                 const ZOLTopData& data,
                                                                 const ZOLListPtrZOLBody& curves,
                                                                 const ZOLBody_var& support, double gap) {
  // MakeContour dereferences each curve, so a null one is turned away here. An empty list passes
  // and fails later with its own error.
  if (!support || curves.Contains(nullptr)) return nullptr;
  return ZOLCreateOperator<ZOLIRKNContourTopOperator>({"ContourTopOperator", factory, data}, curves, support, gap);
}

/*
 * Joins edges at nearby ends and faces along nearby edges, and turns connected faces to agree.
 * SewEdges groups vertices with VertexClusters and rebuilds the edges that touch a replaced
 * vertex. SewFaces runs the kernel's sewing on a copy, with a second pass when an edge seems to
 * need a third face. Both journal what became of the cells and return one shape per input, in
 * order. The searches for neighbours start from OverlappingBoxPairs and then measure real
 * distances.
 */
#include "modeler/kernel/adapters/Sew.h"

#include <numeric>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>

namespace kernel {
namespace {

using Pair = std::pair<std::size_t, std::size_t>;

// The explorer visits a shared cell once for each use, while SubShapes lists it once. A seam edge
// therefore counts twice within a single face.
ShapeMap<int> CountUses(const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
  ShapeMap<int> uses;
  for (TopExp_Explorer use(shape, type); use.More(); use.Next()) ++uses[use.Current()];
  return uses;
}

std::vector<Bnd_Box> BoxesOf(const Shapes& shapes, double margin) {
  std::vector<Bnd_Box> boxes;
  for (const TopoDS_Shape& shape : shapes) {
    boxes.push_back(BoxOf(shape));
    boxes.back().Enlarge(margin);
  }
  return boxes;
}

/// Which vertices of a set of edges become one.
class VertexClusters {
 public:
  // Each vertex starts as a cluster of its own. Near pairs are then merged, nearest first, unless
  // that would make a short edge vanish.
  VertexClusters(const Shapes& edges, double distance) : vertices_(SubShapes(MakeCompound(edges), TopAbs_VERTEX)) {
    for (std::size_t i = 0; i < vertices_.size(); ++i) positions_[vertices_[i]] = i;
    parents_.resize(vertices_.size());
    std::iota(parents_.begin(), parents_.end(), 0);

    const std::vector<Pair> keptApart = EndsOfShortEdges(edges, distance);
    for (const Pair& near : NearPairs(edges, distance)) {
      // The roots are compared afresh for each pair, so indirect merges count too. If a short edge
      // has its ends in clusters 2 and 5 and vertex 7 has joined 2, the pair (5, 7) also reads as
      // (2, 5) and is refused. The earlier root survives.
      const Pair merged = RootsOf(near);
      const auto collapses = [&](const Pair& ends) { return RootsOf(ends) == merged; };
      if (std::none_of(keptApart.begin(), keptApart.end(), collapses)) parents_[merged.second] = merged.first;
    }
  }

  /// For each vertex that has to change, the vertex that replaces its cluster: at the root's point, with a tolerance
  /// wide enough for the whole cluster.
  ShapeMap<TopoDS_Vertex> Replacements() const {
    // Gathers at each root the radius that covers all members' tolerance spheres. A member with
    // tolerance 0.002 at a distance of 0.05 asks for 0.052. Coincident members add no offset, so
    // repeated sewing does not inflate the tolerance.
    std::vector<double> reach(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
      const double offset = Separation({i, RootOf(i)}), own = BRep_Tool::Tolerance(TopoDS::Vertex(vertices_[i]));
      reach[RootOf(i)] = std::max(reach[RootOf(i)], offset < ZOLTolerance::LengthEpsilon ? own : own + offset);
    }
    ShapeMap<TopoDS_Vertex> replacements;
    // A root comes before its members, so its new vertex is in the map by the time they look it
    // up. A root that is already wide enough gets no entry and stays in use.
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
      const TopoDS_Vertex& root = TopoDS::Vertex(vertices_[RootOf(i)]);
      const bool isWideEnough = reach[RootOf(i)] <= BRep_Tool::Tolerance(root);
      if (RootOf(i) != i) {
        replacements[vertices_[i]] = isWideEnough ? root : replacements.at(root);
      } else if (!isWideEnough) {
        BRep_Builder().MakeVertex(replacements[root], BRep_Tool::Pnt(root), reach[i]);
      }
    }
    return replacements;
  }

 private:
  std::size_t RootOf(std::size_t i) const { return parents_[i] == i ? i : RootOf(parents_[i]); }
  Pair RootsOf(const Pair& pair) const { return std::minmax({RootOf(pair.first), RootOf(pair.second)}); }
  double Separation(const Pair& pair) const {
    return SamplePoint(vertices_[pair.first]).Distance(SamplePoint(vertices_[pair.second]));
  }

  /// The pairs of vertices near enough to merge that include a free end, the nearest first.
  std::vector<Pair> NearPairs(const Shapes& edges, double distance) const {
    // A vertex used once is a free end. A closed edge uses its vertex twice, so it offers none.
    const ShapeMap<int> uses = CountUses(MakeCompound(edges), TopAbs_VERTEX);
    std::vector<Pair> pairs = OverlappingBoxPairs(BoxesOf(vertices_, distance));
    std::erase_if(pairs, [&](const Pair& pair) {
      const bool hasFreeEnd = uses.at(vertices_[pair.first]) == 1 || uses.at(vertices_[pair.second]) == 1;
      return !hasFreeEnd || Separation(pair) > distance + ZOLTolerance::LengthEpsilon;
    });
    // Close pairs must merge before distant ones can claim their vertices. Equal distances keep
    // the index order, which makes the outcome repeatable.
    std::stable_sort(pairs.begin(), pairs.end(), [&](auto& a, auto& b) { return Separation(a) < Separation(b); });
    return pairs;
  }

  /// A long edge whose ends are close is a loop; a short one would vanish.
  std::vector<Pair> EndsOfShortEdges(const Shapes& edges, double distance) const {
    // With a distance of 0.1, an edge 0.25 long keeps its ends apart, while one 5 long with ends
    // 0.05 apart may close.
    const double shortLength = 3 * distance;
    std::vector<Pair> pairs;
    for (const TopoDS_Shape& shape : edges) {
      const TopoDS_Edge& edge = TopoDS::Edge(shape);
      const Pair ends{positions_.at(TopExp::FirstVertex(edge)), positions_.at(TopExp::LastVertex(edge))};
      // An edge is at least as long as the gap between its ends, so this skips the costlier length
      // measurement.
      if (Separation(ends) > shortLength) continue;
      if (GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge)) <= shortLength) pairs.push_back(ends);
    }
    return pairs;
  }

  Shapes vertices_;
  ShapeMap<std::size_t> positions_;
  /// The union-find forest of clusters: each vertex points to an earlier vertex of its cluster, or to itself.
  std::vector<std::size_t> parents_;
};

TopoDS_Shape OnNewVertices(const TopoDS_Shape& edge, const ShapeMap<TopoDS_Vertex>& replacements) {
  // The vertices are read and added in the forward sense, since iterating over a reversed edge
  // would flip them. The edge's own orientation is put back at the end.
  const TopoDS_Shape forward = edge.Oriented(TopAbs_FORWARD);
  TopoDS_Shape rebuilt = forward.EmptyCopied();
  bool isChanged = false;
  for (TopoDS_Iterator vertex(forward); vertex.More(); vertex.Next()) {
    const auto found = replacements.find(vertex.Value());
    const bool isReplaced = found != replacements.end();
    BRep_Builder().Add(rebuilt, isReplaced ? found->second.Oriented(vertex.Value().Orientation()) : vertex.Value());
    isChanged |= isReplaced;
  }
  // An untouched edge is returned itself, not its rebuilt twin, so it keeps its identity and its
  // sharing with other shapes.
  return isChanged ? rebuilt.Oriented(edge.Orientation()) : edge;
}

/// One pass of the kernel's sewing, which writes on the faces.
Shapes SewInPlace(const Shapes& faces, double distance, bool nonManifold, JournalRecorder& recorder) {
  // The small addition lets a gap of exactly the given distance close.
  BRepBuilderAPI_Sewing sewing(distance + ZOLTolerance::LengthEpsilon);
  sewing.SetNonManifoldMode(nonManifold);
  for (const TopoDS_Shape& face : faces) sewing.Add(face);
  sewing.Perform();
  for (const TopAbs_ShapeEnum type : {TopAbs_EDGE, TopAbs_VERTEX}) {
    for (const TopoDS_Shape& cell : SubShapes(MakeCompound(faces), type)) {
      // An edge that was cut becomes several.
      for (const TopoDS_Shape& piece : SubShapes(sewing.ModifiedSubShape(cell), type)) recorder.Modified(cell, piece);
    }
  }
  Shapes sewn;
  for (const TopoDS_Shape& face : faces) {
    const Shapes images = SubShapes(sewing.Modified(face), TopAbs_FACE);
    // A face without an image stands for itself, so the result keeps the order and number of the
    // inputs, and their orientations.
    sewn.push_back((images.empty() ? face : images.front()).Oriented(face.Orientation()));
    recorder.Modified(face, sewn.back());
  }
  return sewn;
}

struct EdgeCounts {
  std::size_t all = 0, free = 0;  ///< The counts of the edges that SubShapes and UsedOnce would list.
  bool operator==(const EdgeCounts&) const = default;
};

EdgeCounts CountEdges(const TopoDS_Shape& shape) {
  // Holds the number of uses and the orientation of the first one, since later uses leave the
  // entry in place.
  ShapeMap<std::pair<int, TopAbs_Orientation>> uses;
  for (TopExp_Explorer use(shape, TopAbs_EDGE); use.More(); use.Next()) {
    // A degenerated edge, such as the pole of a sphere, has no length and says nothing about
    // joining.
    if (BRep_Tool::Degenerated(TopoDS::Edge(use.Current()))) continue;
    ++uses.try_emplace(use.Current(), 0, use.Current().Orientation()).first->second.first;
  }
  EdgeCounts counts{.all = uses.size()};
  for (const auto& [edge, use] : uses) counts.free += use.first == 1 && use.second != TopAbs_INTERNAL;
  return counts;
}

/// Whether a free edge runs along an edge that already has its two faces.
bool HasBranch(const Shapes& faces, double distance) {
  const TopoDS_Compound all = MakeCompound(faces);
  const ShapeMap<int> uses = CountUses(all, TopAbs_EDGE);
  const Shapes edges = SubShapes(all, TopAbs_EDGE);
  const std::vector<Bnd_Box> boxes = BoxesOf(edges, distance);
  // The pair comes in index order, so the two may have to be swapped to put the free edge first.
  // Pairs without exactly one free edge are skipped.
  for (auto [free, inner] : OverlappingBoxPairs(boxes)) {
    if (uses.at(edges[free]) != 1) std::swap(free, inner);
    if (uses.at(edges[free]) != 1 || uses.at(edges[inner]) == 1) continue;
    const gp_Pnt middle = SamplePoint(edges[free]);
    // The box is a cheap filter before the exact distance. A single point of the free edge is
    // tested.
    if (!boxes[inner].IsOut(middle) && Distance(edges[inner], middle) <= distance) return true;
  }
  return false;
}

}  // namespace

Shapes SewEdges(const Shapes& edges, double distance, JournalRecorder& recorder) {
  const ShapeMap<TopoDS_Vertex> replacements = VertexClusters(edges, distance).Replacements();
  Shapes sewn;
  for (const TopoDS_Shape& edge : edges) {
    sewn.push_back(OnNewVertices(edge, replacements));
    recorder.Modified(edge, sewn.back());
    for (const TopoDS_Shape& vertex : SubShapes(edge, TopAbs_VERTEX)) {
      if (const auto found = replacements.find(vertex); found != replacements.end()) {
        recorder.Modified(vertex, found->second);
      }
    }
  }
  return sewn;
}

Shapes SewFaces(const Shapes& faces, double distance, JournalRecorder& recorder) {
  if (faces.empty()) return {};
  const TopoDS_Compound original = MakeCompound(faces);
  // Sewing writes on its faces, so it gets copies that share the geometry. The copy is journaled
  // first, so that later changes can be traced from the originals through it.
  const TopoDS_Shape copy = BRepBuilderAPI_Copy(original, /*copyGeom=*/false);
  recorder.RecordCopy(original, copy);

  // The kernel's sewing is more reliable when it can assume two faces to an edge, so edges where more than two faces
  // meet get a pass of their own.
  Shapes sewn = SewInPlace(SubShapes(copy, TopAbs_FACE), distance, /*nonManifold=*/false, recorder);
  if (HasBranch(sewn, distance)) sewn = SewInPlace(sewn, distance, /*nonManifold=*/true, recorder);

  // Joining changes the counts: two separate squares have 8 edges, all free, and sewn along one
  // side they have 7, of which 6 are free. Equal counts mean that nothing was joined, and the
  // caller gets its own faces back.
  return CountEdges(MakeCompound(sewn)) == CountEdges(original) ? faces : sewn;
}

std::optional<Pair> OrientAlike(Shapes& faces) {
  struct Use {
    std::size_t face;
    TopAbs_Orientation orientation;
  };
  // Filled from the faces as given. The orientations stay valid during the walk because no face is
  // reversed before it ends.
  ShapeMap<std::vector<Use>> usesOf;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (faces[i].ShapeType() != TopAbs_FACE) continue;
    for (TopExp_Explorer edge(faces[i], TopAbs_EDGE); edge.More(); edge.Next()) {
      usesOf[edge.Current()].push_back({i, edge.Current().Orientation()});
    }
  }
  std::optional<Pair> conflict;
  // Empty for a face not reached yet, otherwise whether it has to be reversed.
  std::vector<std::optional<bool>> isTurned(faces.size());
  for (std::size_t seed = 0; seed < faces.size(); ++seed) {
    if (isTurned[seed] || faces[seed].ShapeType() != TopAbs_FACE) continue;
    // The first face of each connected group keeps its sense and the rest follow it.
    isTurned[seed] = false;
    for (std::vector<std::size_t> open{seed}; !open.empty();) {
      const std::size_t face = open.back();
      open.pop_back();
      for (const TopoDS_Shape& edge : SubShapes(faces[face], TopAbs_EDGE)) {
        const std::vector<Use>& uses = usesOf[edge];
        // Free edges, seams and edges with three or more faces do not tell how neighbours should
        // run, so the walk does not cross them.
        if (uses.size() != 2 || uses[0].face == uses[1].face) continue;
        const std::size_t other = uses[0].face == face ? uses[1].face : uses[0].face;
        // Faces that agree run through their common edge in opposite senses.
        const bool mustTurn = *isTurned[face] != (uses[0].orientation == uses[1].orientation);
        if (!isTurned[other]) open.push_back(other);
        // A face reached again may need the opposite of what was decided, as on a Moebius strip.
        // The first decision stands, the last such pair is returned, and the faces are turned all
        // the same.
        if (isTurned[other].value_or(mustTurn) != mustTurn) conflict = Pair(face, other);
        isTurned[other] = isTurned[other].value_or(mustTurn);
      }
    }
  }
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (isTurned[i].value_or(false)) faces[i].Reverse();
  }
  return conflict;
}

Shapes UsedOnce(const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
  const ShapeMap<int> uses = CountUses(shape, type);
  Shapes cells = SubShapes(shape, type);
  // An internal cell may be used once without being a border, so it is left out.
  std::erase_if(cells,
                [&](const TopoDS_Shape& cell) { return uses.at(cell) != 1 || cell.Orientation() == TopAbs_INTERNAL; });
  return cells;
}

std::vector<Pair> OverlappingBoxPairs(const std::vector<Bnd_Box>& boxes) {
  // Sweep along a skewed direction, so that a row or a flat grid of boxes, which models often have, is not all crossed
  // at once.
  const gp_XYZ direction(0.55, 0.64, 0.53);
  // All components of the direction are positive, so the lowest corner of a box projects to its
  // start and the highest to its end. The boxes must not be void, as those have no corners.
  std::vector<std::pair<double, std::size_t>> starts;
  for (std::size_t i = 0; i < boxes.size(); ++i) starts.emplace_back(direction.Dot(boxes[i].CornerMin().XYZ()), i);
  std::sort(starts.begin(), starts.end());

  std::vector<Pair> pairs;
  for (auto first = starts.begin(); first != starts.end(); ++first) {
    const Bnd_Box& box = boxes[first->second];
    const double end = direction.Dot(box.CornerMax().XYZ());
    // The starts are sorted, so the first one past the end rules out all that follow. A box that
    // ends at 3 is compared with one starting at 2, and the scan stops at one starting at 5.
    for (auto second = first + 1; second != starts.end() && second->first <= end; ++second) {
      if (!box.IsOut(boxes[second->second])) pairs.emplace_back(std::minmax(first->second, second->second));
    }
  }
  // Sorting by index makes the order independent of the sweep, which NearPairs needs for its ties.
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

}  // namespace kernel

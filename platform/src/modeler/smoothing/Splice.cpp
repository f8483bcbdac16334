/*
 * Builds the new wire from what is left of the old edges and the patches between them. The pieces
 * are collected as links in wire order, and a link with a start vertex begins a new edge while one
 * without continues the edge before it. The list is then turned so that it begins with a start
 * vertex, and each run up to the next such link becomes one edge. Every old edge is recorded with
 * the new edges that took its place.
 */
#include "modeler/smoothing/Splice.h"

#include <span>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>

#include "modeler/kernel/adapters/Guard.h"

namespace kernel::smoothing {
namespace {

/// Shorter leftovers of an edge are dropped, and curves this close count as meeting.
constexpr double kCrumb = 1e-6;

/// One of the curves that the new wire is strung together from.
struct Link {
  Handle(Geom_BoundedCurve) curve;  ///< Running as the wire does.
  Shapes origins;                   ///< The edges that it lies on or stands for.
  bool isWholeEdge = false;
  TopoDS_Vertex start{};  ///< Where a new edge starts with it.
};

// Stretches and patches must be added in the order of the wire, because the links are later joined
// in the order in which they were added.
class LinkList {
 public:
  LinkList(const WireView& wire, const Vertices& dropped) : wire_(wire), dropped_(dropped) {}

  void AddStretch(double from, double to) {
    for (std::size_t i = wire_.SpanIndexAt(from); i < wire_.Spans().size() && wire_.Spans()[i].start < to; ++i) {
      const WireView::Span& span = wire_.Spans()[i];
      const double start = std::max(from, span.start), end = std::min(to, span.end);
      // Also keeps a stretch of almost no length from becoming a degenerate curve.
      if (end - start < kCrumb) continue;
      // Along a reversed edge the parameters fall as the wire advances, so they are sorted for the
      // trimming and the curve is turned round afterwards.
      const auto [low, high] = std::minmax({wire_.ParameterAt(i, start), wire_.ParameterAt(i, end)});
      double first = 0, last = 0;
      Link link{new Geom_TrimmedCurve(BRep_Tool::Curve(span.edge, first, last), low, high), {span.edge}};
      if (span.edge.Orientation() == TopAbs_REVERSED) link.curve->Reverse();
      // Exact comparison works because an uncut end is taken over unchanged from the span.
      link.isWholeEdge = start == span.start && end == span.end;
      const TopoDS_Vertex vertex = TopExp::FirstVertex(span.edge, /*CumOri=*/true);
      // A stretch that begins inside an edge or at a dropped vertex gets no start, and so merges
      // with the link before it.
      if (start == span.start && !dropped_.contains(vertex)) link.start = vertex;
      links.push_back(link);
    }
  }

  void AddPatch(const Patch& patch) {
    // The end is looked up on its arriving side, so that a patch ending at a vertex does not claim
    // the edge after it.
    const std::size_t first = wire_.SpanIndexAt(patch.from), last = wire_.SpanIndexAt(patch.to, WireView::kArriving);
    Shapes covered{wire_.Spans()[first].edge};
    // Wraps round the start of a closed wire: with four spans, a patch from span 3 to span 0
    // covers 3 and then 0.
    for (std::size_t i = first; i != last; covered.push_back(wire_.Spans()[i].edge)) i = (i + 1) % wire_.Spans().size();

    const auto curve = [&](std::size_t i) { return Handle(Geom_BoundedCurve)::DownCast(patch.curves[i]); };
    if (patch.curves.size() == 1) return links.push_back({curve(0), covered});
    links.push_back({curve(0), {covered.front()}});
    // The new vertex ends the edge before the corner and starts the one after it, so the two share
    // it.
    links.push_back({curve(1), {covered.back()}, false, MakeVertex(curve(1)->StartPoint(), kCrumb)});
    corners[patch.corner] = links.back().start;
  }

  std::vector<Link> links;
  ShapeMap<TopoDS_Shape> corners;

 private:
  const WireView& wire_;
  const Vertices& dropped_;
};

TopoDS_Shape MakeEdge(std::span<const Link> links, const TopoDS_Vertex& end) {
  // An edge that nothing touched is returned as it is, which keeps its cell the same.
  if (links.size() == 1 && links.front().isWholeEdge) return links.front().origins.front();
  GeomConvert_CompCurveToBSplineCurve string(links.front().curve);
  for (const Link& link : links.subspan(1)) {
    // A dropped leftover can leave up to one crumb between neighbouring curves, so the tolerance
    // must be wider than that.
    if (!string.Add(link.curve, 2 * kCrumb, /*After=*/true)) throw Failure("smoothing", "two curves do not meet");
  }
  const Handle(Geom_BSplineCurve) curve = string.BSplineCurve();
  const BRep_Builder builder;
  TopoDS_Edge edge;
  builder.MakeEdge(edge, curve, Precision::Confusion());
  // The joined curve already runs as the wire does, so the start goes in forward and the end
  // reversed.
  builder.Add(edge, links.front().start.Oriented(TopAbs_FORWARD));
  builder.Add(edge, end.Oriented(TopAbs_REVERSED));
  builder.Range(edge, curve->FirstParameter(), curve->LastParameter());
  return edge;
}

}  // namespace

Spliced Splice(const WireView& wire, const std::vector<Patch>& patches, const Vertices& dropped,
               JournalRecorder& recorder) {
  // A patch over the vertex at which a closed wire starts is the last, and the new wire starts where it ends.
  const double overrun = patches.empty() ? 0 : std::max(0.0, patches.back().to - wire.Length());
  LinkList list(wire, dropped);
  double done = overrun;
  for (const Patch& patch : patches) {
    list.AddStretch(done, patch.from);
    list.AddPatch(patch);
    done = patch.to;
  }
  if (overrun == 0) list.AddStretch(done, wire.Length());

  std::vector<Link>& links = list.links;
  const auto startsEdge = [](const Link& link) { return !link.start.IsNull(); };
  // If no link has a start, as on a closed wire whose vertices have all gone, the order stays and
  // the first link gets a new vertex.
  std::rotate(links.begin(), std::find_if(links.begin(), links.end(), startsEdge), links.end());
  if (!startsEdge(links.front())) links.front().start = MakeVertex(links.front().curve->StartPoint(), kCrumb);
  const TopoDS_Vertex start = TopExp::FirstVertex(wire.Spans().front().edge, /*CumOri=*/true);
  const TopoDS_Vertex end = TopExp::LastVertex(wire.Spans().back().edge, /*CumOri=*/true);
  // Must come after the rotation and the new vertex, since a closed wire has to end at the very
  // vertex where its first edge now starts.
  const TopoDS_Vertex finish = start.IsSame(end) ? links.front().start : end;

  Spliced spliced{.edges = {}, .corners = list.corners};
  for (auto first = links.begin(), next = first; first != links.end(); first = next) {
    next = std::find_if(first + 1, links.end(), startsEdge);
    spliced.edges.push_back(MakeEdge({first, next}, next == links.end() ? finish : next->start));
    for (const Link& link : std::span(first, next)) {
      // An edge split by a corner is recorded under each of the new edges that it went into.
      for (const TopoDS_Shape& origin : link.origins) recorder.Modified(origin, spliced.edges.back());
    }
  }
  return spliced;
}

}  // namespace kernel::smoothing

// Every wire is given a raw outline, loops and all. The outlines are cut where they cross, and the pieces that come
// nearer to a wire than the offset are dropped.
#include "modeler/ThickWire.h"

#include <numeric>

#include <BOPAlgo_Builder.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>

#include "modeler/SurfaceQueries.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/adapters/Sew.h"
#include "modeler/kernel/numerics/FitCurve.h"
#include "modeler/kernel/numerics/Roots.h"
#include "modeler/kernel/numerics/WireView.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;
using ZOLTolerance::kResolution;

namespace {

constexpr std::string_view kOperation = "rolling offset";
constexpr double kFitTolerance = 1e-6;
constexpr double kContact = 1e-5;
constexpr int kSteps = 64;

/// The kernel only finds crossings between different edges. A stretch that turns by less than half a turn cannot cross
/// itself, nor can an arc, and the same holds for their offsets. The answer starts with `from` and ends with `to`.
std::vector<double> SplitIntoHalfTurns(const WireView& wire, const WireView::Span& span, double from, double to) {
  constexpr double kMostTurn = 0.9 * ZOLPI;
  if (BRepAdaptor_Curve(span.edge).GetType() == GeomAbs_Circle) return {from, to};
  const auto at = [&](int step) { return std::lerp(from, to, static_cast<double>(step) / kSteps); };
  std::vector<double> cuts{from};
  double turn = 0;
  for (int step = 1; step <= kSteps; ++step) {
    const double angle = wire.TangentAt(at(step - 1)).GetAngleTo(wire.TangentAt(at(step), WireView::kArriving));
    if (turn > 0 && turn + angle > kMostTurn) {
      cuts.push_back(at(step - 1));
      turn = 0;
    }
    turn += angle;
  }
  cuts.push_back(to);
  return cuts;
}

/// Collects raw outlines, which run counter-clockwise about the normal.
struct Outline {
  ZOLMathDirection normal;
  double offset;
  Shapes edges{};

  void AddAround(const WireView& wire) {
    for (const WireView& way : {wire, wire.Reversed()}) {
      for (const WireView::Span& span : way.Spans()) AddRightOf(way, span);
      for (const WireView::Joint& joint : way.Joints()) {
        AddTurn(joint.arriving, joint.arriving.tangent.GetAngleTo(joint.leaving.tangent, normal));
      }
      if (!way.IsClosed()) AddTurn(way.At(way.Length()), ZOLPI);
    }
  }

  /// Leaves out the stretches that bend more tightly than the offset, where it would run backwards.
  void AddRightOf(const WireView& wire, const WireView::Span& span) {
    const auto at = [&](double length) {
      return wire.At(length, 2 * length < span.start + span.end ? WireView::kLeaving : WireView::kArriving);
    };
    const auto advance = [&](double length) {
      const WireView::Station station = at(length);
      return 1 - Dot(station.curvature, ToTheRight(station)) - ZOLTolerance::LengthEpsilon;
    };
    const auto point = [&](double length) {
      const WireView::Station station = at(length);
      return ToPnt(station.point + ToTheRight(station));
    };
    const std::vector<double> cusps = SplitAtSignChanges(advance, span.start, span.end, kSteps);
    for (std::size_t i = 1; i < cusps.size(); ++i) {
      const double middle = (cusps[i - 1] + cusps[i]) / 2;
      if (advance(middle) <= 0 || point(cusps[i - 1]).Distance(point(middle)) < kResolution) continue;
      const std::vector<double> cuts = SplitIntoHalfTurns(wire, span, cusps[i - 1], cusps[i]);
      for (std::size_t j = 1; j < cuts.size(); ++j) {
        edges.push_back(FitEdge({point, cuts[j - 1], cuts[j], kFitTolerance}, kOperation));
      }
    }
  }

  /// A turn to the left opens a gap on the right, which an arc closes.
  void AddTurn(const WireView::Station& station, double angle) {
    if (angle * offset < kContact) return;
    const gp_Ax2 frame(ToPnt(station.point), ToDir(normal), ToDir(ToTheRight(station)));
    edges.push_back(BRepBuilderAPI_MakeEdge(gp_Circ(frame, offset), 0, angle));
  }

  ZOLMathVector ToTheRight(const WireView::Station& station) const {
    return offset * ZOLMathDirection(Cross(station.tangent, normal));
  }
};

/// The kernel takes a time that grows with the ratio of the size of the outlines to the distance within which they
/// meet, so that distance grows with the offset, to the resolution at the far end of the working range.
///
/// The kernel cuts only shapes of different arguments, and finds an argument by a search along all of them, which
/// among thousands of edges costs more than the cut. So the edges go in as few groups as there can be, no two of a
/// group with boxes that meet, widened beyond the distance within which the kernel looks: each pair that can cross is
/// still in two groups. The pieces come back in the order of the edges that they are cut from.
Shapes CutAtCrossings(const Shapes& edges, double offset) {
  if (edges.size() < 2) return edges;
  const double fuzzy = std::clamp(kResolution * offset / ZOLTolerance::kWorkingRange, kContact, kResolution);
  std::vector<Bnd_Box> boxes;
  for (const TopoDS_Shape& edge : edges) {
    boxes.push_back(BoxOf(edge));
    boxes.back().Enlarge(2 * fuzzy + kResolution);
  }
  std::vector<std::vector<std::size_t>> later(edges.size());
  for (const auto& [first, second] : OverlappingBoxPairs(boxes)) later[first].push_back(second);
  // Each edge takes the first group that none of the earlier edges whose boxes meet its own is in.
  std::vector<std::vector<std::size_t>> taken(edges.size());
  std::vector<TopoDS_Compound> groups;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    std::vector<std::size_t>& used = taken[i];
    std::sort(used.begin(), used.end());
    std::size_t group = 0;
    while (std::binary_search(used.begin(), used.end(), group)) ++group;
    for (const std::size_t next : later[i]) taken[next].push_back(group);
    if (group == groups.size()) BRep_Builder().MakeCompound(groups.emplace_back());
    BRep_Builder().Add(groups[group], edges[i]);
  }
  BOPAlgo_Builder cutter;
  for (const TopoDS_Compound& group : groups) cutter.AddArgument(group);
  cutter.SetFuzzyValue(fuzzy);
  cutter.Perform();
  if (cutter.HasErrors()) throw Failure(kOperation, "the outlines cannot be intersected");
  Shapes pieces;
  SmallSet<TopoDS_Shape, ShapeKeys> seen;
  const auto add = [&](const TopoDS_Shape& piece) {
    if (seen.Insert(piece).second) pieces.push_back(piece);
  };
  for (const TopoDS_Shape& edge : edges) {
    if (const TopTools_ListOfShape* images = cutter.Images().Seek(edge)) {
      for (const TopoDS_Shape& image : *images) add(image);
    } else {
      add(edge);
    }
  }
  return pieces;
}

/// Where two outlines cross at a slight angle, the stubs beyond the crossing are too near the border to be told from
/// it by their distance.
void DropLooseEnds(Shapes& edges) {
  for (bool dropped = true; dropped;) {
    ShapeMap<int> uses;
    const auto first = [](const TopoDS_Shape& edge) { return TopExp::FirstVertex(TopoDS::Edge(edge)); };
    const auto last = [](const TopoDS_Shape& edge) { return TopExp::LastVertex(TopoDS::Edge(edge)); };
    for (const TopoDS_Shape& edge : edges) {
      ++uses[first(edge)];
      ++uses[last(edge)];
    }
    dropped =
        std::erase_if(edges, [&](const TopoDS_Shape& edge) { return uses[first(edge)] < 2 || uses[last(edge)] < 2; });
  }
}

/// The wires, each with its box widened by the offset: only a wire whose box holds a point can come nearer to it.
struct Nearby {
  std::vector<WireView> wires;
  std::vector<Bnd_Box> boxes;

  Nearby(std::vector<WireView> views, double offset) : wires(std::move(views)) {
    for (const WireView& wire : wires) {
      Bnd_Box& box = boxes.emplace_back();
      for (const WireView::Span& span : wire.Spans()) box.Add(BoxOf(span.edge));
      box.Enlarge(offset);
    }
  }

  /// Whether one of `count` points spread over the edge comes nearer than `distance`, at most the offset, to a wire.
  /// For more than one point, the wires whose boxes miss the edge's are left out first.
  bool Intrudes(const TopoDS_Shape& edge, int count, double distance) const {
    std::vector<std::size_t> near(wires.size());
    std::iota(near.begin(), near.end(), 0);
    if (count > 1) {
      const Bnd_Box reach = BoxOf(edge);
      std::erase_if(near, [&](std::size_t j) { return boxes[j].IsOut(reach); });
    }
    const BRepAdaptor_Curve curve(TopoDS::Edge(edge));
    for (int i = 0; i < count; ++i) {
      const gp_Pnt point = curve.Value(std::lerp(curve.FirstParameter(), curve.LastParameter(), (i + 0.5) / count));
      for (const std::size_t j : near) {
        if (!boxes[j].IsOut(point) && wires[j].Project(ToMath(point)).distance < distance) return true;
      }
    }
    return false;
  }
};

Shapes Border(const Nearby& nearby, const ZOLMathDirection& normal, double offset) {
  constexpr int kChecks = 16;
  Outline outline{normal, offset};
  for (const WireView& wire : nearby.wires) outline.AddAround(wire);
  Shapes edges = CutAtCrossings(outline.edges, offset);
  std::erase_if(edges, [&](const TopoDS_Shape& edge) { return nearby.Intrudes(edge, 1, offset - kContact); });
  DropLooseEnds(edges);
  const auto intrudes = [&](const TopoDS_Shape& edge) { return nearby.Intrudes(edge, kChecks, offset - kResolution); };
  if (edges.empty() || std::any_of(edges.begin(), edges.end(), intrudes)) {
    throw Failure(kOperation, "the outline crosses itself");
  }
  return edges;
}

Shapes Within(const Shapes& edges, const ZOLBody& support) {
  if (WholeInfiniteCell(support)) return edges;
  TopTools_ListOfShape objects, tools;
  for (const TopoDS_Shape& edge : edges) objects.Append(edge);
  tools.Append(ShapeOf(support));
  BRepAlgoAPI_Common common;
  common.SetArguments(objects);
  common.SetTools(tools);
  common.SetNonDestructive(true);
  common.SetFuzzyValue(kResolution);
  common.Build();
  return SubShapes(common.Shape(), TopAbs_EDGE);
}

}  // namespace

ZOLBody_var ZOLIQBLTopThickWire::Compute() {
  PositiveLength(offset_, "offset");
  const std::optional<ZOLMathPlane> plane = ZOLRynUtilitiesBody::IsBodyAPlanarShell(support_);
  if (!plane) throw ZOLNotSupportedError(kOperation, "a support that is not flat", support_);
  // A curve given again adds nothing to the outline, and would cost as much as the first time.
  ZOLListPtrZOLBody curves = curves_;
  curves.RemoveDuplicates();
  std::vector<WireView> wires;
  for (const ZOLBody_var& curve : curves) {
    if (HasInfiniteCell(*curve)) throw ZOLNotSupportedError(kOperation, "an infinite line");
    for (const WireView& wire : WireView::AllOf(*curve)) wires.push_back(wire);
  }
  if (wires.empty()) return nullptr;
  Bnd_Box box;
  for (const WireView& wire : wires) {
    for (const ZOLMathPoint& point : wire.SamplePoints()) {
      if (plane->DistanceTo(point) > kResolution)
        throw ModelerError<ZOLTopOpInError>("TopOpInThickWire_ERR_OffSupport");
      box.Add(ToPnt(point));
    }
  }
  // Far beyond the curves, their outlines all hug one circle and cross at ever slighter angles: the kernel's cut at
  // the crossings then takes seconds, and minutes at a few thousand times more.
  constexpr double kMostOffsetToSize = 1000;
  if (offset_ > kMostOffsetToSize * std::max(std::sqrt(box.SquareExtent()), kResolution)) {
    throw ZOLNotSupportedError(kOperation, "an offset more than 1,000 times the size of its curves");
  }

  const Nearby nearby(std::move(wires), offset_);
  const Shapes border = ChainEdges(Within(Border(nearby, plane->GetNormal(), offset_), *support_), kResolution);
  return JournalRecorder(Journal(), {.used = curves_}).Finish(MakeBody(Factory(), MakeCompound(border)));
}

ZOLVar<ZOLIQBLTopThickWire> ZOLQBLCreateTopThickWire(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                     const ZOLListPtrZOLBody& curves, const ZOLBody_var& support,
                                                     double offset) {
  if (!support || curves.Contains(nullptr)) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopThickWire>({"TopThickWire", factory, data}, curves, support, offset);
}

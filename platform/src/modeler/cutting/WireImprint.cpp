// Wires are divided by hand: their contacts are often tangent and at an end, which the kernel's booleans blur.
#include <BOPTools_AlgoTools.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>

#include "modeler/cutting/Imprint.h"
#include "modeler/cutting/Locator.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/adapters/Sew.h"

namespace kernel::cutting {
namespace {

struct Operand {
  explicit Operand(const ZOLBody_var& operand)
      : body(operand), cells(TopCells(*operand)), vertices(SubShapes(ShapeOf(*operand), TopAbs_VERTEX)) {}

  ZOLBody_var body;
  Locator cells, vertices;
};

struct Meeting {
  enum Kind { kEnd, kVertex, kCrossing };  ///< From the most exact to the least.

  gp_Pnt point;
  Kind kind;
};

/// Finds where a wire meets another operand.
class MeetingFinder {
 public:
  MeetingFinder(const Operand& wire, const Operand& other, double tolerance)
      : wire_(wire), other_(other), tolerance_(tolerance) {}

  std::vector<Meeting> Find() const {
    std::vector<Meeting> candidates;
    AddVertices(wire_, other_, candidates);
    AddVertices(other_, wire_, candidates);
    if (other_.body->GetDimension() != kPointDimension) AddCrossings(candidates);
    std::stable_sort(candidates.begin(), candidates.end(), [](auto& a, auto& b) { return a.kind < b.kind; });
    std::vector<Meeting> meetings;
    for (const Meeting& candidate : candidates) {
      const auto isSame = [&](const Meeting& known) { return AreOne(known, candidate); };
      if (std::none_of(meetings.begin(), meetings.end(), isSame)) meetings.push_back(candidate);
    }
    return meetings;
  }

  /// Whether one of two wires ends there, tangent to the other.
  bool IsTangentEnd(const Meeting& meeting) const {
    const auto tangentOf = [&](const Operand& operand) {
      const Foot foot = operand.cells.Nearest(meeting.point).front();
      return TangentOf(foot.cell, foot.parameter);
    };
    return meeting.kind == Meeting::kEnd &&
           tangentOf(wire_).CrossMagnitude(tangentOf(other_)) < ZOLTolerance::kAngularResolution;
  }

 private:
  void AddVertices(const Operand& owner, const Operand& touched, std::vector<Meeting>& candidates) const {
    for (const ZOLCell_var& vertex : owner.body->GetAllCells(kPointDimension)) {
      const gp_Pnt point = SamplePoint(ShapeOf(*vertex));
      if (!touched.cells.Touches(point, tolerance_)) continue;
      candidates.push_back({point, vertex->GetNbBoundedCells(owner.body) < 2 ? Meeting::kEnd : Meeting::kVertex});
    }
  }

  void AddCrossings(std::vector<Meeting>& candidates) const {
    const TopoDS_Shape other = SizedTo(*other_.body, BoxOf(ShapeOf(*wire_.body)));
    BRepAlgoAPI_Section section(MakeCompound({SizedTo(*wire_.body, BoxOf(other))}), MakeCompound({other}), false);
    section.SetNonDestructive(true);
    section.SetFuzzyValue(tolerance_);
    section.SetToFillHistory(false);
    section.Build();
    if (section.HasErrors()) throw Failure("cut", "the elements cannot be intersected");
    for (const TopoDS_Shape& vertex : SubShapes(section.Shape(), TopAbs_VERTEX)) {
      const std::vector<Foot> feet = wire_.cells.Nearest(SamplePoint(vertex));
      if (other_.cells.Touches(feet.front().point, 2 * tolerance_)) {
        candidates.push_back({feet.front().point, Meeting::kCrossing});
      }
    }
  }

  /// A tangency or an overlap is one meeting. Only a stretch that lies in a surface keeps both its ends.
  bool AreOne(const Meeting& known, const Meeting& candidate) const {
    const double apart = known.point.Distance(candidate.point);
    if (apart <= 2 * tolerance_) return true;
    const ZOLDimension dimension = other_.body->GetDimension();
    if (dimension == kPointDimension) return false;
    if (dimension != kCurveDimension && candidate.kind != Meeting::kCrossing) return false;
    // Uneven fractions, which a third meeting of a regular figure does not hit.
    for (const double fraction : {0.37, 0.61}) {
      const gp_Pnt onChord = known.point.Translated(gp_Vec(known.point, candidate.point) * fraction);
      const gp_Pnt between = wire_.cells.Nearest(onChord).front().point;
      const double nearestEnd = std::min(between.Distance(known.point), between.Distance(candidate.point));
      if (nearestEnd < apart / 5 || !other_.cells.Touches(between, 2 * tolerance_)) return false;
    }
    return true;
  }

  const Operand& wire_;
  const Operand& other_;
  double tolerance_;
};

double ToleranceOf(const TopoDS_Shape& cell) {
  return cell.ShapeType() == TopAbs_VERTEX ? BRep_Tool::Tolerance(TopoDS::Vertex(cell))
                                           : BRep_Tool::Tolerance(TopoDS::Edge(cell));
}

/// The vertex that the wires are to share near the point: one of their own if it is wide enough for all. Only the
/// wires whose boxes, widened by twice the tolerance, hold the point can be near it.
TopoDS_Vertex Junction(const gp_Pnt& point, const std::vector<Operand>& wires, const std::vector<Bnd_Box>& boxes,
                       const ImprintSetting& setting) {
  std::vector<Foot> feet;
  for (std::size_t i = 0; i < wires.size(); ++i) {
    if (boxes[i].IsOut(point)) continue;
    const Operand& wire = wires[i];
    std::vector<Foot> near = wire.vertices.Nearest(point, setting.tolerance);
    if (near.empty()) near = wire.cells.Nearest(point, 2 * setting.tolerance);
    if (!near.empty()) feet.push_back(near.front());
  }
  const auto isVertex = [](const Foot& foot) { return foot.cell.ShapeType() == TopAbs_VERTEX; };
  std::stable_partition(feet.begin(), feet.end(), isVertex);
  const Foot& center = feet.at(0);
  double width = 0;
  for (const Foot& foot : feet) width = std::max(width, foot.point.Distance(center.point) + ToleranceOf(foot.cell));
  if (isVertex(center) && width <= ToleranceOf(center.cell) + ZOLTolerance::LengthEpsilon) {
    return TopoDS::Vertex(center.cell);
  }
  const TopoDS_Vertex vertex = MakeVertex(center.point, width);
  for (const Foot& foot : feet) {
    if (!isVertex(foot)) setting.recorder.Generated(foot.cell, vertex);
  }
  return vertex;
}

/// Divides the edges of one wire at junctions.
class WireDivider {
 public:
  WireDivider(const Operand& wire, const ImprintSetting& setting) : wire_(wire), setting_(setting) {}

  void Mark(const TopoDS_Vertex& junction) {
    const gp_Pnt point = BRep_Tool::Pnt(junction);
    const std::vector<Foot> own = wire_.vertices.Nearest(point, BRep_Tool::Tolerance(junction) + setting_.tolerance);
    for (const Foot& foot : own) {
      replaced_[foot.cell] = junction;
      setting_.recorder.Modified(foot.cell, junction);
      cuts_.insert(junction);
    }
    if (!own.empty()) return;
    for (const Foot& foot : wire_.cells.Within(point, BRep_Tool::Tolerance(junction) + ZOLTolerance::LengthEpsilon)) {
      stops_[foot.cell].push_back({foot.parameter, junction});
      cuts_.insert(junction);
    }
  }

  Imprint Divide() const {
    Imprint imprint{.cuts = cuts_};
    for (const ZOLDomain_var& domain : wire_.body->GetDomains()) {
      Shapes& edges = imprint.domains.emplace_back();
      for (const ZOLOrientedCell& use : domain->GetOrientedCells()) {
        Shapes parts = PartsOf(TopoDS::Edge(ShapeOf(*use.cell)));
        if (use.orientation == kNegative) std::reverse(parts.begin(), parts.end());
        for (const TopoDS_Shape& part : parts) edges.push_back(part.Oriented(ShapeOf(use).Orientation()));
      }
    }
    return imprint;
  }

 private:
  struct Stop {
    double parameter;
    TopoDS_Vertex vertex;
  };

  TopoDS_Vertex ImageOf(const TopoDS_Vertex& vertex) const {
    const auto found = replaced_.find(vertex);
    return found == replaced_.end() ? vertex : found->second;
  }

  Shapes PartsOf(const TopoDS_Edge& edge) const {
    const TopoDS_Vertex start = ImageOf(StartOf(edge)), end = ImageOf(EndOf(edge));
    const auto inner = stops_.find(edge);
    if (inner == stops_.end() && start.IsSame(StartOf(edge)) && end.IsSame(EndOf(edge))) return {edge};

    std::vector<Stop> stops = inner == stops_.end() ? std::vector<Stop>() : inner->second;
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.parameter < b.parameter; });
    double first = 0, last = 0;
    BRep_Tool::Range(edge, first, last);
    stops.insert(stops.begin(), {first, start});
    stops.push_back({last, end});
    Shapes parts;
    for (std::size_t i = 1; i < stops.size(); ++i) {
      const Stop &from = stops[i - 1], &to = stops[i];
      TopoDS_Edge part;
      BOPTools_AlgoTools::MakeSplitEdge(edge, from.vertex, from.parameter, to.vertex, to.parameter, part);
      setting_.recorder.Modified(edge, part);
      parts.push_back(part);
    }
    return parts;
  }

  const Operand& wire_;
  const ImprintSetting& setting_;
  ShapeMap<TopoDS_Vertex> replaced_;
  ShapeMap<std::vector<Stop>> stops_;
  ShapeSet cuts_;
};

std::vector<Meeting> MeetingsOfWires(const Operand& first, const Operand& second, const ImprintSetting& setting) {
  const MeetingFinder finder(first, second, setting.tolerance);
  std::vector<Meeting> meetings = finder.Find();
  const auto isCorner = [&](const Meeting& meeting) { return finder.IsTangentEnd(meeting); };
  if (setting.prefersCorners && std::any_of(meetings.begin(), meetings.end(), isCorner)) {
    std::erase_if(meetings, [](const Meeting& meeting) { return meeting.kind != Meeting::kEnd; });
  }
  return meetings;
}

}  // namespace

Imprint ImprintOnWire(const ZOLBody_var& wire, const ZOLBody_var& cutter, const ImprintSetting& setting) {
  const std::vector<Operand> wires{Operand(wire)};
  std::vector<Bnd_Box> boxes(1);
  boxes.front().SetWhole();
  const Operand other(cutter);
  WireDivider divider(wires.front(), setting);
  for (const Meeting& meeting : MeetingFinder(wires.front(), other, setting.tolerance).Find()) {
    const TopoDS_Vertex junction = Junction(meeting.point, wires, boxes, setting);
    setting.recorder.Generated(other.cells.Nearest(meeting.point).front().cell, junction);
    divider.Mark(junction);
  }
  return divider.Divide();
}

std::vector<Imprint> ImprintWires(const ZOLListPtrZOLBody& bodies, const ImprintSetting& setting) {
  // A wire given again is imprinted once: meeting itself, it would only be cut at its own vertices.
  ZOLListPtrZOLBody distinct = bodies;
  distinct.RemoveDuplicates();
  std::vector<Operand> wires;
  std::vector<Bnd_Box> boxes;
  for (const ZOLBody_var& body : distinct) {
    wires.emplace_back(body);
    boxes.push_back(BoxOf(ShapeOf(*body)));
    boxes.back().Enlarge(2 * setting.tolerance);
  }
  std::vector<TopoDS_Vertex> junctions;
  for (const auto& [i, k] : OverlappingBoxPairs(boxes)) {
    for (const Meeting& meeting : MeetingsOfWires(wires[i], wires[k], setting)) {
      const auto isThere = [&](const TopoDS_Vertex& known) {
        return Distance(known, meeting.point) <= 2 * setting.tolerance;
      };
      if (std::any_of(junctions.begin(), junctions.end(), isThere)) continue;
      junctions.push_back(Junction(meeting.point, wires, boxes, setting));
    }
  }
  std::unordered_map<const ZOLBody*, Imprint> imprinted;
  for (std::size_t i = 0; i < wires.size(); ++i) {
    WireDivider divider(wires[i], setting);
    for (const TopoDS_Vertex& junction : junctions) {
      Bnd_Box reach;
      reach.Add(BRep_Tool::Pnt(junction));
      reach.Enlarge(BRep_Tool::Tolerance(junction) + setting.tolerance);
      if (!boxes[i].IsOut(reach)) divider.Mark(junction);
    }
    imprinted.emplace(wires[i].body.get(), divider.Divide());
  }
  std::vector<Imprint> imprints;
  for (const ZOLBody_var& body : bodies) imprints.push_back(imprinted.at(body.get()));
  return imprints;
}

void OpenAtClosureVertices(Imprint& wire) {
  wire.division.reset();
  for (const Shapes& edges : wire.domains) {
    if (StartOf(edges.front()).IsSame(EndOf(edges.back()))) wire.openings.insert(StartOf(edges.front()));
  }
}

}  // namespace kernel::cutting

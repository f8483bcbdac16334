/*
 * Plans where the borders of a body's faces go, before any surface is changed. The constructor
 * first records which faces and borders are frozen, then decides for each shared edge whether it
 * closes or becomes tangent, and then fixes the places of the vertices that such edges touch. Each
 * step reads what the one before stored. Afterwards PinsOf samples a face's borders and asks for a
 * target and a normal at each sample, so both faces at an edge work from the same plan.
 */
#include "modeler/healing/Borders.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <GeomLProp_SLProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>

#include "modeler/kernel/adapters/Continuity.h"

namespace kernel::healing {
namespace {

constexpr int kPinsPerBorder = 96;

// Gives nothing for kinds that the table lacks, such as spline surfaces, so these cannot be frozen
// by type.
std::optional<ZOLSurfaceType> TypeOf(const TopoDS_Shape& face) {
  constexpr std::pair<GeomAbs_SurfaceType, ZOLSurfaceType> kTypes[] = {
      {GeomAbs_Plane, ZOLSurfaceType::kPlane},
      {GeomAbs_Cylinder, ZOLSurfaceType::kCylinder},
      {GeomAbs_Cone, ZOLSurfaceType::kCone},
      {GeomAbs_Sphere, ZOLSurfaceType::kSphere},
      {GeomAbs_Torus, ZOLSurfaceType::kTorus},
      {GeomAbs_SurfaceOfRevolution, ZOLSurfaceType::kRevolution},
      {GeomAbs_SurfaceOfExtrusion, ZOLSurfaceType::kExtrusion}};
  for (const auto& [kernelType, type] : kTypes) {
    if (BRepAdaptor_Surface(TopoDS::Face(face), /*R=*/false).GetType() == kernelType) return type;
  }
  return std::nullopt;
}

// TopExp goes by the orientation of the vertices, not of the edge, so end 0 is where the share is
// 0 for both uses of an edge.
TopoDS_Vertex VertexAt(const TopoDS_Edge& edge, int end) {
  return end == 0 ? TopExp::FirstVertex(edge) : TopExp::LastVertex(edge);
}

/// The mean of values, of those of frozen borders alone if there are any.
class Compromise {
 public:
  // The first frozen value discards what was gathered, and later loose ones are ignored. Loose 1
  // and 3 give 2; a frozen 10 after them gives 10, in whatever order they come.
  void Add(const gp_XYZ& value, bool isFrozen) {
    if (isFrozen && !hasFrozen_) *this = {};
    hasFrozen_ |= isFrozen;
    if (isFrozen != hasFrozen_) return;
    sum_ += value;
    ++count_;
  }
  // Needs at least one value, as it divides by the count.
  gp_XYZ Value() const { return sum_ / count_; }

 private:
  gp_XYZ sum_;
  int count_ = 0;
  bool hasFrozen_ = false;
};

}  // namespace

std::vector<Border> BordersOf(const TopoDS_Shape& face) {
  // Exploring the forward face gives the edges the orientation that CurveOnSurface needs to tell
  // the two curves of a seam apart.
  const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
  std::vector<Border> borders;
  for (TopExp_Explorer edge(forward, TopAbs_EDGE); edge.More(); edge.Next()) {
    Border border{TopoDS::Face(face), TopoDS::Edge(edge.Current()), BRep_Tool::Surface(forward), {}};
    border.curve = BRep_Tool::CurveOnSurface(border.edge, forward, border.first, border.last);
    borders.push_back(border);
  }
  return borders;
}

Targets::Targets(const ZOLBody& body, const ZOLIQBLHealing::Rules& rules) {
  const auto isNamed = [&](const TopoDS_Shape& shape) {
    return rules.frozenCells.contains(CellOf(body.GetFactory(), shape));
  };
  for (const TopoDS_Shape& face : SubShapes(ShapeOf(body), TopAbs_FACE)) {
    const std::optional<ZOLSurfaceType> type = TypeOf(face);
    isFrozen_[face] =
        isNamed(face) || (type && rules.frozenTypes.contains(*type)) || CellOf(body.GetFactory(), face)->IsInfinite();
    for (Border& border : BordersOf(face)) {
      border.isFrozen = isFrozen_[face] || isNamed(border.edge);
      // An edge gets one border if it is free and two if faces share it or it is a seam. Code that
      // reads front() and back() sees the same border twice on a free edge.
      joints_[border.edge].borders.push_back(border);
    }
  }
  Decide(body, rules);
  GatherCorners(body);
}

void Targets::Decide(const ZOLBody& body, const ZOLIQBLHealing::Rules& rules) {
  for (const SharedEdge& shared : SharedEdgesOf(ShapeOf(body))) {
    Joint& joint = joints_.at(shared.edge);
    // With both sides frozen, nothing may move, so the joint keeps its false flags.
    if (joint.borders.front().isFrozen && joint.borders.back().isFrozen) continue;
    joint.closes = shared.Gap() > std::max(rules.distance, Precision::Confusion());
    const double kink = shared.Kink() * ZOLRadianToDegree;
    // Naming an edge as sharp is not enough: its kink must also exceed the sharp angle.
    const bool staysSharp =
        kink > rules.sharpAngle && rules.sharpEdges.contains(CellOf(body.GetFactory(), shared.edge));
    // With a tangency angle of 1 and a continuity angle of 10, a kink of 0.5 is tangent and just
    // kept so, 5 is tangent and flattens, and 20 stays as it is.
    joint.isTangent = rules.makesTangent && !staysSharp && kink <= std::max(rules.continuityAngle, rules.tangencyAngle);
    joint.flattens = joint.isTangent && kink > rules.tangencyAngle;
  }
}

void Targets::GatherCorners(const ZOLBody& body) {
  // Every border that ends at a vertex has a say in its place, also those of edges that do not
  // change. The means are therefore read after the loop over all edges.
  ShapeMap<Compromise> corners;
  Shapes moving;
  for (const TopoDS_Shape& edge : SubShapes(ShapeOf(body), TopAbs_EDGE)) {
    const Joint& joint = joints_.at(edge);
    for (const int end : {0, 1}) {
      const TopoDS_Vertex vertex = VertexAt(TopoDS::Edge(edge), end);
      for (const Border& border : joint.borders) corners[vertex].Add(border.PointAt(end).XYZ(), border.isFrozen);
      if (joint.closes || joint.flattens) moving.push_back(vertex);
    }
  }
  for (const TopoDS_Shape& vertex : moving) corners_[vertex] = corners.at(vertex).Value();
}

/// Its own place or the one that it shares with its neighbour, drawn evenly towards where its ends are to go.
gp_Pnt Targets::TargetOf(const Border& border, double share) const {
  if (border.isFrozen) return border.PointAt(share);
  const Joint& joint = joints_.at(border.edge);
  const auto place = [&](double at) {
    // Both sides are read at the same share, so the two faces get the same target along a closing
    // edge.
    if (!joint.closes) return border.PointAt(at).XYZ();
    Compromise middle;
    for (const Border& side : joint.borders) middle.Add(side.PointAt(at).XYZ(), side.isFrozen);
    return middle.Value();
  };
  gp_XYZ target = place(share);
  // A frozen side fixes the place along the whole edge, so the ends are not drawn to the corners.
  if (joint.borders.front().isFrozen || joint.borders.back().isFrozen) return target;
  for (const int end : {0, 1}) {
    const auto corner = corners_.find(VertexAt(border.edge, end));
    // At share 0 the target is exactly the first corner and at 1 the last. If the first end must
    // move by 0.4 and the other not at all, the point at 0.25 moves by 0.3.
    if (corner != corners_.end()) target += (end == 0 ? 1 - share : share) * (corner->second.XYZ() - place(end));
  }
  return target;
}

std::optional<gp_Dir> Targets::NormalOf(const Border& border, double share) const {
  const Joint& joint = joints_.at(border.edge);
  if (!joint.isTangent) return std::nullopt;
  Compromise normal;
  for (const Border& side : joint.borders) {
    const gp_Pnt2d uv = side.ParametersAt(share);
    GeomLProp_SLProps properties(side.surface, uv.X(), uv.Y(), 1, Precision::Confusion());
    // Without a normal on one side, such as at the tip of a cone, the pin asks for position alone.
    if (!properties.IsNormalDefined()) return std::nullopt;
    normal.Add((side.face.Orientation() == TopAbs_REVERSED ? -1 : 1) * properties.Normal().XYZ(), side.isFrozen);
  }
  constexpr double kStep = 1e-5;
  const gp_XYZ along =
      TargetOf(border, std::min(share + kStep, 1.0)).XYZ() - TargetOf(border, std::max(share - kStep, 0.0)).XYZ();
  // Takes from the normal its part along the border as that will run, since no surface through the
  // targets could keep it. A border along x and a normal (0.6, 0, 0.8) give (0, 0, 1). Where the
  // border has no length the product is zero, and gp_Dir would throw.
  const gp_XYZ upright = along.Crossed(normal.Value()).Crossed(along);
  return upright.Modulus() > gp::Resolution() ? std::optional<gp_Dir>(upright) : std::nullopt;
}

std::vector<Pin> Targets::PinsOf(const TopoDS_Shape& face) const {
  if (isFrozen_.at(face)) return {};
  std::vector<Pin> pins;
  bool changes = false;
  for (Border& border : BordersOf(face)) {
    const Joint& joint = joints_.at(border.edge);
    const auto isSameFace = [&](const Border& side) { return side.face.IsSame(face); };
    // BordersOf does not set the flag, so it comes from the joint. On a seam either border will
    // do, as both have the same face and edge.
    border.isFrozen = std::find_if(joint.borders.begin(), joint.borders.end(), isSameFace)->isFrozen;
    // A free edge that starts at a joint must be able to follow the face as that turns.
    const bool follows = joint.borders.size() == 1 && !border.isFrozen && !BRep_Tool::Degenerated(border.edge) &&
                         (corners_.contains(VertexAt(border.edge, 0)) || corners_.contains(VertexAt(border.edge, 1)));
    for (int i = 0; i <= kPinsPerBorder; ++i) {
      const double share = 1.0 * i / kPinsPerBorder;
      // The chord between the neighbouring samples, or to the one neighbour at an end, so it does
      // not vanish where the curve's own derivative might.
      const gp_Vec2d along(border.ParametersAt(std::max(i - 1, 0) * 1.0 / kPinsPerBorder),
                           border.ParametersAt(std::min(i + 1, kPinsPerBorder) * 1.0 / kPinsPerBorder));
      pins.push_back({border.ParametersAt(share), along, TargetOf(border, share), !follows, NormalOf(border, share)});
      // Unmoved borders are pinned as well, which holds them in place while another border of the
      // face moves.
      changes |= joint.flattens || pins.back().target.Distance(border.PointAt(share)) > Precision::Confusion();
    }
  }
  // A face that does not turn needs no such freedom.
  if (std::none_of(pins.begin(), pins.end(), [](const Pin& pin) { return pin.normal.has_value(); })) {
    for (Pin& pin : pins) pin.isFirm = true;
  }
  // No pins means that the caller leaves the face alone, so a face that is already in place keeps
  // its exact surface.
  return changes ? pins : std::vector<Pin>();
}

}  // namespace kernel::healing

/*
 * Builds the solid that a revolved tool covers on its way from one position to the next. Tool
 * brings the profile into a fixed half section and checks it; Compute takes the tool's axis at
 * neighbouring positions, asks Sweep for the solids that fill the way between them, and fuses
 * these into a leg and the legs into one volume. A leg must stand still, run along the axis or run
 * square to it, and the axis must keep its direction; other motions throw. The pieces fill the way
 * only for a convex tool, hence the check on the profile.
 */
#include "modeler/SweepVolume.h"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>

#include "modeler/Extremum.h"
#include "modeler/Measure.h"
#include "modeler/WireQueries.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Planar.h"
#include "modeler/kernel/numerics/WireView.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

constexpr std::string_view kOperation = "swept volume";
constexpr double kTolerance = ZOLTolerance::kResolution;

TopoDS_Shape Moved(const TopoDS_Shape& shape, const ZOLMathTransformation& motion) {
  return BRepBuilderAPI_Transform(shape, ToTrsf(motion), /*Copy=*/true);
}

/// A half section of the tool in the absolute xy plane: x is the axis and y the radius.
class Tool {
 public:
  // Accepts one face or one closed wire. A face with a hole has two wires and is refused. The
  // profile must not be null.
  Tool(const ZOLGeoFactory_var& factory, const ZOLRevolvedTool& tool) : factory_(factory) {
    const ZOLBody_var& profile = tool.profile;
    const bool isFace =
        profile->GetDimension() == kSurfaceDimension && profile->GetAllCells(kSurfaceDimension).Size() == 1;
    const Shapes wires = SubShapes(ShapeOf(*profile), TopAbs_WIRE);
    if (wires.size() != 1 || !(isFace || ZOLRynUtilitiesBody::IsAClosedWire(profile))) {
      throw ZOLNotSupportedError(kOperation, "a tool profile that is not one closed outline", profile);
    }
    TopoDS_Shape outline = Moved(wires.front(), {tool.profilePlane.GetAxis(), ZOLMathAxis()});
    // The section is wanted on the side where y is positive: a centre at y = -2 is brought to y =
    // 2 by a half turn. This has to come before CheckConvex, which refuses points below the axis.
    if (ZOLMeasure::Center(MakeBody(factory, outline)).y < 0) outline = Moved(outline, {ZOLPI, ZOLMathLine()});
    CheckConvex(WireView(*MakeBody(factory, outline)).SamplePoints());
    section_ = MakePlanarFace(TopoDS::Wire(outline));
  }

  /// The solids that together fill the way from `axis` by `step`.
  Shapes Sweep(const ZOLMathLine& axis, const ZOLMathVector& step) const {
    const ZOLMathDirection& along = axis.GetDirection();
    // Tested first, because a step of no length has no direction for the tests below to compare.
    if (step.Norm() < kTolerance) return {Revolved(axis, along.GetOrthogonal(), ZOL2PI)};
    if (step.IsParallel(along)) return SweepAlong(axis, step);
    if (!step.IsOrthogonal(along)) throw ZOLNotSupportedError(kOperation, "a motion oblique to the tool's axis");
    // Half the tool at either end, and between them the prisms of its two half sections.
    const ZOLMathVector side = Cross(along, step);
    // With the axis on x and the step on y, `side` is z. The half turn from z at the start passes
    // through -y, behind the motion, and the one from -z at the end passes through y, ahead of it.
    return {Revolved(axis, side, ZOLPI), BRepPrimAPI_MakePrism(Section(axis, side), ToVec(step)),
            BRepPrimAPI_MakePrism(Section(axis, -side), ToVec(step)),
            Revolved({axis.GetOrigin() + step, along}, -side, ZOLPI)};
  }

 private:
  /// The outline must turn one way, and reach furthest along the axis on the axis itself.
  static void CheckConvex(const std::vector<ZOLMathPoint>& points) {
    const auto count = points.size();
    double left = 0, right = 0, beyond = 0;
    std::vector<double> onAxis;
    for (std::size_t i = 0; i < count; ++i) {
      const ZOLMathPoint& point = points[i];
      if (std::abs(point.z) > kTolerance || point.y < -kTolerance) {
        throw ZOLNotSupportedError(kOperation, "a tool profile that leaves its plane or crosses its axis");
      }
      if (point.y < kTolerance) onAxis.push_back(point.x);
      const ZOLMathVector chord = points[(i + 1) % count] - point;
      // Points that coincide give a chord without a direction.
      if (chord.Norm() < kTolerance) continue;
      for (const ZOLMathPoint& other : points) {
        // The signed distance of the other point from the chord. In a convex outline all points
        // lie on one side of every chord, so one of the two maxima stays near zero: a rectangle of
        // 4 by 2, run counterclockwise from the axis, ends with left = 4 and right = 0.
        const double offset = Cross(ZOLMathDirection(chord), other - point).z;
        left = std::max(left, offset);
        right = std::max(right, -offset);
      }
    }
    std::sort(onAxis.begin(), onAxis.end());
    for (const ZOLMathPoint& point : points) {
      // Finds an end that is hollow about the axis: the outline (0, 0), (4, 0), (5, 1), (0, 2) is
      // convex itself, but its point at x = 5 lies 1 beyond the last one on the axis, and the tool
      // is refused.
      if (!onAxis.empty()) beyond = std::max({beyond, onAxis.front() - point.x, point.x - onAxis.back()});
    }
    if (onAxis.empty() || std::min(left, right) > kTolerance || beyond > kTolerance) {
      throw ZOLNotSupportedError(kOperation, "a tool that is not convex");
    }
  }

  // Places a copy of the section with its x on the axis and its y, the radius, towards `side`;
  // section_ itself stays where it is.
  TopoDS_Shape Section(const ZOLMathLine& axis, const ZOLMathVector& side) const {
    return Moved(section_, {ZOLMathAxis(), ZOLMathAxis(axis.GetOrigin(), axis.GetDirection(), side)});
  }

  // Turns the section about the axis by `angle` in radians, starting at `side`, so `side` matters
  // whenever the turn is not a whole one.
  TopoDS_Shape Revolved(const ZOLMathLine& axis, const ZOLMathVector& side, double angle) const {
    return BRepPrimAPI_MakeRevol(Section(axis, side), gp_Ax1(ToPnt(axis.GetOrigin()), ToDir(axis.GetDirection())),
                                 angle);
  }

  /// The tool at either end, and between them the cylinder of its widest disc.
  Shapes SweepAlong(const ZOLMathLine& axis, const ZOLMathVector& step) const {
    const auto furthest =
        ZOLNew<ZOLIQBLBodyExtremum>(ZOLIQBLOperatorBase::Setting{kOperation, factory_, ZOLTopData()},
                                    MakeBody(factory_, section_), ZOLMinMax::kMax, ZOLMathVector{0, 1, 0});
    furthest->Run();
    // The furthest part in y may be an edge, as on a straight shank; its centre then gives one
    // point at the greatest radius.
    const ZOLMathPoint widest = ZOLMeasure::Center(furthest->GetResult());
    const ZOLMathDirection &along = axis.GetDirection(), side = along.GetOrthogonal();
    // The cylinder rises along the step, not along the axis, so a backward step works too. A
    // widest point at x = 3, y = 5 and a step of 10 give a cylinder of radius 5 and height 10 that
    // starts 3 along the axis.
    const gp_Ax2 base(ToPnt(axis.GetOrigin() + widest.x * along), ToDir(step), ToDir(side));
    return {Revolved(axis, side, ZOL2PI), BRepPrimAPI_MakeCylinder(base, widest.y, step.Norm()).Solid(),
            Revolved({axis.GetOrigin() + step, along}, side, ZOL2PI)};
  }

  ZOLGeoFactory_var factory_;
  TopoDS_Face section_;
};

// Needs at least one solid; a single one is returned as it is.
TopoDS_Shape Fused(const Shapes& solids) {
  if (solids.size() == 1) return solids.front();
  TopTools_ListOfShape first, others;
  for (const TopoDS_Shape& solid : solids) (first.IsEmpty() ? first : others).Append(solid);
  BRepAlgoAPI_Fuse fuse;
  fuse.SetArguments(first);
  fuse.SetTools(others);
  fuse.Build();
  // The fuse leaves faces split where the pieces met; this joins those that lie on the same
  // surface.
  ShapeUpgrade_UnifySameDomain unify(fuse.Shape());
  unify.Build();
  return unify.Shape();
}

}  // namespace

ZOLBody_var ZOLIQBLTopSweepVolume::Compute() {
  if (outlined_) throw ZOLNotSupportedError(kOperation, "a tool given by points and radii");
  if (motion_.empty()) return nullptr;
  const Tool tool(Factory(), revolved_);
  const auto axisAt = [this](std::size_t index) {
    const ZOLMathAxis placed = motion_[index] * revolved_.motionPlane.GetAxis();
    return ZOLMathLine(placed.GetOrigin(), placed.GetFirstDirection());
  };
  Shapes legs;
  // Three positions make two legs. A single position still makes one pass, in which min() pairs it
  // with itself, so the step is zero and the result is the tool where it stands.
  for (std::size_t i = 0; i == 0 || i + 1 < motion_.size(); ++i) {
    const ZOLMathLine from = axisAt(i), to = axisAt(std::min(i + 1, motion_.size() - 1));
    // Only the direction of the axis is compared: a spin about it passes, since it does not change
    // a revolved tool.
    if ((to.GetDirection() - from.GetDirection()).Norm() > ZOLTolerance::LengthEpsilon) {
      throw ZOLNotSupportedError(kOperation, "a motion that turns the tool's axis");
    }
    legs.push_back(Fused(tool.Sweep(from, to.GetOrigin() - from.GetOrigin())));
  }
  const TopoDS_Shape volume = Fused(legs);
  CheckValid(volume, kOperation);
  return JournalRecorder(Journal(), {.used = {revolved_.profile}}).Finish(MakeBody(Factory(), volume));
}

ZOLVar<ZOLIQBLTopSweepVolume> ZOLQBLCreateTopSweepVolume(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLRevolvedTool& tool, const ZOLBodyMotion& motion) {
  if (!tool.profile) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopSweepVolume>({"TopSweepVolume", factory, data}, tool, std::nullopt, motion);
}

// Keeps the outline next to an empty revolved tool; Compute tells the two kinds apart by the
// outline and throws for this one.
ZOLVar<ZOLIQBLTopSweepVolume> ZOLQBLCreateTopSweepVolume(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLOutlinedTool& tool, const ZOLBodyMotion& motion) {
  return ZOLCreateOperator<ZOLIQBLTopSweepVolume>({"TopSweepVolume", factory, data}, ZOLRevolvedTool(), tool, motion);
}

/*
 * Builds a spine wire, either through a row of section planes or as the mean of several guides.
 * Through sections, a plane travels along: its origin is the current point and its normal the
 * tangent there. Each leg, a straight edge or an arc, starts from the plane in which the one
 * before arrived, so the legs join smoothly and cross the sections at right angles. Guides are
 * first made to run the same way, then averaged at equal ratios of their lengths and fitted piece
 * by piece. Compute refuses mixed input, chains the edges into one wire and finishes the journal.
 */
#include "modeler/TopSpine.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <gp_Circ.hxx>

#include "modeler/BodyQueries.h"
#include "modeler/Measure.h"
#include "modeler/SurfaceQueries.h"
#include "modeler/WireQueries.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/numerics/FitCurve.h"
#include "modeler/kernel/numerics/WireView.h"
#include "modeler/kernel/topology/JournalRecorder.h"
#include "modeler/sweep/Hinge.h"

namespace kernel::sweep {
namespace {

using namespace ZOLRynUtilitiesBody;
using Orientation = ZOLIQBLTopSpine::Orientation;

constexpr double kResolution = ZOLTolerance::kResolution;

/// About the operand given, where the case is about one.
ZOLNotSupportedError Refusal(std::string_view whichCase, ZOLBody_var operand = nullptr) {
  return {"spine", whichCase, std::move(operand)};
}

struct FlatSection {
  ZOLMathPlane plane;  ///< From the centre of a bounded one.
  bool isBounded;
};

FlatSection ReadSection(const ZOLBody_var& body) {
  std::optional<ZOLMathPlane> plane = IsBodyAPlanarShell(body);
  // The wire's plane counts only when the body is no planar shell. A wire of another kind than
  // kPlanar leads to the refusal below.
  if (const ZOLWirePlanarity wire = IsAPlanarWire(body); !plane && wire.kind == ZOLWirePlanarity::kPlanar) {
    plane = wire.plane;
  }
  if (!plane) throw Refusal("a section that does not fix a plane", body);
  const bool isBounded = !IsInfinite(body);
  // The centre later tells LegTo which half of the plane is meant. An unbounded section keeps the
  // origin it was read with, which says nothing about that.
  if (isBounded) plane->SetOrigin(plane->Project(ZOLMeasure::Center(body)));
  return {*plane, isBounded};
}

/// A way from one plane to the next. The spine's point and tangent are the origin and the normal of a plane.
struct Leg {
  TopoDS_Edge edge;
  ZOLMathPlane arrival;
  double length;
};

/// None when the plane lies behind.
std::optional<Leg> StraightLeg(const ZOLMathPlane& from, const ZOLMathPlane& to) {
  // Reached only when the planes have no hinge. From the origin with normal z, a plane at z = 5
  // gives the length 5, and one at z = -5 gives -5 and so no leg. The arrival keeps the normal of
  // `from`, so the way the next section faces does not matter.
  const ZOLMathPoint end = to.Project(from.GetOrigin());
  const double length = from.HeightOf(end);
  if (std::abs(length) <= kResolution) throw Refusal("two successive sections in one plane");
  if (length < 0) return std::nullopt;
  return Leg{BRepBuilderAPI_MakeEdge(ToPnt(from.GetOrigin()), ToPnt(end)), {end, from.GetNormal()}, length};
}

std::optional<Leg> LegTo(const ZOLMathPlane& from, const FlatSection& to) {
  const std::optional<ZOLMathLine> hinge = HingeOf(from, to.plane);
  if (!hinge) return StraightLeg(from, to.plane);

  // Turning about the hinge carries one plane into the other, so an arc around it leaves the first
  // and meets the second at right angles. The arm is its radius, and without one there is no arc.
  const ZOLMathVector arm = ArmOf(*hinge, from.GetOrigin());
  if (arm.Norm() <= kResolution) throw Refusal("a spine that comes to the line in which two sections meet");
  // This order of the factors makes a positive turn set out along the normal of `from`, which is
  // the tangent of the spine.
  const ZOLMathDirection axis = Cross(arm, from.GetNormal());
  // The hinge halves the next plane. A bounded section tells which half is meant; else it is the first one met.
  const ZOLMathVector toCenter = ArmOf(*hinge, to.plane.GetOrigin());
  const bool tellsHalf = to.isBounded && toCenter.Norm() > kResolution;
  // The angle is signed, and the leg must run forward. For a known half, -90 degrees becomes 270.
  // Otherwise the two opposite directions in the next plane are equally good, and -90 becomes 90.
  // The sign of the next normal thus has no effect: 30 and -150 both end as 30.
  double angle = arm.GetAngleTo(tellsHalf ? toCenter : Cross(axis, to.plane.GetNormal()), axis);
  if (angle < 0) angle += tellsHalf ? ZOL2PI : ZOLPI;

  const ZOLMathTransformation turn(angle, {hinge->GetOrigin(), axis});
  // The edge starts at the hinge's origin plus the arm, which has to be the current point for the
  // legs to join.
  const gp_Circ circle(gp_Ax2(ToPnt(hinge->GetOrigin()), ToDir(axis), ToDir(arm)), arm.Norm());
  const ZOLMathPlane arrival(turn * from.GetOrigin(), turn * from.GetNormal());
  return Leg{BRepBuilderAPI_MakeEdge(circle, 0, angle), arrival, angle * arm.Norm()};
}

std::optional<Leg> FirstLeg(const ZOLMathPlane& start, const FlatSection& to, Orientation orientation) {
  // The normal of the first section may point either way, so both are tried. Automatic takes the
  // shorter leg and prefers `along` when they tie within the resolution. Later legs have no such
  // choice, as their tangent is given.
  const auto along = LegTo(start, to), against = LegTo({start.GetOrigin(), -start.GetNormal()}, to);
  if (orientation != Orientation::kAutomatic) return orientation == Orientation::kAlong ? along : against;
  return along && (!against || along->length <= against->length + kResolution) ? along : against;
}

Shapes ThroughSections(const ZOLListPtrZOLBody& sections, const ZOLBody_var& startPoint, Orientation orientation) {
  ZOLMathPlane at = ReadSection(sections.First()).plane;
  if (startPoint) {
    if (startPoint->GetDimension() != kPointDimension) throw Refusal("a start that is not a point", startPoint);
    // Projected, so that the spine starts in the first section even when the point lies off it.
    at.SetOrigin(at.Project(ZOLMeasure::Center(startPoint)));
  }
  Shapes edges;
  for (int i = 2; i <= sections.Size(); ++i) {
    const FlatSection next = ReadSection(sections[i]);
    const std::optional<Leg> leg = edges.empty() ? FirstLeg(at, next, orientation) : LegTo(at, next);
    if (!leg) throw Refusal("a section that lies behind the one before it");
    edges.push_back(leg->edge);
    at = leg->arrival;
  }
  return edges;
}

/// How far apart two curves run, at equal ratios.
double Spread(const WireView& a, const WireView& b) {
  double sum = 0;
  // The middle is left out because reversing a curve keeps its midpoint in place: it would add the
  // same to both sums that RunningAlike compares.
  for (const double ratio : {0.0, 0.25, 0.75, 1.0}) {
    sum += a.PointAt(ratio * a.Length()).DistanceTo(b.PointAt(ratio * b.Length()));
  }
  return sum;
}

std::vector<WireView> RunningAlike(const ZOLListPtrZOLBody& guides, Orientation orientation) {
  std::vector<WireView> views;
  for (const ZOLBody_var& guide : guides) {
    if (IsInfinite(guide)) throw Refusal("an infinite guide");
    const WireView forward(*guide), backward = forward.Reversed();
    // The orientation decides for the first guide only. Each later one follows the first, and
    // stays forward on a tie.
    const bool isReversed = views.empty() ? orientation == Orientation::kAgainst
                                          : Spread(views.front(), backward) < Spread(views.front(), forward);
    views.push_back(isReversed ? backward : forward);
  }
  return views;
}

/// With a vertex wherever a guide has one.
Shapes MeanOf(const std::vector<WireView>& guides) {
  std::vector<double> ends;
  for (const WireView& guide : guides) {
    // Span ends become ratios of their own guide's length, so guides of different lengths can
    // share them.
    for (const WireView::Span& span : guide.Spans()) ends.push_back(span.end / guide.Length());
  }
  std::sort(ends.begin(), ends.end());

  const auto mean = [&](double ratio) {
    ZOLMathVector sum;
    for (const WireView& guide : guides) sum = sum + guide.PointAt(ratio * guide.Length()).AsVector();
    return ToPnt(ZOLMathPoint() + sum / static_cast<double>(guides.size()));
  };
  Shapes edges;
  double from = 0;
  for (const double to : ends) {
    // Drops repeated and nearly equal ends, measured along the first guide. Inner vertices at 0.4
    // on one guide and 0.5 on another give the ends 0.4, 0.5, 1, 1 and so three edges; the second
    // 1 adds none.
    if ((to - from) * guides.front().Length() <= 2 * kResolution) continue;
    edges.push_back(FitEdge({.point = mean, .first = from, .last = to}, "spine"));
    from = to;
  }
  return edges;
}

}  // namespace
}  // namespace kernel::sweep

ZOLBody_var ZOLIQBLTopSpine::Compute() {
  using namespace kernel;
  using namespace kernel::sweep;
  const bool hasGuides = !guides_.IsEmpty();
  if (!hasGuides && sections_.Size() < 2) throw ModelerError<ZOLTopOpInError>("TopOpInSpine_ERR_TooFewInputs");
  if (hasGuides && !sections_.IsEmpty()) throw Refusal("sections together with guides");
  if (hasGuides && start_) throw Refusal("a start point together with guides");

  const Shapes edges =
      hasGuides ? MeanOf(RunningAlike(guides_, orientation_)) : ThroughSections(sections_, start_, orientation_);
  const JournalRecorder recorder(Journal(), {.used = hasGuides ? guides_ : sections_});
  return recorder.Finish(MakeWireBody(Factory(), EdgesOf(ChainInOrder(edges, kResolution))));
}

ZOLVar<ZOLIQBLTopSpine> ZOLQBLCreateTopSpine(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const ZOLListPtrZOLBody& sections) {
  if (sections.Contains(nullptr)) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopSpine>({"TopSpine", factory, data}, sections);
}

// The polyline: segments from point to point, with an arc at each point that has a radius.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "modeler/BasicBodyFactory.h"
#include "modeler/Journal.h"
#include "polyline/Corners.h"
#include "shape/features/Polyline.h"

namespace rkn::polyline {
namespace {

const ZOLSoftwareModification ModifRKNLineCornerBuild("ModifRKNLineCornerBuild", "B5E010A1-FC15-47A9-8C92-2DCD14F34945",
                                                      2);
const ZOLSoftwareModification ModifRKNLineCornerBuild2("ModifRKNLineCornerBuild2",
                                                       "537A49F4-166F-11D6-BE39-0002B319B160", 1);
const ZOLSoftwareModification ModifRKNLineCornerBuild3("ModifRKNLineCornerBuild3",
                                                       "9F7D1334-037F-11D6-BE39-0002B319B160", 1);

enum Level { kCheckInputs = 1, kAssembleAtOnce = 2 };
enum Level2 { kRoundClosingCorners = 1 };
enum Level3 { kReportSegmentsFromPoints = 1 };

struct Outline {
  ZOLListValZOLISpecObject_var points;  ///< The first is not repeated at the end.
  /// By point as given: a polyline closed by repeating its first point has one more than its points, and that last
  /// radius, not its own, rounds the corner at the last point.
  ZOLRawColldouble radii;
  bool isClosed = false;
};

Outline ReadOutline(const ZOLIRKNPolyline& inputs) {
  auto [points, parameters] = inputs.GetPointsAndRadii();
  const bool repeatsFirst = points.Size() >= 2 && points.Last() == points.First();
  if (repeatsFirst) points.RemovePosition(points.Size());
  for (const ZOLISpecObject_var& point : points) Mandatory(point);

  // Closed by repetition even when one point is left: its closing segment, from the point to itself, cannot be made.
  Outline outline{points, {}, repeatsFirst || (points.Size() >= 3 && inputs.GetClosure())};
  for (const ZOLIWobParm_var& radius : parameters) outline.radii.Append(std::abs(StoredValueOr(radius, 0)));
  return outline;
}

ZOLBody_var MakeSegment(BuildRun& run, const ZOLISpecObject_var& from, const ZOLISpecObject_var& to) {
  const basic::Segment construction{GetFirstBody(from), GetFirstBody(to)};
  return run.Temporary(MadeThroughPoints(
      ZOLIBasicBodyFactory_var(run.Factory())->CreateBasicBody(run.Data(), construction), {from, to}));
}

/// From the point at that position to the next; from the last, to the first.
ZOLBody_var MakeReportedSegment(BuildRun& run, const Outline& outline, int position) {
  using namespace ZOLRynUtilitiesBody;
  const ZOLISpecObject_var from = outline.points[position], to = outline.points[position % outline.points.Size() + 1];
  const ZOLBody_var segment = MakeSegment(run, from, to);
  if (run.Journal() && run.Level(ModifRKNLineCornerBuild3) >= kReportSegmentsFromPoints) {
    run.Journal()->ReportCreation(
        {GetFirstCellFromSpec(from, kPointDimension), GetFirstCellFromSpec(to, kPointDimension)},
        GetFirstCellFromBody(segment, kCurveDimension));
    run.Journal()->Tass();
  }
  return segment;
}

void BuildPolyline(BuildRun& run) {
  const auto inputs = run.As<ZOLIRKNPolyline>();
  const Outline outline = ReadOutline(*inputs);
  const int count = outline.points.Size();
  ZOLReportInputs reported;
  for (const ZOLISpecObject_var& point : outline.points) reported.Append({point, kNoCopy});
  run.OpenReport(reported);
  run.RecordFlags({ModifRKNLineCornerBuild3, ModifRKNLineCornerBuild2, ModifRKNLineCornerBuild});
  const int level = run.Level(ModifRKNLineCornerBuild);
  const bool roundsClosure = outline.isClosed && run.Level(ModifRKNLineCornerBuild2) >= kRoundClosingCorners;

  ZOLListPtrZOLBody segments;
  for (int position = 1; position < count; ++position) segments.Append(MakeReportedSegment(run, outline, position));
  Closure closure{roundsClosure ? MakeReportedSegment(run, outline, count) : nullptr};
  if (level >= kCheckInputs && !inputs->CheckInputs()) throw InternalError("RKNMODELINTERNAL_ERR_5000");
  if (segments.IsEmpty()) throw InternalError900();
  // One radius a point. A shorter list would round the last corner with the radius of another point, or read past
  // its end at an inner one.
  if (outline.radii.Size() < count) throw InternalError1100();

  const ZOLListPtrZOLBody arcs = MakeCornerArcs(run, segments, outline.radii);
  if (roundsClosure && count >= 3) {
    closure.arcAtLast = MakeCornerArc(run, segments.Last(), closure.segment, outline.radii.Last());
    closure.arcAtFirst = MakeCornerArc(run, closure.segment, segments.First(), outline.radii.First());
    if (const ZOLBody_var ring = JoinIfCrowded(run, segments, arcs, closure)) return run.Store(ring);
  }
  const bool isSharp = std::all_of(arcs.begin(), arcs.end(), [](const ZOLBody_var& arc) { return !arc; });
  ZOLBody_var wire = isSharp && level >= kAssembleAtOnce ? Assemble(run, segments) : TrimAndJoin(run, segments, arcs);

  if (roundsClosure && outline.radii.Size() >= 3) {
    wire = Close(run, wire, closure);
  } else if (outline.isClosed && count >= 3) {
    wire = Assemble(run, {wire, MakeSegment(run, outline.points.Last(), outline.points.First())});
  }
  run.Store(wire);
}

class ZOLRKNLineCorner final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override { return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError}, BuildPolyline); }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNLineCorner, "RKNLineCorner");

}  // namespace rkn::polyline

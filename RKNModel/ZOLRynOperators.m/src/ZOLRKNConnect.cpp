// The connect curve: from a point on one curve to a point on another.
#include "common/BuildRoad.h"
#include "common/InputBodies.h"
#include "common/Inputs.h"
#include "connect/Connection.h"
#include "modeler/ConfigurationUpdate.h"
#include "modeler/JournalTools.h"
#include "shape/features/Connect.h"

namespace rkn::connect {
namespace {

using ZOLRynConnectServices::ModifRKNTopStableSpline;
// From kStableSpline on, a normal connect is made by ConnectByStableSpline instead of
// ConnectByBlendCurve, and curves that are not trimmed are no longer copied in the report.
// kLeaveAlongSecondCurve adds one more option to the stable spline.
enum StableSplineLevel { kStableSpline = 1, kLeaveAlongSecondCurve = 2 };

const ZOLSoftwareModification ModifRKNConnectBuild("ModifRKNConnectBuild", "61F80C0A-1A3D-4937-90B8-24F9B8FF91E5", 1);
enum ConnectLevel { kCompleteJournal = 1 };

const ZOLSoftwareModification ModifRKNConnectBuild2("ModifRKNConnectBuild2", "B1E09D3E-418C-0000-0280-031551000000", 1);
enum ConnectLevel2 { kTangentOnAnyWire = 1 };

const ZOLSoftwareModification ModifRKNConnectBuild3("ModifRKNConnectBuild3", "B2D8B72A-212D-0000-0280-03118F000000", 1);
enum ConnectLevel3 { kBaseCurveNotCopied = 1 };

/// An unknown continuity is tangency.
End ReadEnd(const ZOLISpecObject_var& curve, const ZOLISpecObject_var& point, ZOLOrientation orientation,
            ZOLConnectContinuity continuity, const ZOLIWobParm_var& tension) {
  using enum ZOLConnectContinuity;
  return {.curveFeature = curve,
          .pointFeature = point,
          .curve = GetFirstBody(curve),
          .point = GetFirstBody(point),
          .isReversed = orientation == kNegative,
          .continuity = continuity == kPoint || continuity == kCurvature ? continuity : kTangency,
          .tension = tension};
}

// The base curve is asked for, and is then mandatory, when the type is kBaseCurve; for other types
// it stays null, and the later steps test baseFeature for that. The second point is mandatory
// whatever the type.
Connection ReadConnection(const ZOLIRKNConnect& connect) {
  const bool hasBase = connect.GetConnectType() == ZOLConnectType::kBaseCurve;
  const ZOLISpecObject_var base = hasBase ? Mandatory(connect.GetBaseCurve()) : nullptr;
  const End first = ReadEnd(connect.GetFirstCurve(), connect.GetFirstPoint(), connect.GetFirstOrientation(),
                            connect.GetFirstContinuity(), connect.GetFirstTension());
  const End second = ReadEnd(connect.GetSecondCurve(), Mandatory(connect.GetSecondPoint()),
                             connect.GetSecondOrientation(), connect.GetSecondContinuity(), connect.GetSecondTension());
  const bool isComplete = first.curveFeature && first.pointFeature && second.curveFeature;
  // A normal connect also needs both curves and the first point. A connect by base curve passes
  // without them, so code that serves both types must allow for null features in the ends.
  if (connect.GetConnectType() == ZOLConnectType::kNormal && !isComplete) throw InternalError1100();
  return {{first, second}, base, GetFirstBody(base), connect.GetTrimState()};
}

// Refuses a closed base curve, judged by its first domain, and a point body that does not have
// exactly one domain. An end whose point has no body is passed over.
void CheckBodies(const Connection& connection) {
  if (connection.baseFeature && ZOLWire_var(connection.base->GetDomain(1))->IsClosed()) {
    throw InternalError("RKNMODELINPUT_ERR_9500", {connection.baseFeature});
  }
  for (const End& end : connection.ends) {
    if (end.point) RequireOneDomain<ZOLRynInternalError>(end.point, end.pointFeature);
  }
}

ZOLReportInputs ReportInputsOf(BuildRun& run, const Connection& connection) {
  // Trimming forces copies at any level. Without trimming, level 0 gives kCopy and level 1 gives
  // kNoCopy; with trimming, level 2 still gives kCopy.
  const bool copiesCurves = connection.trim || run.Level(ModifRKNTopStableSpline) < kStableSpline;
  ZOLReportInputs inputs;
  for (const End& end : connection.ends) {
    inputs.Append({end.curveFeature, copiesCurves ? kCopy : kNoCopy});
    inputs.Append({end.pointFeature, kNoCopy});
  }
  if (connection.baseFeature) {
    inputs.Append({connection.baseFeature, run.Level(ModifRKNConnectBuild3) == kBaseCurveNotCopied ? kNoCopy : kCopy});
  }
  return inputs;
}

/// An unknown type gives an empty body.
Connected Connect(BuildRun& run, ZOLConnectType type, const Connection& connection) {
  // This test comes before the level is read, so the spline levels have no say in a connect by
  // base curve.
  if (type == ZOLConnectType::kBaseCurve) return ConnectByBaseCurve(run, connection);
  if (type != ZOLConnectType::kNormal) return {run.Temporary(run.Factory()->CreateBody())};
  const int level = run.Level(ModifRKNTopStableSpline);
  if (level < kStableSpline) return ConnectByBlendCurve(run, connection);
  // At level 1 the stable spline runs with leaveAlongSecondCurve false, at level 2 with it true.
  // The search on all wires hangs on a separate modification, so the two options vary
  // independently.
  return ConnectByStableSpline(run, connection,
                               {.searchAllWires = run.Level(ModifRKNConnectBuild2) == kTangentOnAnyWire,
                                .leaveAlongSecondCurve = level >= kLeaveAlongSecondCurve});
}

// Reading and checking come first, so bad input throws before flags are recorded or a report is
// opened. The flags are recorded ahead of ReportInputsOf and Connect, which both choose by level.
void BuildConnect(BuildRun& run) {
  const auto connect = run.As<ZOLIRKNConnect>();
  const Connection connection = ReadConnection(*connect);
  CheckBodies(connection);
  run.RecordFlags({ModifRKNTopStableSpline, ModifRKNConnectBuild2, ModifRKNConnectBuild3, ModifRKNConnectBuild});
  ZOLNTXUpdateConfiguration(run.Configuration(), "RKNConnect");
  run.OpenReport(ReportInputsOf(run, connection));

  const Connected connected = Connect(run, connect->GetConnectType(), connection);
  // The journal is completed from the connected body and the trimmed bodies before the body is
  // stored. At level 0 this step is left out.
  if (run.Level(ModifRKNConnectBuild) >= kCompleteJournal) {
    ZOLQBLTopJournalTools tools(run.Journal(), connected.body);
    tools.SetBodies(connected.trimmed);
    tools.Run();
  }
  run.Store(connected.body);
}

class ZOLRKNConnect final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError, .checkAttributeMapping = false},
                    BuildConnect);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNConnect, "RKNConnect");

}  // namespace rkn::connect

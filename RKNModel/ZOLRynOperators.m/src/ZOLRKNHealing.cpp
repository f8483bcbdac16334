// The healing: surfaces are joined, and then bent until their gaps and kinks are gone.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/OutOfMemory.h"
#include "healing/Diagnosis.h"
#include "healing/Mapping.h"
#include "modeler/Assemble.h"
#include "modeler/Domains.h"

namespace rkn {
namespace {

using namespace healing;

// Joins the input surfaces into one body, lets the healing operator bend it, and stores the
// outcome in the feature. ComputeHealing leads: it checks the elements, opens the report, joins,
// sets up the operator, and records the diagnosis on both sides of the healing. Join and healing
// share one ZOLTopData, whose journal leads from the cells picked on the inputs to those of the
// joined body. Both bodies have to pass CheckedResult, and a failure on the way goes through
// Reword.
const ZOLSoftwareModification ModifRKNHealingBuild("ModifRKNHealingBuild", "D426DAA0-0759-11D7-8661-0003476E5FFC", 5);
enum HealingLevel { kSetOperatorMode = 1, kTangencyOperatorMode = 2, kNewJoinOperator = 4 };

enum OperatorMode { kPointMode = 1, kTangencyMode = 2 };

constexpr double kDefaultLength = ZOLTolerance::kResolution;
// In degrees, since the angles go to the operator without any conversion.
constexpr double kDefaultAngle = ZOLTolerance::kAngularResolution * ZOLRadianToDegree;

/// Something without which the build cannot even start; its absence is error 100.
template <class Object>
Object Available(Object object) {
  if (!object) throw InternalError("RKNMODELINTERNAL_ERR_100");
  return object;
}

// Serves the joined body as well as the healed one, so elements whose join is mixed or not
// manifold are refused before any healing. A null or empty body is an internal error, the other
// two are input errors.
ZOLBody_var CheckedResult(ZOLBody_var body) {
  if (Made(body)->GetNbDomains() == 0) throw InternalError900();
  const ZOLBodyAnalysis analysis = ZOLAnalyzeBody(body);
  if (!analysis.isHomogeneous) throw InputError("RKNMODELINPUT_ERR_400");
  if (!analysis.IsManifold()) throw InputError("RKNMODELINPUT_ERR_600");
  return body;
}

/// The frozen and sharp cells are followed through the journal, so there is one even when the host wants no report.
ZOLTopData OpenReport(BuildRun& run, const ZOLIRKNHealing& inputs) {
  ZOLReportInputs reported;
  for (const ZOLISpecObject_var& element : inputs.GetElems()) reported.Append({element, kCopy});
  // The picked cells are only reported as references; the elements above are what the result is a
  // copy of.
  for (const ZOLISpecObject_var& element : inputs.GetCellElems()) reported.Append({element, kNoCopy});
  for (const ZOLISpecObject_var& element : inputs.GetEdgeElems()) reported.Append({element, kNoCopy});
  run.OpenReport(reported);
  return run.Journal() ? run.Data() : run.Data().WithJournal(ZOLNew<ZOLNTXJournalList>());
}

Joined JoinElements(BuildRun& run, const ZOLTopData& data, const ZOLIRKNHealing& inputs, const Diagnosis& diagnosis) {
  ZOLListPtrZOLBody bodies;
  for (const ZOLISpecObject_var& element : inputs.GetElems()) bodies.Append(SoundBodyOf(element, {kSurfaceDimension}));
  // Levels 0 to 3 keep the older join operator, levels 4 and 5 take the new one.
  const auto create =
      run.Level(ModifRKNHealingBuild) >= kNewJoinOperator ? ZOLQBLCreateNewTopAssemble : ZOLQBLCreateTopAssemble;
  const auto op = Available(create(run.Factory(), data, bodies));
  op->SetMergingDistance(StoredValueOr(inputs.GetMergingDistance(), kDefaultLength));
  try {
    // The input bodies and the journal go along with the result, because FindCells needs them to
    // trace a picked cell into the joined body.
    return {bodies, CheckedResult(run.Temporary(ResultOf(op))), data.GetJournal()};
  } catch (const ZOLTopOpInError& refusal) {
    // This call has to throw: after it the function has no value to return.
    diagnosis.RaiseJoinFailure(refusal);
  }
}

Objectives ReadObjectives(const ZOLIRKNHealing& inputs) {
  return {.distance = StoredValueOr(inputs.GetDistanceObjective(), kDefaultLength),
          .tangencyAngle = StoredValueOr(inputs.GetTangencyAngle(), kDefaultAngle),
          .wantsTangency = inputs.GetContinuityType() == ZOLHealingContinuity::kTangent};
}

// kPlanes freezes planes alone, kCanonicalButPlanes the six types of the loop, and kCanonical all
// seven. Any other mode freezes nothing.
void FreezeTypes(ZOLIQBLHealing& op, ZOLHealingTypeMode mode) {
  using enum ZOLSurfaceType;
  if (mode == ZOLHealingTypeMode::kCanonical || mode == ZOLHealingTypeMode::kPlanes) op.SetGeometryTypeOption(kPlane);
  if (mode != ZOLHealingTypeMode::kCanonical && mode != ZOLHealingTypeMode::kCanonicalButPlanes) return;
  for (const ZOLSurfaceType type : {kCylinder, kSphere, kCone, kTorus, kRevolution, kExtrusion})
    op.SetGeometryTypeOption(type);
}

void SetOptions(ZOLIQBLHealing& op, const ZOLIRKNHealing& inputs, int level) {
  const auto [distance, tangencyAngle, wantsTangency] = ReadObjectives(inputs);
  op.SetDistanceObjective(distance);
  // At level 0 the mode is left as the operator has it. Level 1 sets kPointMode even when tangency
  // is wanted; from level 2 on, a wanted tangency gives kTangencyMode.
  if (level >= kSetOperatorMode)
    op.SetMode(level >= kTangencyOperatorMode && wantsTangency ? kTangencyMode : kPointMode);
  op.SetTangencyAngle(tangencyAngle);
  op.SetSecondAngle(StoredValueOr(inputs.GetSecondAngle(), kDefaultAngle));
  FreezeTypes(op, Known(inputs.GetTypeMode()));
  if (wantsTangency) op.SetContinuityAngle(StoredValueOr(inputs.GetContinuityAngle(), kDefaultAngle));
  op.SetContinuityMode(wantsTangency);
}

ZOLVar<ZOLIQBLHealing> CreateOperator(BuildRun& run, const ZOLTopData& data, const ZOLIRKNHealing& inputs,
                                      const Joined& joined) {
  const ZOLListPtrZOLCell frozen = FindCells(inputs.GetCellElems(), {kCurveDimension, kSurfaceDimension}, joined);
  const ZOLListPtrZOLCell sharp = FindCells(inputs.GetEdgeElems(), {kCurveDimension}, joined);
  auto op = Available(ZOLQBLCreateHealing(run.Factory(), data, joined.body));
  SetOptions(*op, inputs, run.Level(ModifRKNHealingBuild));
  for (const ZOLCell_var& cell : frozen) {
    // FindCells was asked for curves and surfaces only, so a frozen cell that is no face is taken
    // as an edge.
    if (const ZOLFace_var face{cell}) {
      op->AddFace(face);
    } else {
      op->AddEdge(ZOLEdge_var(cell), ZOLIQBLHealing::EdgeRole::kFrozen);
    }
  }
  for (const ZOLCell_var& edge : sharp) op->AddEdge(ZOLEdge_var(edge), ZOLIQBLHealing::EdgeRole::kSharp);
  return op;
}

void ComputeHealing(BuildRun& run) {
  const auto inputs = Available(run.As<ZOLIRKNHealing>());
  // Comes before the join and the operator, which both read the level of this flag.
  run.RecordFlags({ModifRKNHealingBuild});
  run.Feature()->ClearDiagnosisData();
  if (inputs->GetElems().IsEmpty()) throw InternalError1100();
  // An element that is missing is reported before one that is of the wrong kind.
  for (const ZOLISpecObject_var& element : inputs->GetElems()) FilledBodyOf(element);

  const Diagnosis diagnosis(run.Feature(), inputs->GetElems());
  const ZOLTopData data = OpenReport(run, *inputs);
  const auto op = CreateOperator(run, data, *inputs, JoinElements(run, data, *inputs, diagnosis));
  // Has to come before the result is asked for, while the operator still stands for the unhealed
  // body; RecordAfter then takes the same operator with the objectives.
  diagnosis.RecordBefore(*op);
  const ZOLBody_var healed = run.Temporary(ResultOf(op));
  diagnosis.RecordAfter(*op, ReadObjectives(*inputs));
  // The check comes first, so a refused body is never stored. The configuration and the hand-over
  // of the diagnosis are likewise reached only when nothing has thrown.
  run.StoreResult(CheckedResult(healed));
  run.StoreConfiguration();
  diagnosis.HandOver();
}

/// An error that has nothing to say is no update error: it goes on to the caller itself, from the build.
void Reword(Failure& failure) {
  ZOLRynBaseBuild::CheckOptionalAttributeMapping(failure.run.Feature());
  // A report error keeps its own message and outcome.
  if (failure.As<ZOLReportInternalError>()) return;
  // Has to look at the message before the next line overwrites it.
  if (failure.message.empty()) failure.outcome = Failure::Outcome::kPassOnFromBuild;
  failure.message = MessageFor(failure.error);
}

class ZOLRKNHealing final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.resetCache = ResetCache::kNever, .onFailure = Reword}, ComputeHealing);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNHealing, "RKNHealing");

}  // namespace rkn

/*
 * Turns a request into the tolerances, bodies and journals that the extraction routines share.
 * `PrepareElement` has to run before a routine reads the element's cells, and `Federated` works on
 * a finished result. An extract and a constraint use the same methods; the presence of
 * `constraints` decides whether inputs go to a report of its own or are appended to a shared one,
 * and whose ambiguity is resolved.
 */
#include "extract/Job.h"

#include "common/Inputs.h"
#include "extract/Cells.h"
#include "modeler/ConfigurationUpdate.h"
#include "modeler/TopoServices.h"
#include "object/Settings.h"
#include "shape/Context.h"
#include "shape/ElementKinds.h"
#include "shape/NamingAmbiguity.h"
#include "shape/NamingTools.h"

namespace rkn::extract {

// Point continuity reads the distance, tangency adds the angle, and curvature reads all three.
// Other types leave the request untouched.
void Request::SetThresholds(const ZOLIWobParm_var& distance, const ZOLIWobParm_var& angle, double curvature) {
  constexpr double kProposedDegrees = 0.5;  // What the dialog proposes stands for the modeler's own tolerance.
  const bool readsCurvature = type == ZOLExtractPropagation::kCurvature;
  const bool readsAngle = readsCurvature || type == ZOLExtractPropagation::kTangent;
  if (!readsAngle && type != ZOLExtractPropagation::kPoint) return;

  // Set by the presence of a parameter, not by its value: a distance parameter that holds 0 sets
  // the flag, yet the default distance stays. The curvature value has no part in it.
  hasThresholds = distance || (readsAngle && angle);
  if (const double gap = StoredValueOr(distance, 0); gap != 0) continuity.distance = gap;
  if (!readsAngle) return;

  continuity.order = readsCurvature ? ZOLEdgeContinuity::kCurvature : ZOLEdgeContinuity::kTangent;
  const double degrees = StoredValueOr(angle, 0);
  // An angle of 2 degrees is stored as about 0.0349 radians, whereas 0 and 0.5 both leave the
  // default in place.
  if (degrees != 0 && degrees != kProposedDegrees) continuity.angle = degrees * ZOLDegreeToRadian;
  if (readsCurvature && curvature != 0) continuity.curvature = curvature;
}

// The first match wins, so an element that answers to several of these interfaces is taken as a
// reference first, then as a volume, and as a support only when nothing else fits.
ElementKind KindOf(const ZOLISpecObject_var& element) {
  if (ZOLIMfBRep_var(element)) return ElementKind::kCells;
  if (ZOLVar<ZOLIMfTriDimResult>(element) || ZOLVar<ZOLIBasicTool>(element) || ZOLIShapeFeatureBody_var(element)) {
    return ElementKind::kVolume;
  }
  return ZOLVar<ZOLIMf3DBehavior>(element) ? ElementKind::kSupport : ElementKind::kUnknown;
}

ZOLOrientation Job::Orientation() const {
  // The flag is tested first, so the element is not asked for its sense in older features. With
  // the flag on, it must be a reference.
  return Has(host::ExtractBrepInverse) && ZOLIMfBRep_var(request.element)->IsInverted() ? kNegative : kPositive;
}

void Job::OpenReport(const ZOLReportInputs& inputs) const {
  if (constraints) return run.ReportInputs().AppendAll(inputs);
  run.ForceReport(inputs);
}

void Job::PrepareElement() {
  const ZOLBody_var body = MandatoryFirstBody(request.element);
  // A journal apart from the run's own, so that keeping the element's cells is not yet reported in
  // the feature's journal.
  elementJournal = ZOLNew<ZOLNTXJournalList>();
  if (run.Level(host::ExtractInitG1) >= kResolveAmbiguity) {
    elementBody = ChooseDomain(body, elementJournal);
  } else {
    elementBody = run.Temporary(ZOLMfTopoServices::CopyBody(body));
    ReportKept(elementBody->GetAllCells(), elementJournal);
  }
  // Older constraints work on the reference's own body, but `elementJournal` still comes from the
  // step above.
  if (constraints && !Has(host::ExtractNamingAmbiguity)) elementBody = body;
}

ZOLBody_var Job::ChooseDomain(const ZOLBody_var& body, const ZOLNTXJournalList_var& journal) const {
  const auto owner = constraints ? ZOLAmbiguityOwner::kConstraint : ZOLAmbiguityOwner::kExtract;
  ZOLBody_var chosen;
  const long code = run.As<ZOLIRKNNamingAmbiguity>()->ResolveAmbiguity(body, run.Data().WithJournal(journal), chosen,
                                                                       owner, constraints ? constraints->index : 0);
  // Handed to the run before the code is tested, so that it is registered on the failing path too.
  // A negative code raises the modeler's last error if there is one, else an internal error.
  run.Temporary(chosen);
  if (code >= 0) return chosen;
  if (const ZOLErrorPtr error = ZOLError::ZOLGetLastError(code)) error->Throw();
  throw InternalError1100();
}

ZOLBody_var Job::Federated(const ZOLBody_var& result) const {
  run.Temporary(result);
  if (!request.federated) return result;
  const ZOLListPtrZOLCell cells = TopCells(result);
  // Not even a constraint can leave its clones for later: only now is it known what they come from.
  const ZOLRynNamingTools::Clones clones = ZOLRynNamingTools::Clone(cells, result, run.Journal());
  // The clones above are written to the run's journal, but this step uses the job's, which is
  // absent for a constraint.
  ZOLRynNamingTools::Federate(nullptr, cells, Journal(), clones.cells);
  return run.Temporary(clones.body);
}

void Job::ResetDiagnoses(const ZOLBody_var& body) const {
  if (IsDiagnosisModeOn() && host::BodyDim(body) == kCurveDimension) host::SetExtractDiagnoses(run.Feature());
}

void BeginExtraction(BuildRun& run, BuildRun::Flags flags, std::string_view name) {
  if (IsDiagnosisModeOn()) run.Feature()->ClearDiagnosisData();
  run.RecordFlags(flags);
  ZOLRynUtilitiesBody::AddGetBodyFromSpecModification(run.Configuration());
  ZOLNTXUpdateConfiguration(run.Configuration(), name);
}

}  // namespace rkn::extract

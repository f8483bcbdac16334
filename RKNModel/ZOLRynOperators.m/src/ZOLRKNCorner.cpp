// The corner: an arc of a given radius between two elements, at a vertex of a wire, or at all its sharp vertices.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "corner/Job.h"
#include "modeler/CurvatureAnalysis.h"
#include "object/Settings.h"
#include "shape/Extensions.h"
#include "shape/Queries.h"

namespace rkn::corner {
namespace {

const ZOLSoftwareModification ModifRKNCornerBuild("ModifRKNCornerBuild", "A942EBC0-C17D-11D6-8062-0010B5D44DFF", 5);

enum class Computation { kBetweenElements, kOnVertex, kOnSharpVertices };

// The build and the preview both start here, so they work at the same level and choose the same
// computation.
Job StartJob(BuildRun& run) {
  run.RecordFlags({ModifRKNCornerBuild});
  return {run, run.Level(ModifRKNCornerBuild)};
}

// When the corner is on a vertex, the type of the first input decides. A wire, line or circle
// stands for a whole curve and gets corners at its sharp vertices; another type goes to the
// operator for one vertex, or below kUseOnVertexOperator to the one between elements.
Computation ComputationOf(const Job& job) {
  using enum ZOLGeometryType;
  if (!job.feature->GetOnVertex()) return Computation::kBetweenElements;
  const ZOLGeometryType type = ZOLRynUtilitiesBody::GetGeometryType(job.first);
  if (type == kWire || type == kLine || type == kCircle) return Computation::kOnSharpVertices;
  return job.level >= kUseOnVertexOperator ? Computation::kOnVertex : Computation::kBetweenElements;
}

/// Answers false when an edge could not be analysed; the others are compared all the same.
bool WarnIfRadiusIsMissed(const Job& job, const ZOLListPtrZOLBody& results) {
  // The extremes of all edges go into one list, so the check is on the overall span. Edges with
  // radii 5 and 20 raise no warning for an asked radius of 10, though neither has it.
  std::vector<double> radii;
  bool isAnalysed = true;
  for (const ZOLBody_var& result : results) {
    for (const ZOLCell_var& edge : result->GetAllCells(kCurveDimension)) {
      // The compound assignment evaluates its right side even when isAnalysed is already false; a
      // short-circuiting && would skip the remaining edges after one failure.
      isAnalysed &= Attempt([&] {
        const auto [minimum, maximum] = ZOLStCurvatureFunctional::GetMinMaxExtremums(*edge);
        radii.insert(radii.end(), {minimum, maximum});
      });
    }
  }
  // Without radii minmax_element would return the end iterator, which must not be dereferenced.
  if (radii.empty()) return isAnalysed;
  // The radii are compared in metres, which makes the check a coarse one.
  constexpr double kPerMetre = 1000;
  const auto [least, greatest] = std::minmax_element(radii.begin(), radii.end());
  const double tolerance = job.run.Factory()->GetResolution(), asked = job.radius / kPerMetre;
  // The tolerance is not divided by kPerMetre. With a resolution of 0.001 and an asked radius of
  // 10, a least radius of 10.5 passes (0.0095 against 0.010), while 11.5 warns (0.0105).
  if (*least / kPerMetre - tolerance > asked || asked > *greatest / kPerMetre + tolerance) {
    job.run.Warn(Warning("RKNMODELINTERNAL_WARNING_2862", {*least, *greatest, job.radius}));
  }
  return isAnalysed;
}

/// Only when the environment asks for it. Answers false when the results could not be analysed.
bool CheckRadiusIsMet(const Job& job, const ZOLListPtrZOLBody& results) {
  // The static is set on the first call, so a later change of the environment has no effect in the
  // same process.
  static const bool isAsked = ZOLGetEnvValue("FWB_CORNER_CHECK_IF_INPUT_RADIUS_IS_MET").has_value();
  bool isAnalysed = true;
  return !isAsked || (Attempt([&] { isAnalysed = WarnIfRadiusIsMissed(job, results); }) && isAnalysed);
}

// The answer of the radius check is not used here: an edge that cannot be analysed does not fail a
// build, whereas it brings the preview's count to 0.
void BuildCorner(BuildRun& run) {
  const Job job = StartJob(run);
  const Computation computation = ComputationOf(job);
  const ZOLBody_var result = computation == Computation::kBetweenElements ? ComputeCornerBetweenElements(job)
                             : computation == Computation::kOnVertex      ? ComputeCornerOnVertex(job)
                                                                          : ComputeCornersOnSharpVertices(job);
  CheckRadiusIsMet(job, {result});
}

class ZOLRKNCorner final : public ZOLRynBaseBuild, public ZOLIBuild, public ZOLIRKNPreviewMultiple {
 public:
  long Build() override { return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError}, BuildCorner); }

  // Solutions are previewed for a corner between elements; the other computations give a count of
  // 0 and empty lists. The outputs are cleared before the attempt, so nothing from an earlier call
  // survives a failure.
  int ComputeMultipleSolutions(ZOLListPtrZOLBody& bodies, std::vector<int>& information) override {
    // Declared before the run, the transaction is destroyed after it and so spans all that the run
    // does.
    const Transaction transaction(Feature());
    BuildRun run(Feature());
    bodies.RemoveAll();
    information.clear();
    int count = 0;
    Attempt([&] {
      const Job job = StartJob(run);
      if (ComputationOf(job) == Computation::kBetweenElements) {
        count = PreviewCornersBetweenElements(job, bodies, information);
      }
      if (!CheckRadiusIsMet(job, bodies)) count = 0;
      CheckOptionalAttributeMapping(Feature());
    });
    return count;
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNCorner, "RKNCorner");
ZOL_REGISTER_TIE(ZOLIRKNPreviewMultiple, ZOLRKNCorner, "RKNCorner");

}  // namespace rkn::corner

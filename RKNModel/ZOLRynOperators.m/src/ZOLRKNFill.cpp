// The fill: the surface inside a closed boundary.
#include "common/BuildRoad.h"
#include "common/InputBodies.h"
#include "common/OperatorDiagnosis.h"
#include "fill/Fill.h"

namespace rkn {
namespace {

using namespace fill;

// Fills a closed boundary with a surface, after checking its curves and bringing them into a form
// the operator accepts. BuildFill keeps two boundaries: the given one, against which the deviation
// is recorded, and a prepared copy, which is relimited, checked for gaps and filled. One
// modification chooses the type of fill and the other the order and extent of the preparation. The
// Job carries these choices, with the run and the feature, to the steps that need them.
const ZOLSoftwareModification ModifRKNFillBuild("ModifRKNFillBuild", "06042000-1961-11D3-9EF6-00508B130755", 2);
enum FillTypeLevel { kSecondFillType = 1, kThirdFillType = 2 };

const ZOLSoftwareModification ModifRKNFillBuild2("ModifRKNFillBuild2", "24042001-1961-0001-9EF6-00508B1307D3", 9);

ZOLTopologicalFillType FillTypeAt(int level) {
  if (level >= kThirdFillType) return ZOLTopologicalFillType::kThird;
  return level >= kSecondFillType ? ZOLTopologicalFillType::kSecond : ZOLTopologicalFillType::kFirst;
}

/// The curves and supports of all boundaries, as given: a curve given again is named again. Constraints take no part
/// in the naming.
ZOLReportInputs ReportInputsOf(const ZOLIRKNFill& fill) {
  ZOLReportInputs inputs;
  const auto add = [&](const model::FillBoundary& boundary) {
    for (const model::FillBorder& border : boundary) {
      inputs.Append({border.curve});
      if (border.support) inputs.Append({border.support});
    }
  };
  add(fill.GetBoundaries());
  for (const model::FillBoundary& boundary : fill.GetAdditionalBoundaries()) add(boundary);
  return inputs;
}

/// The parameter must be there even at the levels that ignore it.
std::optional<double> ReadDeviation(const ZOLIRKNFill& fill, int level) {
  if (fill.GetDeviationMode() != ZOLFillDeviationMode::kParameter) return std::nullopt;
  const double deviation = fill.GetDeviationParameter()->GetStoredValue();
  return level >= kOperatorLaysDown ? std::optional(deviation) : std::nullopt;
}

ZOLBody_var FillOneLoop(const Job& job, const Boundary& prepared, const Boundary& measured) {
  // Each curve has to be in one piece here, because the curves together form a single loop.
  for (const Element& element : prepared) RequireOneDomain(BodyOf(element.input.curve), element.input.curve);
  const Operator op = Mandatory(CreateOperator(job, prepared));
  ZOLBody_var surface = ConfigureAndRunFill(job, op, prepared, /*isSingleLoop=*/true);
  // The surface was built on the prepared boundary, but its deviation is recorded against the
  // measured one, so that changes made by relimiting do not hide in the figure. The operator must
  // have run before this.
  RecordFillDeviation(job, op, measured);
  return surface;
}

void BuildFill(BuildRun& run) {
  run.RecordFlags({ModifRKNFillBuild, ModifRKNFillBuild2});
  const auto fill = run.As<ZOLIRKNFill>();
  Job job{run, *fill, run.Level(ModifRKNFillBuild2), FillTypeAt(run.Level(ModifRKNFillBuild))};

  // The comparison is with one level exactly. Levels below and above it do not ask for this
  // refusal, and additional boundaries are not subject to it at any level.
  CheckCurves(fill->GetBoundaries(), /*refusesSeveralLoops=*/job.level == kRefuseSeveralLoops);
  for (const model::FillBoundary& boundary : fill->GetAdditionalBoundaries()) CheckCurves(boundary, false);
  const ZOLReportInputs inputs = ReportInputsOf(*fill);
  // Constraints alone are enough to go on, although they are not named in the report.
  if (inputs.IsEmpty() && fill->GetConstraints().IsEmpty()) throw InternalError1100();
  run.OpenReport(inputs);

  Boundary given = ReadBodies(fill->GetBoundaries());
  job.deviation = ReadDeviation(*fill, job.level);
  // Laying down before the copy changes the given boundary too, so the deviation is then measured
  // from the laid curves. Below this level only the prepared copy is laid down, after the gap
  // check. Above it neither call is made.
  if (job.level == kLayDownFirst) LayOnSupports(run, given);
  Boundary prepared = given;
  if (job.level >= kRelimitBoundary) Relimit(run, prepared);
  CheckBoundaryGaps(job, prepared);
  if (job.level < kLayDownFirst) LayOnSupports(run, prepared);

  // A boundary of one element goes to FillLoops, which gets that element alone. With several
  // elements, they are taken together as the parts of one loop.
  run.Store(prepared.size() == 1 ? FillLoops(job, prepared.front(), given) : FillOneLoop(job, prepared, given));
}

/// The operator's first diagnosis gives the message, and the bodies to show.
void ShowFirstDiagnosis(Failure& failure) {
  const ZOLNTXDiagnosis* diagnosis = FirstDiagnosisOf(failure);
  // Without a diagnosis the failure keeps the message it already has.
  if (!diagnosis) return;
  ShowLocation(failure.run, *diagnosis, ZOLNew<ZOLRynBuildDiagnosisDataFill>());
  failure.message = diagnosis->GetNLSMessage();
}

class ZOLRKNFill final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.discardReport = false, .onFailure = ShowFirstDiagnosis}, BuildFill);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNFill, "RKNFill");

}  // namespace rkn

// Cutting a draft that was swept too long back to its limits.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "modeler/Parallel.h"
#include "modeler/Points.h"
#include "modeler/TwistedSkin.h"
#include "shape/Queries.h"
#include "sweep/ShellRelimitation.h"
#include "sweep/segment/Job.h"

namespace rkn::sweep::segment {
namespace {

class Cutter {
 public:
  Cutter(Job& job, ZOLBody_var shell) : job_(job), run_(job.run), shell_(std::move(shell)) {}

  const ZOLBody_var& Shell() const { return shell_; }

  void CutByElements() {
    const bool choosesDomain = job_.levels.main >= kKeepOneDomain && shell_->GetNbDomains() == 1;
    for (const Side& side : job_.sides) {
      if (side.isCutByElement) Cut({.body = side.elementBody, .reference = job_.guide, .choosesDomain = choosesDomain});
    }
  }

  /// Of two parallels on one side the farther comes first, while the guide that they start from is still on the shell.
  void CutByParallels() {
    const auto& [first, second] = job_.sides;
    const bool startsWithSecond = first.type == LengthType::kAlongSurface && second.type == first.type &&
                                  IsOutreached(first.StartLength() / first.scale, second.StartLength() / second.scale);
    CutByParallel(startsWithSecond ? 1 : 0);
    CutByParallel(startsWithSecond ? 0 : 1);
  }

  /// The guide touches the end planes, so a point inside it chooses the side.
  void CutByEndPlanes() {
    if (job_.endPlanes.IsEmpty()) return;
    ZOLBody_var reference = job_.guide;
    Attempt([&] {
      const ZOLMathPoint center = ZOLRynUtilitiesBody::EstimateFirstCellCenter(job_.guide).value_or(ZOLMathPoint());
      reference = run_.Temporary(Made(ResultOf(ZOLQBLCreateVertexOperator(run_.Factory(), run_.Data(), center))));
    });
    for (const ZOLBody_var& plane : job_.endPlanes) Cut({.body = plane, .reference = reference, .reducesPlane = true});
  }

 private:
  void Cut(const ShellLimit& limit) {
    shell_ = run_.Temporary(RelimitSweptShell(run_.Data(), shell_, limit, LayDownToleranceOf(run_.Feature())));
  }

  void CutByParallel(std::size_t index) {
    const Side& side = job_.sides[index];
    if (!side.IsCutByParallel()) return;
    side.law->Scale(1 / side.scale);
    ZOLBody_var parallel;
    bool hasTools = true;
    Attempt([&] { parallel = ParallelOf(side, /*isFirst=*/index == 0, hasTools); });
    if (!hasTools) ZOLNTXnull();  // Not a failure of the computation: the modeler lacks the tools.
    if (!parallel) throw InternalError("RKNMODELINTERNAL_ERR_3202");
    // The other law may still carry its scale. Stored models depend on what that makes of the comparison.
    const bool isInnerBorder = IsOutreached(side.StartLength(), job_.sides[1 - index].StartLength());
    Cut({.body = parallel, .reference = job_.guide, .keep = isInnerBorder ? Keep::kFarthest : Keep::kNearest});
  }

  /// A positive length runs against the draft direction on the first side, and along it on the second.
  ZOLBody_var ParallelOf(const Side& side, bool isFirst, bool& hasTools) const {
    const ZOLMathDirection across = ZOLRKNGetNormale(shell_, job_.guide, ZOLMathPoint()).value_or(ZOLMathDirection());
    const double rise = Dot(across, job_.direction);
    const bool isAgainst = isFirst ? rise > 0 : rise < 0, isNegative = side.StartLength() < 0;
    const ZOLLaw_var distance = run_.Temporary(side.law->Duplicate());
    if (isNegative) distance->Scale(-1);

    const auto distanceTool = ZOLQBLCreateTopEuclidianDistanceTool(
        run_.Factory(), run_.Data(), isAgainst != isNegative ? kNegative : kPositive, distance);
    const auto tangencyTool = ZOLQBLCreateExtrapParTangencyTool(distanceTool, shell_);
    hasTools = static_cast<bool>(tangencyTool);
    if (!hasTools) return nullptr;
    const auto op = Made(ZOLQBLCreateTopParallel(tangencyTool, job_.guide));
    op->SetParallelOption(ZOLIQBLTopParallel::ParallelOption::kNearestSolution);
    return run_.Temporary(ResultOf(op));
  }

  Job& job_;
  BuildRun& run_;
  ZOLBody_var shell_;
};

}  // namespace

ZOLBody_var CutToLimits(Job& job, ZOLBody_var shell) {
  Cutter cutter(job, std::move(shell));
  cutter.CutByElements();
  cutter.CutByParallels();
  cutter.CutByEndPlanes();
  if (job.ChecksSkinAfterCuts() && ZOLQBLCheckTwistedSkin(cutter.Shell()->GetDomain(1))) {
    throw InternalError("RKNMODELINTERNAL_ERR_3201");
  }
  return cutter.Shell();
}

}  // namespace rkn::sweep::segment

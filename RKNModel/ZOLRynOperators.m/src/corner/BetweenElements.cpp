// The corner between two elements, which for older features may be the two sides of a wire at a vertex.
#include <limits>

#include "common/BuildRoad.h"
#include "common/CornerSolutions.h"
#include "common/Inputs.h"
#include "corner/Job.h"
#include "corner/Nearest.h"
#include "modeler/Points.h"
#include "shape/Queries.h"

namespace rkn::corner {
namespace {

using namespace ZOLRynUtilitiesBody;
using TrimMode = ZOLRKNCornerTrimMode;

/// Solution modes that are no rank.
enum SolutionMode { kByOrientations = 0, kNoSolution = -1 };

// Serves one computation: the constructor checks the inputs, then either Build or List calls
// Solve, which fills `bodies_`, `corner_` and, for projected corners, `lifter_`. The methods that
// find, lift and trim read these members, so they must come after Solve. Build settles on one
// solution and stores it, whereas List leaves the choice open and stores none.
class BetweenElements {
 public:
  explicit BetweenElements(const Job& job) : job_(job), run_(job.run), feature_(*job.feature) {
    if (!job.hasRadius) ZOLNTXnull();  // The radius is read as it comes.
    // On a vertex the first element is the vertex itself, and the wire is found through it.
    if (feature_.GetOnVertex()) at_ = CheckVertexOnWire(job.first);
    if (job.IsPlanarWithoutSupport()) CheckPlanarity();
  }

  ZOLBody_var Build() {
    run_.OpenReport(ReportInputs());
    const auto sign = [](int stored) { return stored == -1 ? -1 : 1; };
    const ZOLCornerChoice wanted{sign(feature_.GetFirstOrientation()), sign(feature_.GetSecondOrientation()),
                                 sign(feature_.GetFirstSense()),       sign(feature_.GetSecondSense()),
                                 feature_.GetSolutionMode(),           feature_.GetSolutionOption()};
    const TrimMode trim = feature_.GetTrimMode();
    Solve(wanted, trim);
    // `lifter_` is set while Solve creates the operator, so it can tell the two ways apart only
    // from here on.
    const ZOLBody_var result = run_.Temporary(lifter_ ? LiftAndTrim(wanted, trim) : ChooseAndTrim(wanted, trim));

    run_.StoreConfiguration();
    // Comes after StoreConfiguration, so a feature without a chosen solution still has its
    // configuration stored before the error.
    if (wanted.mode == kNoSolution) throw InternalError900();
    if (!result) throw InternalError("RKNMODELINTERNAL_ERR_2800");
    run_.StoreResult(result);
    return result;
  }

  ListedSolutions List() {
    constexpr int kAny = ZOLIQBLTopCorner::kFree;
    // Orientations, sides and option are left free so that all candidates come up. The mode is
    // still the feature's own, because it decides how Solve constrains the operator. Nothing is
    // trimmed, so each candidate is the bare arc.
    Solve({kAny, kAny, kAny, kAny, feature_.GetSolutionMode(), kAny}, TrimMode::kNone);
    ListedSolutions listed;
    for (corner_->RewindSolutions(); corner_->NextSolution();) {
      SolutionRecord record = RecordOf(*corner_, {1, 2});
      record.FallBackOnOrientation(0);
      if (at_ && !RunsWith(record.orientations[0], record.choice)) continue;
      ZOLBody_var curve = run_.Temporary(corner_->GetSolutionBody());
      // A flat arc that cannot be lifted drops out alone; the remaining candidates are still
      // listed.
      if (lifter_ && !Attempt([&] { curve = run_.Temporary(Made(lifter_->Create3DCorner(curve).corner)); })) continue;
      ListSolution(run_, listed, curve, record,
                   job_.level >= kMergeDuplicateCorners && IsDuplicateOn(*corner_, {1, 2}));
    }
    // A vertex gets a single corner, so several candidates are narrowed to one here, and the
    // preview then lists just that one.
    if (at_ && listed.size() > 1) return {ChooseSolutionByLength(listed)};
    return listed;
  }

 private:
  std::optional<ZOLMathPlane> CommonPlane() const {
    const ZOLBody_var first = GetFirstBody(job_.first), second = GetFirstBody(job_.second);
    const std::optional<ZOLMathPlane> plane = IsAPlanarSetOfWires({first, second});
    // Elements that are not planar as a whole may still share a plane locally.
    return plane ? plane : ZOLRynUtilitiesCorner::AreInputsLocallyCoplanar(first, second);
  }

  void CheckPlanarity() const {
    if (!at_) {
      if (!CommonPlane()) throw InputError("RKNMODELINPUT_ERR_9010");
    } else if (IsAPlanarWire(at_->wireFeature).kind == ZOLWirePlanarity::kNotPlanar) {
      // A wire that is not flat will do if it is flat around the vertex. This matches MakePlaneAt,
      // which falls back on the same local plane.
      Mandatory(ZOLRynUtilitiesCorner::IsInputLocallyPlanar(at_->body, at_->vertex));
    }
  }

  ZOLReportInputs ReportInputs() const {
    // On a vertex there is no second element: the wire takes the first place and the vertex the
    // second.
    ZOLReportInputs inputs{{at_ ? at_->wireFeature : job_.first, kNoCopy}, {at_ ? job_.first : job_.second, kNoCopy}};
    if (!job_.is3D) inputs.Append({job_.support, kNoCopy});
    return inputs;
  }

  std::array<ZOLBody_var, 2> SplitWireAtVertex() const {
    const auto splitter = Mandatory(ZOLRKNCreateCornerOnVertexOperator(run_.Factory(), run_.Data()));
    const auto sides = splitter->GetBodiesFromSplit(run_.Factory(), run_.Data(), at_->vertex, at_->wire);
    return {run_.Temporary(sides[0]), run_.Temporary(sides[1])};
  }

  ZOLBody_var InferPlane() const {
    if (at_) return job_.MakePlaneAt(*at_);
    // Two lines are handled before the level is looked at, so they get this plane at every level.
    // The start of the first line serves as the point that the construction asks for.
    if (IsALinearCurve(job_.first) && IsALinearCurve(job_.second)) {
      const ZOLMathPoint start = GetWireExtremities(bodies_[0]).first->GetCellPoint();
      const ZOLBody_var point =
          run_.Temporary(ResultOf(ZOLQBLCreateVertexOperator(run_.Factory(), run_.Data(), start)));
      return job_.MakePlane(basic::PlaneOfTwoLines{point, bodies_[0], bodies_[1]});
    }
    // Can be dereferenced unchecked: this is reached only for a planar corner without support and
    // off a vertex, for which CheckPlanarity has already raised 9010 if there was no common plane.
    if (job_.level >= kUseCommonPlane) return job_.MakePlane(*CommonPlane());
    // The older rule takes the first element's plane if that element is planar, and otherwise the
    // second's.
    const bool isFirstFlat = IsAPlanarWire(job_.first).kind == ZOLWirePlanarity::kPlanar;
    return job_.MakePlane(basic::PlaneOfWire{bodies_[isFirstFlat ? 0 : 1]});
  }

  ZOLIQBLTopCorner_var CreateOperator() {
    const auto& [first, second] = bodies_;
    if (!job_.is3D) {
      const ZOLBody_var support = Mandatory(job_.support ? job_.PrescribedSupport() : InferPlane());
      return ZOLQBLCreateTopCornerBiTgt(run_.Factory(), run_.Data(), first, second, support, job_.radius);
    }
    if (!job_.IsProjected()) {
      const auto corner = ZOLQBLCreateTop3DCorner(run_.Factory(), run_.Data(), first, second, job_.radius);
      // At this level the direction is optional, as the Job constructor lets an invalid one pass.
      if (corner && job_.direction) corner->SetDirection(*job_.direction);
      return corner;
    }
    // Filling `lifter_` also switches Build and List to lifting. The direction is certain to be
    // there, since below this level the Job constructor raises 9021 without one.
    lifter_.emplace(run_.Factory(), run_.Data());
    lifter_->SetInputBodies(first, second);
    lifter_->SetDirection(*job_.direction);
    lifter_->SetRadius(job_.radius);
    return lifter_->CreateProjected2DCornerOpe(job_.PrescribedSupport());
  }

  bool StartsAtPoint() const { return GetGeometryType(job_.first) == ZOLGeometryType::kPoint; }
  bool FindsSmartly() const { return job_.level >= kFindSmartly && !StartsAtPoint(); }

  void Solve(const ZOLCornerChoice& wanted, TrimMode trim) {
    bodies_ = at_ ? SplitWireAtVertex() : std::array{GetFirstBody(job_.first), GetFirstBody(job_.second)};
    for (const ZOLBody_var& body : bodies_) Mandatory(body);
    corner_ = Made(CreateOperator());
    if (wanted.mode == kByOrientations) {
      // Mode 0 fixes the solution by the two orientations alone, so the sides and the option are
      // not passed on.
      corner_->SetOrientations(wanted.firstOrientation, wanted.secondOrientation, ZOLIQBLTopCorner::kFree);
    } else {
      corner_->SetOrientation(wanted.firstOrientation, 1);
      corner_->SetOrientation(wanted.secondOrientation, 2);
      corner_->SetSide(wanted.secondSense, 2);
      // The first side is not set when the first element is a point.
      if (!StartsAtPoint()) corner_->SetSide(wanted.firstSense, 1);
      // The smart search receives the option itself in Find, so it is given to the operator only
      // for the plain search.
      if (!FindsSmartly()) corner_->SetSolutionChoice(wanted.option);
    }
    corner_->SetLimitation(ZOLIQBLTopCorner::Limitation::kTrimmed);
    // The operator trims only a planar corner chosen by orientations. For one chosen by rank, say
    // mode 2, trimming has to wait until Find has picked the arc, and ChooseAndTrim does it then.
    corner_->SetRelimitation(!job_.is3D && wanted.mode == kByOrientations ? trim : TrimMode::kNone);
    corner_->Run();
    if (const ZOLVar<ZOLIQBLTopCornerCx2> spatial{corner_}) {
      // Planar corners have their normal kept by MakePlane; here the operator itself supplies the
      // one to keep.
      feature_.SetReferenceNormal(spatial->GetReferenceVector().value_or(ZOLMathDirection()));
    }
  }

  ZOLBody_var Find(const ZOLCornerChoice& wanted, const ZOLTopData& data) const {
    using namespace ZOLRKNCornerOpe;
    return run_.Temporary(FindsSmartly() ? SmartFindCorrectSolution(*corner_, wanted.mode, wanted.option, data)
                                         : FindCorrectSolution(*corner_, wanted.mode, data));
  }

  ZOLBody_var ChooseAndTrim(const ZOLCornerChoice& wanted, TrimMode trim) const {
    const ZOLBody_var solution = Find(wanted, run_.Data());
    if (!solution) throw InternalError("RKNMODELINTERNAL_ERR_2860");
    CheckIsOneArc(solution);
    // In mode 0 the trim mode went to the planar operator in Solve, so trimming here would do it
    // twice.
    if (trim == TrimMode::kNone || wanted.mode == kByOrientations) return solution;
    const ZOLBody_var trimmed =
        ZOLRKNCornerOpe::TrimCornerOnSupport(run_.Factory(), run_.Data(), solution, bodies_[0], bodies_[1], trim);
    if (!trimmed) throw InputError("RKNMODELINPUT_ERR_9000");
    return trimmed;
  }

  ZOLBody_var LiftAndTrim(const ZOLCornerChoice& wanted, TrimMode trim) const {
    // The flat arc is just a step towards the spatial corner, so finding it is kept out of the
    // journal, which the trim below does receive.
    const ZOLBody_var flat = Find(wanted, run_.Data().WithoutJournal());
    if (!flat) throw InternalError("RKNMODELINTERNAL_ERR_2800");
    const ZOLRKN3DCorner lifted = lifter_->Create3DCorner(flat);
    if (!run_.Temporary(lifted.corner)) throw InternalError("RKNMODELINTERNAL_ERR_2850");
    CheckIsOneArc(lifted.corner);
    if (trim == TrimMode::kNone) return lifted.corner;
    return ZOLRKNCornerOpe::RunTrimWireOperation(run_.Factory(), run_.Data(), lifted, bodies_[0], bodies_[1], trim);
  }

  /// On a vertex the corner replaces the vertex, so it must be one arc between two ends.
  void CheckIsOneArc(const ZOLBody_var& corner) const {
    if (!at_) return;
    // A corner in several domains leaves `arc` empty, hence also the ends, and so meets the same
    // error as an arc that lacks an end.
    const ZOLWire_var arc = corner->GetNbDomains() == 1 ? ZOLWire_var(corner->GetDomain(1)) : nullptr;
    const ZOLExtremities ends = arc ? arc->GetExtremities() : ZOLExtremities();
    if (!ends.first || !ends.last) throw InternalError900();
  }

  /// The one that the feature designates, else the nearest to the vertex; of equals, the last.
  const ListedSolution& ChooseSolutionByLength(const ListedSolutions& listed) const {
    const auto sign = [](int stored) { return stored == 1 ? 1 : -1; };
    const SolutionRecord stored{{sign(feature_.GetFirstOrientation()), sign(feature_.GetSecondOrientation())},
                                {sign(feature_.GetFirstSense()), sign(feature_.GetSecondSense())},
                                feature_.GetSolutionMode(),
                                feature_.GetSolutionOption()};
    // Both searches run backwards, which is what makes the last of equals win: with reaches 3, 5
    // and 3 the third solution is taken.
    const auto found = std::find_if(listed.rbegin(), listed.rend(), [&](auto& one) { return one.record == stored; });
    if (found != listed.rend()) return *found;
    const auto ruler = RulerOn(run_.Factory(), run_.Data(), at_->wire, at_->vertex);
    // A solution that cannot be measured is passed over.
    const auto reach = [&](const ListedSolution& one) {
      // Infinity ranks such a solution behind every measured one, yet still leaves one to return
      // when none can be measured.
      return ReachOf(one.body, *ruler, at_->wire, at_->vertex).value_or(std::numeric_limits<double>::infinity());
    };
    return *std::min_element(listed.rbegin(), listed.rend(), [&](auto& a, auto& b) { return reach(a) < reach(b); });
  }

  // Held by reference, like the run and the feature, so the job must outlive this object.
  const Job& job_;
  BuildRun& run_;
  ZOLIRKNCorner& feature_;
  // Set exactly when the feature is on a vertex, and tested throughout to tell the two cases
  // apart.
  std::optional<VertexOnWire> at_;
  std::array<ZOLBody_var, 2> bodies_;
  std::optional<ZOLRKN3DCornerOpe> lifter_;  ///< For older 3D corners, whose operator only finds flat arcs.
  ZOLIQBLTopCorner_var corner_;
};

}  // namespace

ZOLBody_var ComputeCornerBetweenElements(const Job& job) { return BetweenElements(job).Build(); }

int PreviewCornersBetweenElements(const Job& job, ZOLListPtrZOLBody& bodies, std::vector<int>& information) {
  // The lister is gone after this call, but the listed bodies belong to the run.
  return HandOver(job.run, BetweenElements(job).List(), bodies, information);
}

}  // namespace rkn::corner

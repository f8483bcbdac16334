/*
 * Runs a sweep operator, and after a refusal for twists runs a second one that leaves the twisted
 * stretches out. Driver prepares a journal and an operator for each run; AreaPlanner reads the
 * twists from the refused operator, merges them with the user's areas and turns the bounds into
 * vertices. Planning has to finish before the next Prepare, which drops the operator it reads. A
 * run's journal reaches the report only in Finish, once the areas agree.
 */
#include "sweep/TwistedAreas.h"

#include <algorithm>

#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "modeler/Points.h"
#include "object/Settings.h"

namespace rkn::sweep {
namespace {

ZOLSweepAreaKind KindOf(ZOLTwistedAreaMode mode) {
  if (mode == ZOLTwistedAreaMode::kCanonical) return ZOLSweepAreaKind::kCanonical;
  return mode == ZOLTwistedAreaMode::kSimilar ? ZOLSweepAreaKind::kSimilar : ZOLSweepAreaKind::kStandard;
}

/// The kind of the area that starts at a cutting point: its own if it has one.
ZOLSweepAreaKind KindAt(const ZOLISpecObject_var& start, ZOLTwistedAreaMode mode) {
  const ZOLVar<ZOLIRKNCuttingPoint> point(start);
  const ZOLTwistedAreaMode own = point ? point->GetCuttingKind() : ZOLTwistedAreaMode::kNotManaged;
  // A kind outside the range from standard to similar, such as not managed, gives way to the
  // feature's mode.
  return KindOf(own >= ZOLTwistedAreaMode::kStandard && own <= ZOLTwistedAreaMode::kSimilar ? own : mode);
}

ZOLVertex_var VertexOf(const ZOLISpecObject_var& point) {
  return ZOLVertex_var(ZOLRynUtilitiesBody::GetFirstCellFromSpec(point, kPointDimension));
}

/// Whole pairs only.
template <class KindOfPair>
ZOLSweepAreaLimits PairUp(const ZOLListValZOLISpecObject_var& points, const KindOfPair& kindOf) {
  ZOLSweepAreaLimits limits;
  // The list counts from 1, and the step of two drops a last point without a partner: five points
  // give the pairs (1, 2) and (3, 4). The kind comes from the first of each pair.
  for (int i = 1; i < points.Size(); i += 2) {
    limits.push_back({VertexOf(points[i]), VertexOf(points[i + 1]), kindOf(points[i])});
  }
  return limits;
}

/// At the origin of the operator's frame, or of the model when there is no frame. None when it cannot be made.
ZOLVertex_var CreateVertexAtSweepRatio(SweepRun& sweep, double ratio) {
  const ZOLMathPoint origin = sweep.Operator()->ComputeMovingFrame(ratio).value_or(ZOLMathAxis()).GetOrigin();
  ZOLVertex_var vertex;
  Attempt([&] {
    // The journal of the run that will use this vertex does not exist yet, so nothing is written
    // here and Prepare reports the creation.
    const auto op = ZOLQBLCreateTopVertex(sweep.run.Factory(), sweep.run.Data().WithoutJournal(), origin);
    sweep.limitBodies.Add(ResultOf(op));
    vertex = op->GetVertex();
  });
  return vertex;
}

/// The areas that a run leaves out besides those of the point pairs.
struct ManagedAreas {
  ZOLSweepAreaLimits limits{};
  ZOLListPtrZOLVertex newVertices{};  ///< Those among the limits that are no input's.
};

/// Turns the twists that a refused operator has found into areas for the next.
class AreaPlanner {
 public:
  explicit AreaPlanner(SweepRun& sweep) : sweep_(sweep) {
    for (const ZOLISpecObject_var& feature : sweep.common->GetCuttingPoints()) {
      const ZOLPoint_var point(feature);
      if (!point) continue;
      const auto ratio = ZOLRynUtilitiesSweep::ComputeSweepingRatioFromPoint(point->GetMathPoint(), *sweep.Operator());
      // A point without a ratio is left out here, and the shortfall in the count is what makes
      // UserAreas answer none.
      if (ratio) located_.emplace(*ratio, feature);
    }
  }

  ManagedAreas Plan() {
    const ZOLSweepAreas widened =
        ZOLRynUtilitiesSweep::GetAreasWithSetback(sweep_.common->GetSetback(), sweep_.Operator()->GetTwistedAreas());
    for (const ZOLSweepArea& area : ZOLRynUtilitiesSweep::GetMergedAreas(widened, UserAreas())) {
      const ZOLSweepAreaKind kind = KindAt(CuttingPointAt(area.start), sweep_.common->GetTwistedAreaMode());
      planned_.limits.push_back({LimitAt(area.start), LimitAt(area.end), kind});
    }
    return planned_;
  }

 private:
  /// The cutting points two by two along the sweep; none unless all of them are on it.
  ZOLSweepAreas UserAreas() const {
    if (std::ssize(located_) < sweep_.common->GetCuttingPoints().Size()) return {};
    std::vector<double> ratios;
    // A multimap is walked in ascending order, so the pairs follow the sweep and not the order of
    // input: points at 0.6, 0.1, 0.8 and 0.3 give (0.1, 0.3) and (0.6, 0.8).
    for (const auto& entry : located_) ratios.push_back(entry.first);
    ZOLSweepAreas areas;
    for (std::size_t i = 1; i < ratios.size(); i += 2) areas.push_back({ratios[i - 1], ratios[i]});
    return areas;
  }

  ZOLISpecObject_var CuttingPointAt(double ratio) const {
    // Only an exactly equal ratio matches, as for a bound taken over unchanged from a cutting
    // point; LimitAt makes a new vertex for any other. Of several points at one ratio the first in
    // the list is taken.
    return located_.contains(ratio) ? located_.lower_bound(ratio)->second : nullptr;
  }

  ZOLVertex_var LimitAt(double ratio) {
    if (const ZOLISpecObject_var point = CuttingPointAt(ratio)) return VertexOf(point);
    ZOLVertex_var vertex = CreateVertexAtSweepRatio(sweep_, ratio);
    if (vertex) planned_.newVertices.Append(vertex);
    return vertex;
  }

  SweepRun& sweep_;
  std::multimap<double, ZOLISpecObject_var> located_;
  ManagedAreas planned_;
};

class Driver {
 public:
  Driver(SweepRun& sweep, const OperatorRecipe& recipe) : sweep_(sweep), common_(*sweep.common), recipe_(recipe) {}

  ZOLBody_var Run() {
    Prepare({IsManaged() ? CuttingPointPairs() : ZOLSweepAreaLimits()});
    try {
      return Finish(RunOperator());
    } catch (const ZOLError& error) {
      // The hook comes before the other decisions, so an error that it raises replaces this one in
      // builds and previews alike.
      if (recipe_.onFirstRefusal) recipe_.onFirstRefusal(error);
      if (!IsManaged() && sweep_.IsPreview()) return nullptr;
      if (!IsManaged() || error.GetId() != kTwistedSweepId) throw;
      const ManagedAreas areas = AreaPlanner(sweep_).Plan();
      if (areas.limits.empty()) throw;
      return RunAgain(areas);
    }
  }

 private:
  bool IsManaged() const { return common_.GetTwistedAreaMode() != ZOLTwistedAreaMode::kNotManaged; }

  ZOLSweepAreaLimits CuttingPointPairs() const {
    return PairUp(common_.GetCuttingPoints(),
                  [this](const ZOLISpecObject_var& start) { return KindAt(start, common_.GetTwistedAreaMode()); });
  }

  /// Each run has a journal of its own, so that a refused one leaves no trace.
  void Prepare(const ManagedAreas& managed) {
    journal_ = sweep_.run.Journal() ? ZOLNew<ZOLNTXJournalList>() : nullptr;
    // Cleared first, so that when making the next one raises, no operator of an earlier run is
    // left for the diagnosis data to take.
    sweep_.SetOperator(nullptr);
    sweep_.SetOperator(Made(recipe_.make(sweep_.run.Data().WithJournal(journal_))));
    for (const ZOLVertex_var& vertex : managed.newVertices) {
      if (journal_) journal_->ReportCreation({}, vertex);
    }

    ZOLSweepAreaLimits limits = PairUp(common_.GetPointPairs(), [](const auto&) { return ZOLSweepAreaKind::kCutOut; });
    limits.insert(limits.end(), managed.limits.begin(), managed.limits.end());
    if (!limits.empty()) sweep_.Operator()->SetAreaLimits(limits);
    if (IsDiagnosisModeOn() || !common_.GetPointPairs().IsEmpty() || IsManaged()) AskForDetection(*sweep_.Operator());
  }

  void AskForDetection(ZOLIQBLFrFTopologicalSweep& op) const {
    op.SetTwistDetection(ZOLTwistDetection::kRefuse);
    if (recipe_.allowsTwist) op.SetOption(ZOLSweepOption::kAllowTwist);
    if (common_.GetTwistedAreaFlag()) op.SetOption(ZOLSweepOption::kCornersAreTwists);
    if (IsManaged()) op.SetTwistedAreaManagement();
  }

  ZOLBody_var RunOperator() { return sweep_.run.Temporary(ResultOf(sweep_.Operator())); }

  ZOLBody_var RunAgain(const ManagedAreas& areas) {
    // Warnings left by the refused run would otherwise stay on the feature beside the result of
    // this one.
    ZOLRynBaseBuild::ClearWarningDiagnosis(sweep_.run.Feature());
    Prepare(areas);
    if (!sweep_.IsPreview()) return Finish(RunOperator());
    ZOLBody_var result;
    // The agreement is checked only when the run has succeeded. A build raises on disagreement in
    // Finish, whereas a preview answers none.
    return Attempt([&] { result = RunOperator(); }) && AreasAgree() ? result : nullptr;
  }

  /// Whether the operator has kept the areas of the point pairs apart, if it reports any of them.
  bool AreasAgree() const {
    const ZOLSweepAreas& areas = sweep_.Operator()->GetAreas();
    const auto cutOut = std::count_if(areas.begin(), areas.end(),
                                      [](const ZOLSweepArea& area) { return area.kind == ZOLSweepAreaKind::kCutOut; });
    // The halving drops an odd point just as PairUp does. With four pair points, 0 or 2 cut-out
    // areas agree, while 1 or 3 do not; without management the count does not matter.
    return !IsManaged() || cutOut == 0 || cutOut == common_.GetPointPairs().Size() / 2;
  }

  ZOLBody_var Finish(const ZOLBody_var& result) {
    if (!AreasAgree()) {
      if (IsDiagnosisModeOn()) ShowAsFaulty(result);
      throw InternalError("RKNMODELINTERNAL_ERR_5600");
    }
    // This journal exists only when the run has one to merge it into, so the run's own needs no
    // test here.
    if (journal_) {
      sweep_.run.Journal()->InsertJournal(journal_);
      sweep_.run.Journal()->Tass();
    }
    return result;
  }

  void ShowAsFaulty(const ZOLBody_var& result) const {
    const ZOLRynBuildDiagnosisData_var data = sweep_.run.Feature()->GetDefaultDiagnosisData();
    data->AddLocationBody(result);
    sweep_.run.Feature()->SetDiagnosisData(data);
  }

  SweepRun& sweep_;
  const ZOLIRKNSweep& common_;
  const OperatorRecipe& recipe_;
  ZOLNTXJournalList_var journal_;
};

}  // namespace

ZOLBody_var RunWithTwistedAreas(SweepRun& sweep, const OperatorRecipe& recipe) { return Driver(sweep, recipe).Run(); }

}  // namespace rkn::sweep

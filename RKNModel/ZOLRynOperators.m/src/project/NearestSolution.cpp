#include <vector>

#include "common/Cells.h"
#include "common/Inputs.h"
#include "modeler/Assemble.h"
#include "project/Projection.h"
#include "shape/features/Project.h"

namespace rkn::project {
namespace {

constexpr double kEpsilon = ZOLTolerance::LengthEpsilon;

struct Solution {
  ZOLDomain_var domain;
  double distance = 0;
  bool isKept = false;
};

enum class SharedEnds { kNone, kOne, kBoth };

/// Compares exactly: pieces that were cut from one curve have the very same points. Cells that are no edges share all.
SharedEnds SharedEndsOf(const ZOLCell_var& first, const ZOLCell_var& second) {
  const ZOLEdge_var a(first), b(second);
  if (!a || !b) return SharedEnds::kBoth;
  const ZOLMathPoint a1 = a->GetVertices().first->GetCellPoint(), a2 = a->GetVertices().last->GetCellPoint();
  const ZOLMathPoint b1 = b->GetVertices().first->GetCellPoint(), b2 = b->GetVertices().last->GetCellPoint();
  if (b1 == a1 && b2 == a2) return SharedEnds::kBoth;
  return b1 == a1 || b2 == a2 || b1 == a2 || b2 == a1 ? SharedEnds::kOne : SharedEnds::kNone;
}

/// Whether `test` holds for a cell of each solution, the two being on the same geometry.
template <class Test>
bool AnyOnSameGeometry(const Solution& first, const Solution& second, const Test& test) {
  for (const ZOLOrientedCell& a : first.domain->GetOrientedCells()) {
    for (const ZOLOrientedCell& b : second.domain->GetOrientedCells()) {
      if (a.cell->GetCellGeometry() == b.cell->GetCellGeometry() && test(a.cell, b.cell)) return true;
    }
  }
  return false;
}

class Selection {
 public:
  Selection(const ZOLIQBLHybProject& projection, int level) : level_(level) {
    for (const ZOLDomain_var& domain : projection.GetResult()->GetDomains()) {
      solutions_.push_back({domain, projection.GetDomainDistance(domain)});
    }
    ChooseNearest();
    if (level_ < kAcceptConnectedTies && ties_ > 1) throw InputError("RKNMODELINPUT_ERR_2310");
  }

  const std::vector<Solution>& Solutions() const { return solutions_; }

  void AddSameGeometry() {
    const auto always = [](const ZOLCell_var&, const ZOLCell_var&) { return true; };
    for (Solution& solution : solutions_) solution.isKept |= AnyOnSameGeometry(*nearest_, solution, always);
  }

  /// Spreads from the nearest solution to its neighbours, and from those to theirs.
  void AddConnected() {
    std::vector<const Solution*> kept{nearest_};
    for (std::size_t i = 0; i < kept.size(); ++i) {
      for (Solution& other : solutions_) {
        const auto joins = [&](const ZOLCell_var& a, const ZOLCell_var& b) { return Joins(a, b, other); };
        if (other.isKept || !AnyOnSameGeometry(*kept[i], other, joins)) continue;
        other.isKept = true;
        kept.push_back(&other);
      }
    }
    if (ties_ > connectedTies_) throw InputError("RKNMODELINPUT_ERR_2310");
  }

 private:
  bool IsTie(const Solution& solution) const { return std::abs(solution.distance - nearest_->distance) < kEpsilon; }

  /// Of solutions that tie, the oldest level takes the first and the others the last.
  void ChooseNearest() {
    nearest_ = &solutions_.front();
    for (auto other = solutions_.begin() + 1; other != solutions_.end(); ++other) {
      if (level_ < kRefuseTies) {
        if (other->distance < nearest_->distance) nearest_ = &*other;
      } else if (other->distance <= nearest_->distance + kEpsilon) {
        ties_ = IsTie(*other) ? ties_ + 1 : 1;
        nearest_ = &*other;
      }
    }
    nearest_->isKept = true;
  }

  /// `b` is a cell of `other`. Counts the ties that turn out to be connected.
  bool Joins(const ZOLCell_var& a, const ZOLCell_var& b, const Solution& other) {
    if (level_ < kJoinOnlyTouchingEdges) return true;
    const SharedEnds shared = SharedEndsOf(a, b);
    if (shared != SharedEnds::kOne) return shared == SharedEnds::kBoth;
    const bool isConnectedTie = level_ >= kAcceptConnectedTies && ties_ > 1 && IsTie(other);
    if (isConnectedTie) ++connectedTies_;
    return isConnectedTie || level_ >= kJoinAtOneEnd;
  }

  int level_;
  std::vector<Solution> solutions_;
  Solution* nearest_ = nullptr;
  int ties_ = 1, connectedTies_ = 1;  ///< Both count the nearest solution.
};

void RemoveSolution(BuildRun& run, ZOLBody& result, const ZOLDomain_var& domain) {
  result.RemoveDomain(domain);
  run.Factory()->RemoveWithJournal(BodyOfDomain(domain), run.Journal());
}

bool IsSeveralWires(const ZOLBody& body) {
  const auto isWire = [](const ZOLDomain_var& domain) { return domain->GetDimension() == kCurveDimension; };
  return body.GetNbDomains() > 1 && std::ranges::all_of(body.GetDomains(), isWire);
}

}  // namespace

ZOLBody_var KeepNearestSolution(BuildRun& run, const ZOLIQBLHybProject& projection, int level) {
  const auto tempo = run.As<ZOLIRKNDatumTempo>();
  const bool byConnection = !tempo || tempo->GetTempoMode() != ZOLTempoMode::kSameGeometry;
  Selection selection(projection, level);
  byConnection ? selection.AddConnected() : selection.AddSameGeometry();

  const ZOLBody_var& result = projection.GetResult();
  for (const Solution& solution : selection.Solutions()) {
    if (!solution.isKept) RemoveSolution(run, *result, solution.domain);
  }
  result->CommitDomains();
  if (!byConnection || !IsSeveralWires(*result)) return result;

  const ZOLBody_var joined = run.Temporary(ResultOf(ZOLQBLCreateTopAssemble(run.Factory(), run.Data(), {result})));
  if (joined != result) run.Factory()->RemoveWithJournal(run.GetTemporaries().Keep(result), run.Journal());
  return joined;
}

}  // namespace rkn::project

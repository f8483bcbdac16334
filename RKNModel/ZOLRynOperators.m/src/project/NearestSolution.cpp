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
  int generation = 0;  ///< 1 for the nearest, 2 for those that it brings in, and so on; 0 for those that go.

  bool IsKept() const { return generation > 0; }
};

enum class SharedEnds { kNone, kOne, kBoth };

/// Compares exactly: pieces that were cut from one curve have the very same points. Cells that are no edges, and edges
/// that lack an end, share all.
SharedEnds SharedEndsOf(const ZOLCell_var& first, const ZOLCell_var& second) {
  const ZOLEdge_var a(first), b(second);
  if (!a || !b) return SharedEnds::kBoth;
  const ZOLExtremities aEnds = a->GetVertices(), bEnds = b->GetVertices();
  if (!aEnds.first || !aEnds.last || !bEnds.first || !bEnds.last) return SharedEnds::kBoth;
  const ZOLMathPoint a1 = aEnds.first->GetCellPoint(), a2 = aEnds.last->GetCellPoint();
  const ZOLMathPoint b1 = bEnds.first->GetCellPoint(), b2 = bEnds.last->GetCellPoint();
  if (b1 == a1 && b2 == a2) return SharedEnds::kBoth;
  return b1 == a1 || b2 == a2 || b1 == a2 || b2 == a1 ? SharedEnds::kOne : SharedEnds::kNone;
}

/// Whether `test` holds for a cell of the solution and one of `cells`, the two being on the same geometry.
template <class Test>
bool AnyOnSameGeometry(const ZOLListPtrZOLCell& cells, const Solution& solution, const Test& test) {
  for (const ZOLCell_var& a : cells) {
    for (const ZOLOrientedCell& b : solution.domain->GetOrientedCells()) {
      if (a->GetCellGeometry() == b.cell->GetCellGeometry() && test(a, b.cell)) return true;
    }
  }
  return false;
}

ZOLListPtrZOLCell CellsOf(const Solution& solution) {
  ZOLListPtrZOLCell cells;
  for (const ZOLOrientedCell& oriented : solution.domain->GetOrientedCells()) cells.Append(oriented.cell);
  return cells;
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
    const ZOLListPtrZOLCell nearest = CellsOf(*nearest_);
    for (Solution& solution : solutions_) {
      if (!solution.IsKept() && AnyOnSameGeometry(nearest, solution, always)) solution.generation = 1;
    }
  }

  /// Spreads from the nearest solution to its neighbours, and from those to theirs, a generation at a time. Within
  /// one, the solutions spread in their order, cell by cell, which decides the connected ties that are counted.
  ///
  /// Our projection welds pieces that touch into one solution, and our modeler gives each cell a geometry of its own,
  /// so no two solutions meet on one geometry and the spread ends with the nearest: the order of a later generation
  /// cannot show in any model that it builds. It is kept for solutions that would share a geometry.
  void AddConnected() {
    const int count = static_cast<int>(solutions_.size());
    bool isSpreading = true;
    for (int generation = 1; isSpreading && generation <= count; ++generation) {
      isSpreading = false;
      for (const Solution& kept : solutions_) {
        if (kept.generation != generation) continue;
        for (const ZOLCell_var& a : CellsOf(kept)) {
          for (Solution& other : solutions_) {
            const auto joins = [&](const ZOLCell_var& one, const ZOLCell_var& b) { return Joins(one, b, other); };
            if (other.IsKept() || !AnyOnSameGeometry({a}, other, joins)) continue;
            other.generation = generation + 1;
            isSpreading = true;
          }
        }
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
    nearest_->generation = 1;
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
    if (!solution.IsKept()) RemoveSolution(run, *result, solution.domain);
  }
  result->CommitDomains();
  if (!byConnection || !IsSeveralWires(*result)) return result;

  const ZOLBody_var joined = run.Temporary(ResultOf(ZOLQBLCreateTopAssemble(run.Factory(), run.Data(), {result})));
  if (joined != result) run.Factory()->RemoveWithJournal(run.GetTemporaries().Keep(result), run.Journal());
  return joined;
}

}  // namespace rkn::project

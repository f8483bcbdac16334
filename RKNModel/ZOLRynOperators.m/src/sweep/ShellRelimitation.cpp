/*
 * Cuts a swept shell or volume by a limit and keeps the piece that suits a reference body. Both
 * sides are tried, each with its own journal, and a refusal matters only if neither gives a piece.
 * Distance to the reference chooses between two pieces; where both touch it, the choice may rest
 * on whether the reference can be laid down on one. If asked, a single domain of the chosen piece
 * is then picked by distance. Modification levels decide which of these steps apply.
 */
#include "sweep/ShellRelimitation.h"

#include <exception>

#include "common/BuildRoad.h"
#include "common/Cells.h"
#include "common/Distances.h"
#include "common/Inputs.h"
#include "modeler/Intersect.h"
#include "modeler/LayDown.h"
#include "modeler/Points.h"
#include "modeler/Split.h"
#include "modeler/VolumeCuts.h"
#include "shape/Queries.h"

namespace rkn::sweep {
namespace {

// The last argument matches the highest of the levels below.
const ZOLSoftwareModification ModifRKNSweepBuildUtilitiesBuild("ModifRKNSweepBuildUtilitiesBuild",
                                                               "ABDAF6A4-772D-4FA4-ACDD-B05E80A386A5", 4);
enum ShellRelimitationLevel {
  kLayDownChoice = 1,
  kReducePlane = 2,
  kLayDownChoiceOnVolumes = 3,
  kTolerantSplit = 4,
};

using namespace ZOLRynUtilitiesBody;
using enum ZOLHybSelectionMode;

constexpr auto kProlongCut = ZOLHybExtrapolationMode::kTangent;

/// What a shell split leaves, whatever its run answers: only a raised error refuses a side, and a refusal of one side
/// is weighed against the other side's piece.
template <class Split>
ZOLBody_var PieceOf(const ZOLVar<Split>& split) {
  split->Run();
  return split->GetResult();
}

// Strict both ways, so a tie is never better. That keeps the first of equal domains, and in
// PrefersFirst it gives a tie to the second body.
bool IsBetter(double distance, double other, Keep keep) {
  return keep == Keep::kNearest ? distance < other : distance > other;
}

/// The first of equally good domains, in a new temporary; a body of one domain is its own answer.
ZOLBody_var SelectDomainByDistance(const ZOLTopData& data, const ZOLBody_var& body, const ZOLBody_var& reference,
                                   Keep keep, Temporaries& temporaries) {
  if (body->GetNbDomains() < 2) return body;
  ZOLBody_var best;
  double bestDistance = 0;
  for (const ZOLDomain_var& domain : body->GetDomains()) {
    const ZOLBody_var candidate = temporaries.Add(BodyOfDomain(domain));
    const double distance = DistanceOfBodies(data, candidate, reference);
    // The first domain is taken whatever its distance, so the initial 0 is never compared. With
    // distances 5, 3 and 3 and the nearest wanted, the second is kept.
    if (best && !IsBetter(distance, bestDistance, keep)) continue;
    best = candidate;
    bestDistance = distance;
  }
  return best;
}

// Does one relimitation. It holds references to its arguments, which must outlive it, and gathers
// what it makes in its own temporaries, from which Run releases the answer.
class ShellCut {
 public:
  ShellCut(const ZOLTopData& data, const ZOLBody_var& shell, const ShellLimit& limit, double layDownTolerance)
      : data_(data), shell_(shell), limit_(limit), layDownTolerance_(layDownTolerance) {}

  ZOLBody_var Run() {
    // Comes before the splits, as both sides and the later check have to use the same cutter.
    if (limit_.reducesPlane && level_ >= kReducePlane && IsInfiniteBody(cutter_) == kInfinitePlane) ReducePlane();
    const Piece plus = Split(kPlus), minus = Split(kMinus);
    if (!plus.body && !minus.body) {
      // If both sides raised, this is the error of the minus side, which was tried last. Error 800
      // is for two sides that gave nothing without raising.
      if (refusal_) std::rethrow_exception(refusal_);
      throw InternalError("RKNMODELINTERNAL_ERR_800");
    }
    const bool hasBoth = plus.body && minus.body;
    // A lone piece is kept without measuring any distance, even if the limit would have preferred
    // the other side.
    const bool keepsPlus = hasBoth ? PrefersFirst(plus.body, minus.body) : static_cast<bool>(plus.body);
    const Piece& kept = keepsPlus ? plus : minus;
    // Only now does the run's journal learn of the split; the entries of the rejected side are
    // dropped.
    if (data_.GetJournal()) data_.GetJournal()->InsertJournal(kept.journal);

    if (level_ >= kTolerantSplit && !IsVolume()) CheckSplitsAgain(kept.body, hasBoth && !keepsPlus ? kPlus : kMinus);
    if (!limit_.choosesDomain) return temporaries_.Keep(kept.body);
    return temporaries_.Keep(SelectDomainByDistance(data_, kept.body, limit_.reference, limit_.keep, temporaries_));
  }

 private:
  struct Piece {
    ZOLBody_var body;
    ZOLNTXJournalList_var journal;
  };

  bool IsVolume() const { return shell_->GetDimension() == kVolumeDimension; }

  /// Whatever fails here leaves the whole plane as the cutter.
  void ReducePlane() {
    Attempt([&] {
      ZOLBody_var curves = temporaries_.Add(ZOLRynUtilitiesOperators::Intersect(factory_, data_, shell_, limit_.body));
      if (!curves) return;
      if (curves->GetNbDomains() > 1) {
        // Where the plane meets the shell in several places, the curve nearest to the plane's
        // origin becomes the cutter.
        const ZOLMathPoint origin = Made(GetPlaneAndOrientation(limit_.body))->GetOrigin();
        const ZOLBody_var point = temporaries_.Add(GetBodyFromMathPoint(factory_, origin));
        curves = SelectDomainByDistance(data_, curves, point, Keep::kNearest, temporaries_);
      }
      // Assigned last, so that a failure in any step above leaves the cutter untouched. Once it is
      // a curve, PrefersFirst no longer tries laying down, which needs a surface as cutter.
      cutter_ = curves;
    });
  }

  /// A refusal only counts when the other side gives nothing either.
  Piece Split(ZOLHybSelectionMode side) {
    // A journal per side keeps the trial of one from mixing with the other; without a journal in
    // the run, none is made.
    Piece piece{nullptr, data_.GetJournal() ? ZOLNew<ZOLNTXJournalList>() : nullptr};
    try {
      const ZOLTopData data = data_.WithJournal(piece.journal);
      piece.body = temporaries_.Add(IsVolume() ? SplitVolume(data, side) : SplitShell(data, side));
    } catch (const ZOLError&) {
      refusal_ = std::current_exception();
    }
    return piece;
  }

  ZOLBody_var SplitVolume(const ZOLTopData& data, ZOLHybSelectionMode side) const {
    const auto op =
        ZOLQBLCreateDynSplit(factory_, data, shell_, side == kPlus ? ZOLDynSplitType::kPlus : ZOLDynSplitType::kMinus);
    if (!op) return nullptr;
    op->SetCuttingBody(cutter_);
    op->Run();
    // Raised inside Split, which holds it back, so it reaches the caller only if the other side
    // gives nothing.
    if (!op->IsSplitDone()) throw InternalError("RKNMODELINTERNAL_ERR_1150");
    return op->GetResult();
  }

  ZOLBody_var SplitShell(const ZOLTopData& data, ZOLHybSelectionMode side) const {
    // The newer operator also takes the resolution as its tolerance; older levels keep the plain
    // split so that their results stay the same.
    const auto op = level_ >= kTolerantSplit
                        ? ZOLQBLCreateTopNewSplitShell(factory_, data, shell_, cutter_, side, kProlongCut, resolution_)
                        : ZOLQBLCreateTopSplitShell(factory_, data, shell_, cutter_, side, kProlongCut);
    return op ? PieceOf(op) : nullptr;
  }

  bool PrefersFirst(const ZOLBody_var& first, const ZOLBody_var& second) {
    const double toFirst = DistanceOfBodies(data_, first, limit_.reference);
    const double toSecond = DistanceOfBodies(data_, second, limit_.reference);
    // With a resolution of 0.001, distances of 0 and 0.0004 say nothing about the side, as the
    // reference touches both pieces. Distances of 0 and 5 do, and are simply compared.
    const bool bothTouch = toFirst < resolution_ && std::abs(toFirst - toSecond) < resolution_;
    const bool mayLayDown = level_ >= (IsVolume() ? kLayDownChoiceOnVolumes : kLayDownChoice) &&
                            cutter_->GetDimension() == kSurfaceDimension &&
                            limit_.reference->GetDimension() == kCurveDimension;
    if (!bothTouch || !mayLayDown) return IsBetter(toFirst, toSecond, limit_.keep);

    // A reference that crosses the cutter would lie partly on each piece, and laying it down could
    // not tell them apart.
    if (!ReferenceStaysOnOneSide()) throw InternalError("RKNMODELINTERNAL_ERR_3204");
    // A tolerance of 0 means that none was given.
    const double tolerance = layDownTolerance_ != 0 ? layDownTolerance_ : resolution_;
    return ZOLRynUtilitiesOperators::CanBeFullyLaidDown(limit_.reference, first, tolerance) !=
           ZOLLayDownDiagnostic::kOffSupport;
  }

  /// It does when it meets the cutter at its ends alone, or along one stretch from an end.
  bool ReferenceStaysOnOneSide() {
    ZOLBody_var meeting;
    const bool isDone = Attempt([&] {
      meeting = temporaries_.Add(
          ZOLRynUtilitiesOperators::Intersect(factory_, data_.WithoutJournal(), cutter_, limit_.reference));
    });
    // A failed intersection is an error of its own, since it does not show that the two do not
    // meet.
    if (!isDone) throw InternalError("RKNMODELINTERNAL_ERR_3203");

    const ZOLListPtrZOLCell vertices = GetAllCellsFromBody(meeting, kPointDimension);
    const ZOLExtremities ends = GetWireExtremities(limit_.reference);
    // A reference without ends, such as a closed one, has no end to meet the cutter at.
    if (vertices.IsEmpty() || vertices.Size() > 2 || !ends.first) return false;
    const auto innerVertices = std::ranges::count_if(vertices, [&](const ZOLCell_var& vertex) {
      const ZOLMathPoint point = ZOLVertex_var(vertex)->GetCellPoint();
      return point.DistanceTo(ends.first->GetCellPoint()) > resolution_ &&
             point.DistanceTo(ends.last->GetCellPoint()) > resolution_;
    });
    // Points must all lie at the ends, while a stretch must have exactly one inner vertex. On a
    // reference from 0 to 10, a stretch from 0 to 4 passes with its inner vertex at 4; one from 3
    // to 6 has two and fails, and one over the full length has none and fails as well.
    return innerVertices == (meeting->GetDimension() == kPointDimension ? 0 : 1);
  }

  /// The tolerant split may accept a cut that is not sound. The plain one, at the current levels, raises on it.
  void CheckSplitsAgain(const ZOLBody_var& piece, ZOLHybSelectionMode side) {
    // A fresh configuration stands for the current levels, in place of those that the model was
    // built with.
    const ZOLTopData current(ZOLNew<ZOLSoftwareConfiguration>());
    const auto op = ZOLQBLCreateTopSplitShell(factory_, current, piece, cutter_, side, kProlongCut);
    // The piece made here is not used; what counts is whether making it raises. Run calls this
    // outside Split, so such an error is not held back.
    if (op) temporaries_.Add(PieceOf(op));
  }

  const ZOLTopData& data_;
  const ZOLBody_var& shell_;
  const ShellLimit& limit_;
  const double layDownTolerance_;
  // These initialisers run in the order of declaration: the factory needs the shell, the
  // resolution needs the factory, and the level needs the data. Moving a member above what it
  // reads would use it before it is set.
  const ZOLGeoFactory_var factory_ = shell_->GetFactory();
  const double resolution_ = factory_->GetResolution();
  const int level_ = data_.GetSoftwareConfiguration()->GetModificationLevel(ModifRKNSweepBuildUtilitiesBuild);

  ZOLBody_var cutter_ = limit_.body;
  std::exception_ptr refusal_;
  Temporaries temporaries_;
};

}  // namespace

void AddShellRelimitationModification(const ZOLTopData& data) {
  // ShellCut reads its level from this configuration once, when it is constructed, so adding the
  // modification later has no effect on a cut already begun.
  data.GetSoftwareConfiguration()->AddModification(ModifRKNSweepBuildUtilitiesBuild);
}

ZOLBody_var RelimitSweptShell(const ZOLTopData& data, const ZOLBody_var& shell, const ShellLimit& limit,
                              double layDownTolerance) {
  return ShellCut(data, shell, limit, layDownTolerance).Run();
}

}  // namespace rkn::sweep

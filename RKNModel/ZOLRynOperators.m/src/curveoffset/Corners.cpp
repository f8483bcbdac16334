// The corners that join the pieces of a 3D curve offset, and close it.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "curveoffset/ZOLRKN3DCurveOffsetOpe.h"
#include "modeler/BasicBodyFactory.h"
#include "modeler/Project.h"
#include "modeler/Split.h"
#include "modeler/Trim.h"
#include "modeler/WireLengths.h"
#include "modeler/WireQueries.h"

namespace rkn::curveoffset {
namespace {

using ZOLRynUtilitiesBody::IsAContinuousWire;

ZOLQBLWireStatus StatusOf(const ZOLBody_var& wire) { return ZOLQBLWireStatus(ZOLWire_var(wire->GetDomain(1))); }

/// That of the first corner that turns left, or right, between wires of these signs.
ZOLRKNCornerSigning SignatureOfTurn(int choice, const std::array<int, 2>& signs) {
  // For an ordinary joint with signs {1, -1}, a left turn gives 1 and 1, and a right turn -1 and
  // -1. The closing signs {-1, 1} swap the two results.
  const int left = choice == ZOLIQBLTopCorner::kCounterClockwise ? 1 : -1;
  const int first = left * signs[0], second = -left * signs[1];
  return {first, second, first, second, 1, choice};
}

}  // namespace

template <class Step>
auto ZOLRKN3DCurveOffsetOpe::Blaming(CornerFailure failure, const Step& step) {
  try {
    return step();
  } catch (const ZOLError&) {
    // The innermost cause stays. Close wraps Make3DCorner, which wraps LiftCorner, so without this
    // test kNotClosed would hide that no solution was found.
    if (failure_ == CornerFailure::kNone) failure_ = failure;
    throw;
  }
}

void ZOLRKN3DCurveOffsetOpe::Fail(CornerFailure failure) {
  // Set before the throw, so that the Blaming around the caller finds a cause already there and
  // leaves it alone.
  failure_ = failure;
  throw InternalError900();
}

ZOLBody_var ZOLRKN3DCurveOffsetOpe::MakeCornersAndTrim(const ZOLListPtrZOLBody& pieces) {
  using enum CornerFailure;
  try {
    const ZOLBody_var joined = JoinPieces(pieces);
    // Pieces may have been dropped on the way, so the joined wire is checked before its ends are
    // closed.
    if (!IsAContinuousWire(joined)) throw InternalError900();
    return isClosed_ ? Close(joined) : joined;
  } catch (const ZOLError&) {
    // The grave failure of a dropped piece outranks the last one: a piece that was not lifted,
    // followed by a last piece without a solution, raises ERR_4000 and not ERR_4100.
    switch (firstGraveFailure_ != kNone ? firstGraveFailure_ : failure_) {
      case kOther:
        throw InternalError("RKNMODELINTERNAL_ERR_4300");
      case kNoSolution:
        throw InternalError("RKNMODELINTERNAL_ERR_4100");
      case kNotLifted:
        throw InternalError("RKNMODELINTERNAL_ERR_4000");
      case kFolded:
        throw InternalError("RKNMODELINTERNAL_ERR_4200");
      case kNotClosed:
        throw InternalError("RKNMODELINTERNAL_ERR_4400");
      case kNotProjected:
        throw InternalError("RKNMODELINTERNAL_ERR_4450");
      case kNone:
        break;
    }
    // Reached when no cause was recorded, as when the pieces joined without failure but the wire
    // is not continuous. The error then goes on unchanged.
    throw;
  }
}

ZOLBody_var ZOLRKN3DCurveOffsetOpe::JoinPieces(const ZOLListPtrZOLBody& pieces) {
  using enum CornerFailure;
  ZOLBody_var joined = pieces.First();
  // The list counts from 1, and the wire grows from its first piece. With three pieces, 1 is
  // joined to 2 and the outcome to 3; if 2 is dropped, 1 is joined to 3 directly.
  for (int next = 2; next <= pieces.Size(); ++next) {
    try {
      joined = Make3DCorner({joined, pieces[next]}, Joint::kBetweenPieces);
    } catch (const ZOLError&) {
      // These three causes mean that no corner fits this pair, so a later piece may still do.
      // Other causes, such as a folded corner, end the run.
      if (failure_ != kNoSolution && failure_ != kNotLifted && failure_ != kNotProjected) throw;
      // A failed projection has already copied both wires as error bodies. Without clearing, a
      // dropped piece would leave its copies behind, and the last pair would be there twice.
      ClearErrorBodies();
      if (firstGraveFailure_ == kNone && failure_ != kNoSolution) firstGraveFailure_ = failure_;
      // The last piece has no successor to take its place, so its failure is raised with the two
      // wires as error bodies.
      if (next < pieces.Size()) continue;
      AddErrorBody(joined);
      AddErrorBody(pieces[next]);
      throw;
    }
  }
  return joined;
}

ZOLBody_var ZOLRKN3DCurveOffsetOpe::Close(const ZOLBody_var& wire) {
  try {
    return Blaming(CornerFailure::kNotClosed, [&] {
      const ZOLBody_var corner = Make3DCorner(SplitClosedWire(wire), Joint::kClosing);
      // The closing corner comes back untrimmed and holds the bridge alone, so the whole wire is
      // trimmed against it here, not its two halves.
      const auto trim = ZOLQBLCreateTopTrimWire(factory_, data_, wire, corner, ZOLHybSelectionMode::kPlusPlus);
      return temporaries_.Add(Made(ResultOf(trim)));
    });
  } catch (const ZOLError&) {
    AddErrorBody(wire);
    throw;
  }
}

ZOLRKN3DCurveOffsetOpe::Wires ZOLRKN3DCurveOffsetOpe::SplitClosedWire(const ZOLBody_var& wire) {
  // The point and the halves are helpers for finding the corner, so their making stays out of the
  // journal.
  const ZOLTopData data = data_.WithoutJournal();
  const ZOLBody_var middle = temporaries_.Add(ResultOf(
      ZOLQBLCreateBodyFromLengthOnWire(factory_, data, wire->GetDomain(1), StatusOf(wire).GetFirstVertex(), 0.5)));
  AddDebugBody(middle, "SplittingPoint");
  const auto half = [&](ZOLHybSelectionMode side) {
    return temporaries_.Add(Made(ResultOf(ZOLQBLCreateTopSplitWire(factory_, data, wire, middle, side))));
  };
  // The order matters: the half that leaves the gap comes first and the half that arrives at it
  // second, as SignsOf assumes with its fixed {-1, 1}.
  return {half(ZOLHybSelectionMode::kMinus), half(ZOLHybSelectionMode::kPlus)};
}

/// Between pieces it answers them joined; when closing, only what bridges the gap.
ZOLBody_var ZOLRKN3DCurveOffsetOpe::Make3DCorner(const Wires& wires, Joint joint) {
  return Blaming(CornerFailure::kOther, [&] {
    AddDebugBody(wires[0], "Corner3DFirstInput");
    AddDebugBody(wires[1], "Corner3DSecondInput");
    const auto journal = ZOLNew<ZOLNTXJournalList>();
    const ZOLRKN3DCorner lifted = LiftCorner(wires, joint, journal);
    AddDebugBody(lifted.corner, "ResultCorner3D_NoTrim");
    // Checked before the journal is written, so that a refused corner leaves no reports there.
    if (CheckProjectedCorner(lifted.corner)) {
      AddErrorBody(lifted.corner);
      Fail(CornerFailure::kFolded);
    }
    for (const ZOLBody_var& part : {lifted.corner, lifted.firstCompanion, lifted.secondCompanion}) {
      for (const ZOLCell_var& edge : ZOLRynUtilitiesBody::GetAllCellsFromBody(part, kCurveDimension)) {
        // The lifter wrote to a journal of its own. Its edges are reported as made from their
        // first origins, which keeps the steps between out of the operator's journal.
        data_.GetJournal()->ReportCreation(journal->FindFirsts(edge), edge);
      }
    }
    const auto mode = joint == Joint::kClosing ? ZOLRKNCornerTrimMode::kNone : ZOLRKNCornerTrimMode::kBoth;
    return temporaries_.Add(
        Made(ZOLRKNCornerOpe::RunTrimWireOperation(factory_, data_, lifted, wires[0], wires[1], mode)));
  });
}

ZOLRKN3DCorner ZOLRKN3DCurveOffsetOpe::LiftCorner(const Wires& wires, Joint joint,
                                                  const ZOLNTXJournalList_var& journal) {
  ZOLRKN3DCornerOpe lifter(factory_, data_.WithJournal(journal));
  lifter.SetInputBodies(wires[0], wires[1]);
  lifter.SetDirection(request_.direction);
  lifter.SetCornerTensions(request_.cornerTension, request_.cornerTension);
  lifter.SetRadius(request_.cornerRadius);
  lifter.SetWithAdditionalInfo(true);

  ZOLIQBLTopCorner_var projected;
  if (!Attempt([&] { projected = Made(lifter.CreateProjected2DCornerOpe()); })) {
    for (const ZOLBody_var& wire : wires) AddErrorBody(wire);
    Fail(CornerFailure::kNotProjected);
  }
  // The run stands outside the Attempt above, so an error in it is not taken for a failed
  // projection.
  projected->Run();
  const ZOLBody_var flat = ChooseFlatCorner(*projected, wires, joint);

  ZOLRKN3DCorner lifted;
  Attempt([&] { lifted = lifter.Create3DCorner(flat); });
  // Handed over before the check below, so that companions are removed even when the corner itself
  // is missing.
  for (const ZOLBody_var& part : {lifted.corner, lifted.firstCompanion, lifted.secondCompanion}) temporaries_.Add(part);
  // An error in the lifting was swallowed above; it shows here as a corner that is still empty.
  if (!lifted.corner) Fail(CornerFailure::kNotLifted);
  return lifted;
}

/// The last solution that turns towards the side of the offset; a closing corner may turn either way.
ZOLBody_var ZOLRKN3DCurveOffsetOpe::ChooseFlatCorner(ZOLIQBLTopCorner& corner, const Wires& wires, Joint joint) {
  const std::array<int, 2> signs = SignsOf(wires, joint);
  // Two reversals cancel out: an offset of 5 with kPositive lies on the right, -5 with kPositive
  // on the left, and -5 with the other orientation on the right again.
  const bool isOnRight = (request_.offset > 0) == (request_.orientation == kPositive);
  const int turn = isOnRight ? ZOLIQBLTopCorner::kClockwise : ZOLIQBLTopCorner::kCounterClockwise;
  ZOLBody_var chosen;
  const bool isScanned = Attempt([&] {
    for (corner.RewindSolutions(); corner.NextSolution();) {
      ZOLRKNCornerSigning found = ZOLRKNCornerOpe::GetCurrentCornerSigning(corner);
      // SignatureOfTurn expects rank 1, so overwriting the rank lets a solution of another rank
      // match by its signs and turn.
      if (level_ >= kIgnoreCornerRank) found.rank = 1;
      // A closing corner is compared with its own choice, which leaves the signs, and below
      // kIgnoreCornerRank the rank, to decide.
      if (found != SignatureOfTurn(joint == Joint::kClosing ? found.choice : turn, signs)) continue;
      chosen = temporaries_.Add(corner.GetSolutionBody());
    }
  });
  if (!isScanned || !chosen) Fail(CornerFailure::kNoSolution);
  return chosen;
}

/// For each wire, -1 when the gap lies at its start and +1 when at its end.
std::array<int, 2> ZOLRKN3DCurveOffsetOpe::SignsOf(const Wires& wires, Joint joint) const {
  // The first half of a wire leaves the gap, and the second arrives at it.
  if (joint == Joint::kClosing) return {-1, 1};

  const double tolerance = factory_->GetResolution() * (level_ >= kSweepWithSetbacks ? 10 : 1);
  const auto startsBeside = [&](const ZOLBody_var& wire, const std::vector<ZOLMathPoint>& points) {
    const ZOLMathPoint start = StatusOf(wire).GetFirstPoint();
    return std::any_of(points.begin(), points.end(), [&](const ZOLMathPoint& point) {
      // The limits of twists lie on the curve and the pieces on the far border, so a piece that
      // starts at a limit is one offset away from it. With an offset of -5, a distance of 5
      // matches.
      return std::abs(point.DistanceTo(start) - std::abs(request_.offset)) <= tolerance;
    });
  };
  // A sharp vertex both begins and ends a twist, and the first piece of a closed curve may just be leaving one.
  const bool isFirstReversed = startsBeside(wires[0], twistBegins_) && !startsBeside(wires[0], twistEnds_);
  // A second piece that starts where a twist ends has the gap at its start, hence -1. The usual
  // pair is {1, -1}.
  return {isFirstReversed ? -1 : 1, startsBeside(wires[1], twistEnds_) ? -1 : 1};
}

/// Whether the corner falls apart when it is seen along the direction. One that cannot be projected passes.
bool ZOLRKN3DCurveOffsetOpe::CheckProjectedCorner(const ZOLBody_var& corner) {
  bool isFolded = false;
  Attempt([&] {
    const ZOLTopData data = data_.WithoutJournal();
    const ZOLIBasicBodyFactory_var planes(factory_);
    planes->SetReferenceNormal(request_.direction);
    const ZOLBody_var plane = temporaries_.Add(planes->CreatePlane(data, request_.direction, 0));
    const ZOLBody_var image =
        temporaries_.Add(Made(ResultOf(ZOLQBLCreateTopProject(factory_, data, corner, plane, request_.direction))));
    // An image in two domains is folded at each level. One domain with two edges passes below
    // kRefuseFoldedCorners and is refused from there on.
    isFolded =
        image->GetNbDomains() > 1 || (level_ >= kRefuseFoldedCorners && image->GetAllCells(kCurveDimension).Size() > 1);
  });
  return isFolded;
}

}  // namespace rkn::curveoffset

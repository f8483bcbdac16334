// The sweep of a circle or an arc, which curves, a support, a radius and two angles fix in one of seven ways.
#include <algorithm>

#include "common/Inputs.h"
#include "common/LayDown.h"
#include "sweep/CircleLaws.h"
#include "sweep/CommonInputs.h"
#include "sweep/SolutionWalk.h"
#include "sweep/TwistedAreas.h"

namespace rkn::sweep {
namespace {

// Sweeps the circle by one of two roads. Guide and tangency runs a wire-skin operator and then
// picks among its solutions; the other subtypes run a topological circle sweep, made anew for each
// solution number. The constructor of CircleSweep does all the work on the inputs, and its order
// matters: levels and curves, then the report, the relimitation, the lay-down and the laws. Build
// and Preview both start from the members it leaves. The level recorded on the feature decides
// which variant of several steps is taken.
const ZOLSoftwareModification ModifRKNSweepCircleBuild("ModifRKNSweepCircleBuild",
                                                       "E241C19E-6661-11D5-AB3A-001083FF0519", 5);
// Levels are compared with >=, so each includes those below it. A feature at level 3 refuses
// twist, may use the constant-radius operator and lets the operator lay down, but still accepts
// equal relimiters.
enum CircleLevel {
  kRefuseTwist = 1,
  kConstantRadiusOperator = 2,
  kOperatorLaysDown = 3,
  kRefuseSameRelimiters = 4,
  kKnowledgeAnglesInDegrees = 5,
};

using SubType = ZOLSweepCircleSubType;
using enum ZOLSweepCircleSubType;

constexpr int kMostCurves = 3;

/// What a subtype reads besides its curves.
struct Needs {
  bool support = false, radius = false, angles = false;
  int solutions = 1;  ///< Among which its number chooses.
};

// A subtype that is not named here needs its curves alone and has one solution. That covers three
// guides and the subtypes that are swept like them.
Needs NeedsOf(SubType subType) {
  switch (subType) {
    case kTwoGuidesAndRadius:
      return {.radius = true, .solutions = 6};
    case kCenterAndAngles:
      return {.support = true, .radius = true, .angles = true};
    case kCenterAndRadius:
      return {.radius = true};
    case kTwoGuidesAndTangency:
      return {.support = true, .solutions = 2};
    case kGuideAndTangency:
      return {.support = true, .radius = true};
    case kLimitCurveAndTangency:
      return {.support = true, .radius = true, .angles = true, .solutions = 2};
    default:
      return {};
  }
}

/// The inputs of one computation, ready for the operators.
class CircleSweep {
 public:
  CircleSweep(SweepRun& sweep, const ZOLIRKNSweepCircle& circle) : sweep_(sweep), run_(sweep.run), circle_(circle) {
    run_.RecordFlags({ModifRKNSweepCircleBuild});
    level_ = run_.Level(ModifRKNSweepCircleBuild);
    if (level_ >= kRefuseSameRelimiters) RefuseSameRelimiters(*sweep.common);

    // Ranks beyond the third are ignored: with 5 curves stored, the loop reads 1 to 3.
    for (int rank = 1; rank <= std::min(circle.GetNbCurves(), kMostCurves); ++rank) {
      curves_.Append(RequiredBodyOf(circle.GetCurve(rank)));
    }
    const ZOLISpecObject_var support = needs_.support ? Mandatory(circle.GetSupport()) : nullptr;
    const Path path = ReadPath(*sweep.common);
    // Opened once the curves are read and before any geometry is worked on, so that a failed
    // relimitation or lay-down finds the report open.
    OpenReport(support);

    const SpineAndGuide cut = Relimit(run_, path, FirstCurve(), Retry::kWithSidesExchanged);
    spine_ = cut.spine;
    // The lists count from 1, so the relimited guide replaces the first curve, and FirstCurve()
    // returns it from here on. Without one, the curve stays as it was read.
    if (cut.guide) curves_[1] = cut.guide;
    support_ = OptionalBodyOf(support);
    // Has to follow both the relimitation and the reading of support_, because it lays the
    // relimited curve on that body.
    if (subType_ == kTwoGuidesAndTangency || subType_ == kLimitCurveAndTangency) BringOntoSupport(support);

    // A law that the subtype does not need stays null, which is how MakeOperator knows to leave it
    // out.
    if (needs_.angles) angles_ = MakeArcAngleLaws(run_, circle, level_ >= kKnowledgeAnglesInDegrees);
    if (needs_.radius) radius_ = MakeRadiusLaw(run_, circle);
  }

  ZOLBody_var Build() {
    if (subType_ == kGuideAndTangency) {
      const ZOLIQBLTopSweepWireSkin_var op = MakeWireSkinOperator();
      // The trim is set here and not in MakeWireSkinOperator, so the preview shows untrimmed
      // solutions.
      if (Trim() == ZOLSweepTrimOption::kTrim) op->SetTrim(true);
      return RunForSolution(run_, *op, circle_.GetWireSkinSolution());
    }
    const int number = circle_.GetSolutionNumber();
    // The number 0 stands for the first solution.
    ZOLBody_var result = Solve(number == 0 ? 1 : number);
    sweep_.ShowOperator(SweepRun::Display::kOperatorAndEndPlanes);
    return result;
  }

  // Solves for each number in turn, up to 6 for two guides and a radius. Numbers without a body
  // are skipped, so the information holds the solution numbers and not positions: if only 1 and 3
  // give a body, it is {1, 3}.
  Candidates Preview() {
    if (subType_ == kGuideAndTangency) return PreviewWireSkin();
    Candidates candidates;
    for (int number = 1; number <= needs_.solutions; ++number) {
      const ZOLBody_var body = Solve(number);
      if (!body) continue;
      candidates.bodies.Append(body);
      candidates.information.push_back(number);
    }
    if (!candidates.bodies.IsEmpty()) sweep_.ShowOperator(SweepRun::Display::kOperatorAndEndPlanes);
    return candidates;
  }

 private:
  ZOLBody_var FirstCurve() const { return curves_.IsEmpty() ? nullptr : curves_.First(); }

  // A trim option stored on another subtype has no effect. The report and the build both ask here,
  // and so agree.
  ZOLSweepTrimOption Trim() const {
    return subType_ == kGuideAndTangency ? circle_.GetTrimOption() : ZOLSweepTrimOption::kNoTrim;
  }

  void OpenReport(const ZOLISpecObject_var& support) {
    ZOLReportInputs inputs;
    for (int rank = 1; rank <= curves_.Size(); ++rank) inputs.Append({circle_.GetCurve(rank), kNoCopy});
    inputs.Append(TangencyInput(support, Trim()));
    inputs.AppendAll(PathInputs(*sweep_.common));
    sweep_.OpenReport(inputs);
  }

  // On a plane the first curve is left as it is, except that from kOperatorLaysDown on a limit
  // curve is still laid down by the operator. On another support the operator lays it down from
  // that level on; below it, the curve is replaced here.
  void BringOntoSupport(const ZOLISpecObject_var& support) {
    const bool isPlane = static_cast<bool>(PlaneOfSupport(support, /*isOriented=*/false));
    if (level_ >= kOperatorLaysDown) {
      operatorLaysDown_ = !isPlane || subType_ == kLimitCurveAndTangency;
    } else if (!isPlane) {
      // Without a first curve there is nothing to lay down, and that is the lay-down's failure.
      if (!FirstCurve()) throw OffSupportError(nullptr, support);
      curves_[1] = LayDownWhole(run_, {{FirstCurve(), circle_.GetCurve(1)}, {support_, support}},
                                LayDownToleranceOf(run_.Feature()), {.goesByBody = true});
    }
  }

  // Hands over a way to make the operator, not an operator. MakeOperator changes no member, so it
  // can be called again for other data or another solution.
  ZOLBody_var Solve(int solution) {
    return RunWithTwistedAreas(sweep_, {[&](const ZOLTopData& data) { return MakeOperator(data, solution); }});
  }

  ZOLIQBLFrFTopologicalSweep_var MakeOperator(const ZOLTopData& data, int solution) {
    auto op = Made(ZOLQBLCreateFrFTopologicalCircleSweep(run_.Factory(), data, curves_));
    SetCommonOptions(
        *op, *sweep_.common,
        {.spine = spine_, .refusesTwist = level_ >= kRefuseTwist, .givesLayDownTolerance = operatorLaysDown_});
    // Sent only for subtypes that have several solutions; a number stored on another subtype is
    // ignored.
    if (needs_.solutions > 1) op->SetSolution(solution);
    if (angles_[0] && angles_[1]) op->SetAngleLaws(angles_);
    if (radius_) op->SetRadiusLaw(radius_);

    if (subType_ == kLimitCurveAndTangency) op->SetReferenceElement(support_);
    if (subType_ == kTwoGuidesAndTangency) {
      op->SetGuideSupport(1, support_, run_.Temporary(run_.Factory()->CreateConstantLaw(0, 1, 0)));
    }
    if (subType_ == kCenterAndAngles) op->SetReferenceCurves({support_});
    // The curve of these subtypes is a centre, yet the operator received it as a guide when it was
    // created. The guides are therefore emptied and the curve is given as the middle one.
    if (subType_ == kCenterAndAngles || subType_ == kCenterAndRadius) {
      op->SetGuideCurves({});
      op->SetMiddleCurves({FirstCurve()});
      if (circle_.GetFullCircleMode()) op->SetClosedProfile();
    }
    return op;
  }

  ZOLIQBLTopSweepWireSkin_var MakeWireSkinOperator() {
    const ZOLWireSkinOperands operands{support_, FirstCurve(), spine_ ? spine_ : FirstCurve()};
    if (level_ >= kConstantRadiusOperator && IsConstant(circle_.GetRadius().type)) {
      // A constant law has the same value everywhere, so its value at 0 will do.
      const double radius = radius_ ? radius_->Evaluate(0) : 0;
      return Made(ZOLQBLCreateTopSweepWireSkinCircle(run_.Factory(), run_.Data(), operands, radius));
    }
    return Made(ZOLQBLCreateTopSweepWireSkinCircleVariable(run_.Factory(), run_.Data(), operands, radius_));
  }

  /// The dialog reads from the update error why there are no solutions.
  Candidates PreviewWireSkin() {
    const ZOLIQBLTopSweepWireSkin_var op = MakeWireSkinOperator();
    try {
      op->Run();
    } catch (const ZOLError& error) {
      ZOLMfErrUpdate updateError;
      updateError.SetDiagnostic(error.GetNLSMessage());
      run_.Feature()->SetUpdateError(updateError);
      return {};
    }
    return ListSolutions(run_, *op);
  }

  SweepRun& sweep_;
  BuildRun& run_;
  const ZOLIRKNSweepCircle& circle_;
  // Members are initialised in the order of their declaration, so this must stay below circle_,
  // and needs_ below this.
  const SubType subType_ = circle_.GetSubType();
  const Needs needs_ = NeedsOf(subType_);
  int level_ = 0;

  ZOLListPtrZOLBody curves_;
  ZOLBody_var spine_, support_;
  bool operatorLaysDown_ = false;
  std::array<ZOLLaw_var, 2> angles_;
  ZOLLaw_var radius_;
};

/// Subtypes 1, 2 and 4 are swept as three guides are; there is none beyond 9.
bool IsKnown(SubType subType) {
  constexpr int kLast = 9;
  return static_cast<int>(subType) >= 0 && static_cast<int>(subType) <= kLast;
}

class ZOLRKNSweepCircle final : public PreviewedSweepType<ZOLIRKNSweepCircle> {
  ZOLBody_var Sweep(SweepRun& sweep, const ZOLIRKNSweepCircle& circle) override {
    // Tested before CircleSweep is made, since the default of NeedsOf would take an unknown value
    // for a subtype with three guides. Values 0 and 9 pass, -1 and 10 do not.
    if (!IsKnown(circle.GetSubType())) throw InternalError1100();
    return CircleSweep(sweep, circle).Build();
  }

  Candidates Preview(SweepRun& sweep, const ZOLIRKNSweepCircle& circle) override {
    // Guide and tangency is named apart because NeedsOf gives it one solution: its several come
    // from the operator itself. An unknown subtype ends up with one solution too, and so with an
    // empty preview.
    const bool hasSeveral = circle.GetSubType() == kGuideAndTangency || NeedsOf(circle.GetSubType()).solutions > 1;
    return hasSeveral ? CircleSweep(sweep, circle).Preview() : Candidates();
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNSweepType, ZOLRKNSweepCircle, "RKNSweepCircle");
ZOL_REGISTER_TIE(ZOLIRKNPreviewMultiple, ZOLRKNSweepCircle, "RKNSweepCircle");

}  // namespace rkn::sweep

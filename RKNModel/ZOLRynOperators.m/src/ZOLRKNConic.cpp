// The conic: an arc between two points of a support, fixed by three further conditions.
#include <functional>

#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "modeler/Conic.h"
#include "shape/features/Conic.h"

namespace rkn {
namespace {

// Builds a conic arc from a support, two end points and a set of conditions that depends on the
// conic type. ConicReader resolves the inputs and collects those to report as it goes, and packs
// the conditions into a function that is applied once the operator exists. BuildConic therefore
// reads everything first, opens the report with the finished list, and only then creates and runs
// the operator. The point indices run along the arc, from 1 at the start to 5 at the end.
enum PointIndex { kStart = 1, kFirstPassing = 2, kSecondPassing = 3, kThirdPassing = 4, kEnd = 5 };

/// The operator counts only the four points of a conic with one tangent.
constexpr int kEndOfFourPoints = 4;

/// Gives the operator the conditions, and answers whether it accepts them.
using Conditions = std::function<bool(ZOLIQBLTopPConicOperator&)>;

/// Reads the inputs, and lists those that the report names.
class ConicReader {
 public:
  // The conic is held by reference and must outlive the reader.
  explicit ConicReader(const ZOLIRKNConic& conic) : conic_(conic) {}

  const ZOLReportInputs& ReportInputs() const { return reportInputs_; }

  ZOLBody_var Support() { return Reported(conic_.GetSupport()); }
  // Reading a point also lists it for the report, so a second call for the same index would list
  // it twice, and the order of the calls is the order of the report.
  ZOLBody_var Point(PointIndex index) { return Reported(conic_.GetPoint(index)); }

  Conditions ReadConditions() {
    using enum ZOLConicType;
    switch (conic_.GetConicType()) {
      case kTangentsAndPoint:
        return Call(&ZOLIQBLTopPConicOperator::SetTangentsAndPoint, Tangent(kStart), Tangent(kEnd),
                    Point(kFirstPassing));
      case kTangentsAndParameter:
        return Call(&ZOLIQBLTopPConicOperator::SetTangentsAndParameter, Tangent(kStart), Tangent(kEnd),
                    conic_.GetParameter());
      case kTangentIntersectionAndPoint: {
        // The intersection of the tangents is resolved with BodyOf directly and so does not appear
        // among the reported inputs, unlike the points.
        const ZOLBody_var intersection = BodyOf(conic_.GetTangentIntersection());
        return Call(&ZOLIQBLTopPConicOperator::SetTangentIntersectionAndPoint, intersection, Point(kFirstPassing));
      }
      case kTangentIntersectionAndParameter:
        return Call(&ZOLIQBLTopPConicOperator::SetTangentIntersectionAndParameter,
                    BodyOf(conic_.GetTangentIntersection()), conic_.GetParameter());
      case kThreePoints: {
        // The points are read in separate statements because C++ leaves the order in which
        // arguments are evaluated open, and each reading appends to the report. The third can stay
        // in the call, as the first two are read by then.
        const ZOLBody_var first = Point(kFirstPassing), second = Point(kSecondPassing);
        return Call(&ZOLIQBLTopPConicOperator::SetThreePoints, first, second, Point(kThirdPassing));
      }
      case kTwoPointsAndTangent: {
        const ZOLBody_var first = Point(kFirstPassing), second = Point(kSecondPassing);
        const int index = conic_.GetTangentPointIndex();
        // The tangent is looked up by the feature's index and passed on with the operator's. An
        // index of 4 reads the tangent at point 5 but reaches the operator as 4; an index of 2 is
        // 2 for both.
        return Call(&ZOLIQBLTopPConicOperator::SetTwoPointsAndTangent, first, second,
                    Tangent(index == kEndOfFourPoints ? kEnd : index), index);
      }
      default:
        throw InternalError900();
    }
  }

 private:
  template <class Setter, class... Arguments>
  static Conditions Call(Setter setter, Arguments... arguments) {
    // The arguments are copied into the function, so it stays valid independently of the reader's
    // locals and can wait for the operator.
    return [=](ZOLIQBLTopPConicOperator& op) { return (op.*setter)(arguments...); };
  }

  ZOLBody_var Reported(const ZOLISpecObject_var& input) {
    reportInputs_.Append({input, kNoCopy});
    return BodyOf(input);
  }

  /// Zero without a defined direction.
  ZOLMathVector Tangent(int index) const {
    const ZOLIRKNConic::Tangent tangent = conic_.GetTangent(index);
    return tangent.direction && tangent.direction->IsValid() ? conic_.GetTangentVector(tangent) : ZOLMathVector();
  }

  const ZOLIRKNConic& conic_;
  ZOLReportInputs reportInputs_;
};

void BuildConic(BuildRun& run) {
  const auto conic = run.As<ZOLIRKNConic>();
  // An incomplete conic is refused before any of its inputs is resolved.
  if (conic->GetConicType() == ZOLConicType::kIncomplete) throw InputError("RKNMODELINPUT_ERR_3000");
  ConicReader reader(*conic);
  // The declarators are evaluated from left to right, so the report lists support, start and end
  // before the points of the conditions.
  const ZOLBody_var support = reader.Support(), start = reader.Point(kStart), end = reader.Point(kEnd);
  const Conditions setConditions = reader.ReadConditions();
  // The list is complete only after ReadConditions, which adds the passing points.
  run.OpenReport(reader.ReportInputs());

  const auto op = Made(ZOLQBLCreateTopPConicOperator(run.Factory(), run.Data(), support, start, end));
  // Only the value 0 is passed on; with another, the operator keeps its own setting.
  if (conic->GetOperatorOption() == 0) op->SetOperatorOption(0);
  // The operator runs only if it has accepted the conditions. A refusal or a nonzero return from
  // Run leads to a null result being handed to Store.
  run.Store(setConditions(*op) && op->Run() == 0 ? op->GetResult() : nullptr);
}

class ZOLRKNConic final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError, .checkAttributeMapping = false},
                    BuildConic);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNConic, "RKNConic");

}  // namespace rkn

// The curve from equations: one law for each coordinate.
#include <unordered_map>

#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "modeler/ApproxCurve.h"
#include "shape/features/CurveEquations.h"

namespace rkn {
namespace {

/// The laws of x, y and z. A feature that gives several of them is asked once.
std::vector<ZOLLaw_var> ReadLaws(BuildRun& run) {
  const auto equations = Mandatory(run.As<ZOLIRKNCurveEquations>());
  std::unordered_map<ZOLIWobLaw_var, ZOLLaw_var> asked;
  std::vector<ZOLLaw_var> laws;
  for (const ZOLIWobLaw_var& input :
       {Mandatory(equations->GetLawX()), Mandatory(equations->GetLawY()), Mandatory(equations->GetLawZ())}) {
    // A new feature gets an empty entry, which the reference fills in place. If x and y share a
    // feature, the second turn finds the law already there, yet laws still receives three entries
    // in the order x, y, z, which Build relies on.
    ZOLLaw_var& law = asked[input];
    if (!law) law = run.Temporary(input->GetGeometricLaw());
    if (!law) throw InternalError2100(ZOLISpecObject_var(input));
    laws.push_back(law);
  }
  return laws;
}

// Replaces the message for one error alone, the failed approximation; other failures keep theirs.
void BlameTheLaws(Failure& failure) {
  if (failure.As<ZOLGeoOpIntError>() && failure.error.GetId() == ZOLIQBLFrFApproxCurve::kCannotApproximateId) {
    failure.message = InternalError("RKNMODELINTERNAL_ERR_2400").GetNLSMessage();
  }
}

class ZOLRKNCurveEquations final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    const BuildPolicy policy{.resetCache = ResetCache::kNever,
                             .discardReport = false,
                             .addSickFeatures = false,
                             .checkAttributeMapping = false,
                             .onFailure = BlameTheLaws};
    return RunBuild(Feature(), policy, [](BuildRun& run) {
      const std::vector<ZOLLaw_var> laws = ReadLaws(run);
      const ZOLLaw_var &x = laws[0], &y = laws[1], &z = laws[2];
      // The three functions are approximated together over one parameter domain, that of z's law,
      // to within the resolution of the factory.
      const auto approximation = Made(ZOLQBLCreateFrFApproxCurve(
          run.Factory(), run.Data(), {x->GetMathFunction(), y->GetMathFunction(), z->GetMathFunction()},
          z->GetParameterDomain(), run.Factory()->GetResolution()));
      approximation->Run();
      // The approximated curve is a temporary of the run; what is stored is the wire made from it.
      run.Store(ZOLQBLCreateWire(run.Temporary(approximation->GetCurve())));
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNCurveEquations, "RKNCurveEquations");

}  // namespace rkn

// The law of a distance-projection feature, computed when it is asked for and kept until the feature is updated.
#include <optional>
#include <utility>

#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "feature/Units.h"
#include "modeler/DistanceLaw.h"
#include "shape/features/LawDistProj.h"

namespace rkn {
namespace {

/// A heterogeneous law converts from unit to unit, and stops short at the first unit that is not known.
double GetUnitFactor(const ZOLIRKNLawDistProj& inputs) {
  using namespace ZOLIParmDictionary;
  if (!inputs.IsHeterogeneous()) return inputs.GetScaling() == 0 ? 1 : inputs.GetScaling();

  const auto length = FindUnit(inputs.GetLengthUnitName()), currentLength = GetCurrentLengthUnit();
  if (!length || !currentLength) return 1;
  const double asLength = length->ConvertFromStorage(currentLength->ConvertToStorage(1));
  if (inputs.GetAngleUnitName().empty()) return asLength * inputs.GetScaling();

  const auto angle = FindUnit(inputs.GetAngleUnitName()), currentAngle = GetCurrentAngleUnit();
  if (!angle) return asLength;
  const double asAngle = angle->ConvertToStorage(asLength);
  return currentAngle ? currentAngle->ConvertFromStorage(asAngle) * inputs.GetScaling() : asAngle;
}

/// How the values tell the two sides of the reference apart.
enum class Signing { kNone, kByPiece, kByPositiveDirection };

Signing SigningOf(const ZOLIRKNLawDistProj& inputs) {
  const int level = ZOLRynUtilitiesLaw::GetFeatureLawLevelConfig(inputs.Feature());
  if (inputs.GetOrientation() == 0 || level < kLawSignedByPiece) return Signing::kNone;
  return level >= kLawAlongPositiveSide ? Signing::kByPositiveDirection : Signing::kByPiece;
}

ZOLVar<ZOLRKNLawDistProjOpe> CutIntoPieces(BuildRun& run, const ZOLIRKNLawDistProj& inputs, Signing signing) {
  auto op = Made(ZOLRKNCreateLawDistProjOpe(run.Factory(), run.Data(), BodyOf(inputs.GetReference()),
                                            BodyOf(inputs.GetDefinition()), inputs.GetParameterOnDefinition()));
  op->SetSignedLaw(signing == Signing::kByPiece);
  if (signing != Signing::kNone) {
    op->SetNormalSupportPlane(inputs.GetSupportNormal());
    op->SetOrientation(inputs.GetOrientation());
  }
  op->Run();
  return op;
}

/// The law goes into `cache`, with the bodies on whose curves it rests.
ZOLLaw_var ComputeLaw(BuildRun& run, Temporaries& cache) {
  const auto inputs = run.As<ZOLIRKNLawDistProj>();
  const Signing signing = SigningOf(*inputs);
  const auto op = CutIntoPieces(run, *inputs, signing);
  for (const ZOLBody_var& body : op->GetRelimitedBodies()) cache.Add(body);

  const auto positive = signing == Signing::kByPositiveDirection ? op->GetPositiveDirection() : std::nullopt;
  const auto equationOf =
      inputs->GetParameterOnDefinition() ? ZOLQBLCreateLawEquationDistLnCrvParamOnCrv : ZOLQBLCreateLawEquationDistCrv;
  const double factor = GetUnitFactor(*inputs);
  std::vector<double> breaks{0};
  std::vector<ZOLMathFunctionX> functions;
  for (const ZOLDistanceLawPiece& piece : op->GetEdgeCurvesWithSign()) {
    breaks.push_back(piece.domain.high);
    functions.push_back(CreateCombination(equationOf(piece, op->GetRelimitedRefDatas(), positive),
                                          piece.sign == kPositive ? factor : -factor));
  }
  return cache.Add(run.Factory()->CreateCompositeLaw(breaks, functions));
}

class ZOLRKNLawDistProjWob final : public ZOLFeatureExtension, public ZOLIWobLaw {
 public:
  ZOLLaw_var GetGeometricLaw() override {
    // Some callers remove the law that they were given.
    if (law_ && !IsUpdateNeeded() && !law_->IsNull()) return law_;

    law_ = nullptr;
    BuildRun run(Feature());
    if (!Attempt([&] { law_ = ComputeLaw(run, cache_.emplace()); })) {
      throw InternalError("RKNMODELINTERNAL_ERR_2200", {Feature()});
    }
    return law_;
  }

 private:
  void Attached() override { stamp_ = Feature()->GetUpdateStamp(); }

  /// The stamp read when the extension was made serves the first law: only a look at a kept law refreshes it.
  bool IsUpdateNeeded() {
    const ZOLStamp stamp = Feature()->GetUpdateStamp();
    return std::exchange(stamp_, stamp) != stamp;
  }

  std::optional<Temporaries> cache_;  ///< Removes the last computation's geometry before the next, and at the end.
  ZOLLaw_var law_;
  ZOLStamp stamp_ = 0;
};

}  // namespace

ZOL_REGISTER_BOA(ZOLIWobLaw, ZOLRKNLawDistProjWob, "RKNLawDistProj");

}  // namespace rkn

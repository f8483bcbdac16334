// The helix: given by two of pitch, height and revolutions, on a cylinder, a cone or a profile.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "modeler/BasicBodyFactory.h"
#include "modeler/Winding.h"
#include "shape/Queries.h"
#include "shape/features/Helix.h"

namespace rkn {
namespace {

struct Dimensions {
  double pitch = 1, height = 10, revolutions = 1;
};

bool HasPitchLaw(const ZOLIRKNHelix& helix) { return helix.GetLawType() == ZOLRKNBasicLawType::kSType; }

/// A feature from before the modes is told by its law.
ZOLHelixMode ModeOf(const ZOLIRKNHelix& helix) {
  const bool isConstant =
      helix.GetLawType() == ZOLRKNBasicLawType::kNone || helix.GetLawType() == ZOLRKNBasicLawType::kConstant;
  return helix.GetDefinitionMode().value_or(isConstant ? ZOLHelixMode::kHeightAndPitch
                                                       : ZOLHelixMode::kPitchAndRevolutions);
}

/// The mode's two values, and the third that follows from them. With a pitch law the third keeps its default.
Dimensions ReadDimensions(const ZOLIRKNHelix& helix) {
  const Dimensions defaults;
  const double pitch = StoredValueOr(helix.GetPitch(), defaults.pitch);
  const double height = StoredValueOr(helix.GetHeight(), defaults.height);
  const double revolutions = StoredValueOr(helix.GetRevolutions(), defaults.revolutions);
  const bool derives = !HasPitchLaw(helix);
  switch (ModeOf(helix)) {
    case ZOLHelixMode::kPitchAndRevolutions:
      return {pitch, derives ? revolutions * pitch : defaults.height, revolutions};
    case ZOLHelixMode::kHeightAndPitch:
      return {pitch, height, derives ? height / pitch : defaults.revolutions};
    case ZOLHelixMode::kHeightAndRevolutions:
      return {derives ? height / revolutions : defaults.pitch, height, revolutions};
  }
  throw InternalError1100();
}

ZOLHelixDefinition ReadDefinition(const ZOLIRKNHelix& helix) {
  const ZOLISpecObject_var startPoint = Mandatory(helix.GetStartPoint()), axis = Mandatory(helix.GetAxis());
  const auto [pitch, height, revolutions] = ReadDimensions(helix);
  if (pitch < 0 || height < 0 || (pitch == 0 && !HasPitchLaw(helix))) throw InputError("RKNMODELINPUT_ERR_2400");

  const bool startsAtZero = helix.GetProfile() || HasPitchLaw(helix);
  const double startAngle = startsAtZero ? 0 : StoredValueOr(helix.GetStartingAngle(), 0) * ZOLDegreeToRadian;
  const double endAngle = HasPitchLaw(helix) ? ZOL2PI * revolutions : ZOL2PI * height / pitch;
  if (startAngle > endAngle) throw InputError("RKNMODELINPUT_ERR_2500");

  return {.startPoint = MandatoryFirstBody(startPoint),
          .axis = MandatoryFirstBody(axis),
          .direction = helix.GetDirectionInverted() ? kNegative : kPositive,
          .orientation = helix.GetOrientation() ? kNegative : kPositive,
          .startAngle = startAngle,
          .endAngle = endAngle,
          .pitch = pitch};
}

/// A straight profile has no plane of its own, and takes the one that it shares with the axis.
ZOLBody_var PlaneOfProfile(BuildRun& run, const ZOLISpecObject_var& profile, const ZOLHelixDefinition& definition) {
  const ZOLBody_var curve = MandatoryFirstBody(profile);
  const ZOLIBasicBodyFactory_var bodies(run.Factory());
  return Mandatory(run.Temporary(
      ZOLRynUtilitiesBody::IsAPlanarWire(profile).kind == ZOLWirePlanarity::kStraight
          ? bodies->CreateBasicBody(run.Data(), basic::PlaneOfTwoLines{definition.startPoint, definition.axis, curve})
          : bodies->CreateBasicBody(run.Data(), basic::PlaneOfWire{curve})));
}

/// Lays the definition's start point and the profile down on the profile's plane, and answers the profile.
ZOLBody_var LayDownProfile(BuildRun& run, const ZOLISpecObject_var& profile, ZOLHelixDefinition& definition) {
  const ZOLBody_var plane = PlaneOfProfile(run, profile, definition);
  const auto layDown = [&](const ZOLBody_var& body) {
    return LayDown(run, {.curve = {body, {}}, .support = {plane, {}}}, LayDownToleranceOf(run.Feature()));
  };
  const ZOLLaidDown start = layDown(definition.startPoint);
  if (start.diagnostic == ZOLLayDownDiagnostic::kOffSupport) throw InputError("RKNMODELINPUT_ERR_2410");
  definition.startPoint = Mandatory(start.body);
  if (start.IsPartial()) throw InputError("RKNMODELINPUT_ERR_2410");
  return Mandatory(layDown(GetFirstBody(profile)).body);
}

void SetTaper(ZOLIQBLTopHelixOperator& op, const ZOLIRKNHelix& helix) {
  const double angle = StoredValueOr(helix.GetTaperAngle(), 0) * ZOLDegreeToRadian;
  const ZOLOrientation direction = helix.GetTaperOutward() ? kPositive : kNegative;
  op.SetTaperAngle(std::abs(angle));
  op.SetTaperDirection(angle < 0 ? Reversed(direction) : direction);
}

/// The height is the integral of the climb for each radian, which runs in an S from the pitch to the end pitch.
ZOLLaw_var HeightLaw(BuildRun& run, const ZOLHelixDefinition& definition, double endPitch) {
  const ZOLLaw_var climb = run.Temporary(
      run.Factory()->CreateSTypeLaw(0, definition.pitch / ZOL2PI, definition.endAngle, endPitch / ZOL2PI));
  return run.Temporary(
      run.Factory()->CreateCompositeLaw({0, definition.endAngle}, {Primitiv(climb->GetMathFunction())}));
}

class ZOLRKNHelix final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError}, [](BuildRun& run) {
      const auto helix = run.As<ZOLIRKNHelix>();
      ZOLHelixDefinition definition = ReadDefinition(*helix);
      ZOLReportInputs reported{{helix->GetAxis()}};
      if (helix->GetProfile()) reported.Append({helix->GetProfile()});
      run.OpenReport(reported);

      const ZOLBody_var profile = helix->GetProfile() ? LayDownProfile(run, helix->GetProfile(), definition) : nullptr;
      const auto op = Made(ZOLQBLCreateTopHelixOperator(run.Factory(), run.Data(), definition));
      if (profile) {
        op->SetProfile(profile);
      } else {
        SetTaper(*op, *helix);
      }
      if (HasPitchLaw(*helix)) op->SetHeightLaw(HeightLaw(run, definition, StoredValueOr(helix->GetEndPitch(), 0)));
      run.Store(Made(ResultOf(op)));
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNHelix, "RKNHelix");

}  // namespace rkn

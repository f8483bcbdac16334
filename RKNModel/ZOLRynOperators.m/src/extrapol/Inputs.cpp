// Reading and checking the inputs of an extrapolation.
#include "common/Inputs.h"

#include "common/Errors.h"
#include "common/LayDown.h"
#include "extrapol/Steps.h"

namespace rkn::extrapol {

// Read once when the library is loaded, so a later change of the variable has no effect on the
// running process.
const bool ExtrapolAllowMultiDomainBodies =
    ZOLJebEnvValueManager::IsSurfacicVariableSet("FWB_EXTRAPOL_ALLOW_MULTIDOMAIN_BODIES");

namespace {

constexpr int kFirst = 1, kSecond = 2;
constexpr double kDefaultControlValue = 0.1;
/// What older curve operators are given in place of a limiting element.
constexpr double kLengthWithoutValue = 1;
/// An extension at a constant distance is made this much too long, and cut.
constexpr double kOvershoot = 10;

SpecBody WithBody(const ZOLISpecObject_var& feature) { return {MandatoryFirstBody(feature), feature}; }

// Several domains pass only if the environment variable is set, the continuity is curvature and a
// surface is extrapolated. Each missing condition raises an error that names the input.
void CheckOneDomain(const SpecBody& input, ZOLExtrapolContinuity continuity, const Inputs& in) {
  if (input.body->GetNbDomains() == 1) return;
  if (!ExtrapolAllowMultiDomainBodies) throw InternalError("RKNMODELINPUT_ERR_700", {input.feature});
  if (continuity != ZOLExtrapolContinuity::kCurvature || !in.IsSurface()) {
    throw InternalError("RKNMODELINPUT_ERR_9802te", {input.feature});
  }
}

bool GoesUpTo(const ZOLIRKNExtrapol& feature, int index) {
  return feature.GetLimitType(index) == ZOLExtrapolLimitType::kUpTo;
}

/// Without its boundary.
Limit ReadFirstLimit(const ZOLIRKNExtrapol& feature) {
  const ZOLExtrapolContinuity continuity = feature.GetContinuity(kFirst);
  if (!GoesUpTo(feature, kFirst)) {
    return {.length = feature.GetLength(kFirst)->GetStoredValue(), .continuity = continuity};
  }
  // The limiting element is mandatory here, while the length is only a filler that keeps the older
  // operators working.
  return {.type = WireLimit::kUpTo,
          .length = kLengthWithoutValue,
          .upTo = Mandatory(feature.GetUpToElement(kFirst)),
          .continuity = continuity};
}

void ReadFurtherBoundaries(Inputs& in) {
  const ZOLListValZOLISpecObject_var boundaries = in.feature->GetBoundaries();
  // Positions count from 1, and the first boundary is already in `in.first`.
  for (int position = 2; position <= boundaries.Size(); ++position) {
    const SpecBody boundary = WithBody(boundaries[position]);
    // The test in front lets a boundary without any domain pass, which CheckOneDomain alone would
    // refuse.
    if (boundary.body->GetNbDomains() > 1) CheckOneDomain(boundary, in.first.continuity, in);
    in.furtherBoundaries.push_back(boundary);
  }
}

}  // namespace

// Reads the options and the first limit, then the bodies, and checks them last. The second limit
// is left to ReadSecondLimit, which needs the result of this method.
Inputs ReadInputs(const BuildRun& run) {
  Inputs in{.feature = Mandatory(run.As<ZOLIRKNExtrapol>())};
  const ZOLIRKNExtrapol& feature = *in.feature;
  if (const auto control = run.As<ZOLIRKNExtrapolPrivate>(); control && control->IsControlValueSet()) {
    in.controlValue = StoredValueOr(control->GetControlValue(), kDefaultControlValue);
  }
  const ZOLISpecObject_var boundary = Mandatory(feature.GetBoundary(kFirst));
  const ZOLISpecObject_var element = Mandatory(feature.GetExtrapolatedElement());
  in.first = ReadFirstLimit(feature);
  in.assemble = feature.GetAssemble();
  if (feature.GetConstantDistance()) {
    // The true distance must be saved before the length is stretched. A length of 5 gives a
    // constant distance of 5 and an extension of 50.
    in.constantDistance = in.first.length;
    in.first.length *= kOvershoot;
  }
  in.layDownTolerance = LayDownToleranceOf(run.Feature());

  in.first.boundary = WithBody(boundary);
  in.element = WithBody(element);
  in.support = {OptionalBodyOf(feature.GetSupport()), feature.GetSupport()};
  CheckOneDomain(in.first.boundary, in.first.continuity, in);
  CheckOneDomain(in.element, in.first.continuity, in);
  // The boundary must be exactly one dimension below the element: a curve (1) for a surface (2),
  // or a point (0) for a curve (1).
  if (in.element.body->GetDimension() - in.first.boundary.body->GetDimension() != 1) {
    throw InternalError("RKNMODELINPUT_ERR_9800", {element, boundary});
  }
  ReadFurtherBoundaries(in);
  return in;
}

// Reads the limit of the second end, where a missing length counts as 0. Its boundary and
// continuity are read only if the limit is active, so an inactive one may lack a boundary.
Limit ReadSecondLimit(const Inputs& in) {
  const ZOLIRKNExtrapol& feature = *in.feature;
  Limit own = GoesUpTo(feature, kSecond)
                  ? Limit{.type = WireLimit::kUpTo, .upTo = Mandatory(feature.GetUpToElement(kSecond))}
                  : Limit{.length = StoredValueOr(feature.GetLength(kSecond), 0)};
  if (own.IsActive()) {
    own.boundary = WithBody(feature.GetBoundary(kSecond));
    own.continuity = feature.GetContinuity(kSecond);
    CheckOneDomain(own.boundary, own.continuity, in);
  }
  if (!feature.GetSameLimits()) return own;
  // Type, length, target and continuity all come from the first limit, including a length already
  // stretched for a constant distance. Only the boundary is the second limit's own, and it stays
  // empty if that limit was inactive.
  Limit same = in.first;
  same.boundary = own.boundary;
  return same;
}

}  // namespace rkn::extrapol

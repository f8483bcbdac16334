/*
 * Makes the laws that drive a circular sweep: two for the ends of the arc and one for the radius.
 * Each angle becomes a law in radians over 0 to 1, or comes from a knowledge law; the pair is then
 * put in ascending order where that applies, and only after that are laws reversed.
 */
#include "sweep/CircleLaws.h"

#include "common/Inputs.h"
#include "sweep/CommonInputs.h"

namespace rkn::sweep {
namespace {

using LawType = ZOLRKNBasicLawType;

bool UsesKnowledgeLaw(const ZOLSweepLaw& angle) { return angle.knowledgeLaw && angle.type == LawType::kKnowledge; }

double Radians(const ZOLIWobParm_var& angle) { return StoredValueOr(angle, 0) * ZOLDegreeToRadian; }

// Serves only to compare the two angles; a knowledge law counts as 0 there, whatever its values.
double StartOf(const ZOLSweepLaw& angle) { return UsesKnowledgeLaw(angle) ? 0 : Radians(angle.start); }

ZOLLaw_var MakeAngleLaw(BuildRun& run, const ZOLSweepLaw& angle, bool convertsKnowledgeLaws) {
  if (UsesKnowledgeLaw(angle)) {
    ZOLLaw_var own = angle.knowledgeLaw->GetGeometricLaw();
    // This law belongs to the input, so it is handed out untouched; scaling is done on a copy, or
    // the input itself would change with every build.
    if (!own || !convertsKnowledgeLaws) return own;
    ZOLLaw_var copy = run.Temporary(own->Duplicate());
    copy->Scale(ZOLDegreeToRadian);
    return copy;
  }
  ZOLGeoFactory& factory = *run.Factory();
  const double start = Radians(angle.start), end = Radians(angle.end);
  // Equal ends fall through to the constant law. From 0 to 90 degrees, the law runs from 0 at 0 to
  // half of pi at 1.
  if (angle.type == LawType::kLinear && start != end) return run.Temporary(factory.CreateLinearLaw(0, start, 1, end));
  if (angle.type == LawType::kSType && start != end) return run.Temporary(factory.CreateSTypeLaw(0, start, 1, end));
  return run.Temporary(factory.CreateConstantLaw(0, 1, start));
}

}  // namespace

std::array<ZOLLaw_var, 2> MakeArcAngleLaws(BuildRun& run, const ZOLIRKNSweepCircle& circle,
                                           bool convertsKnowledgeLaws) {
  const auto constant = [&](double angle) { return run.Temporary(run.Factory()->CreateConstantLaw(0, 1, angle)); };
  if (circle.GetFullCircleMode()) return {constant(0), constant(ZOL2PI)};

  const std::array<ZOLSweepLaw, 2> angles = circle.GetAngles();
  std::array laws{MakeAngleLaw(run, angles[0], convertsKnowledgeLaws),
                  MakeAngleLaw(run, angles[1], convertsKnowledgeLaws)};
  // With constant angles of 90 and 30 degrees the laws change places, so that the arc runs from 30
  // to 90.
  if (IsConstant(angles[1].type) && StartOf(angles[0]) > StartOf(angles[1])) std::swap(laws[0], laws[1]);

  // An inversion belongs to its place, not to the law that was read for it. Stored models rely on that.
  for (std::size_t i = 0; i < laws.size(); ++i) {
    // The flags are not swapped along with the laws: if a linear first law has moved to second
    // place, its flag reverses the constant law now in first place, and the linear one stays as it
    // is.
    if (angles[i].inverted && angles[i].type > LawType::kConstant) {
      laws[i] = run.Temporary(ZOLQBLLawUtilities::CreateReversedLaw(laws[i]));
    }
  }
  return laws;
}

ZOLLaw_var MakeRadiusLaw(BuildRun& run, const ZOLIRKNSweepCircle& circle) {
  const ZOLSweepLaw radius = circle.GetRadius();
  // A constant radius of 0 with no end value counts as not given. Only the sub-type with centre
  // and angles may do without a radius; the others go on to MakeLaw regardless.
  const bool isGiven = radius.knowledgeLaw || (radius.start && radius.end) ||
                       (radius.type == LawType::kConstant && StoredValueOr(radius.start, 0) != 0);
  if (!isGiven && circle.GetSubType() == ZOLSweepCircleSubType::kCenterAndAngles) return nullptr;
  return MakeLaw(run, radius);
}

}  // namespace rkn::sweep

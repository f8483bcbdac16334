// The sweep of a conic through two to five guides. Tangencies at its ends and a parameter make up for missing guides.
#include <algorithm>

#include "common/Inputs.h"
#include "common/LayDown.h"
#include "shape/features/SweepConic.h"
#include "sweep/CommonInputs.h"
#include "sweep/TwistedAreas.h"

namespace rkn::sweep {
namespace {

// Sweeps a conic through its guides with one topological operator. ConicInputs is filled once and
// then changed in place: the first guide is relimited, planes are found for the tangency supports,
// and at older levels guides are laid on their supports. The operator is made after that, from the
// changed guides. The choice of options also depends on those planes, so it cannot be moved ahead
// of them.
const ZOLSoftwareModification ModifRKNSweepConicBuild("ModifRKNSweepConicBuild", "6F431818-6644-11D5-AB3A-001083FF0519",
                                                      3);
enum ConicLevel {
  kOnlyOrientPlanesAndRefuseTwist = 1,  ///< At this level alone: the next took both back.
  kOperatorLaysDown = 2,
  kRefuseSameRelimiters = 3,
};

constexpr int kLeastGuides = 2, kMostGuides = 5;

struct Tangency {
  int guide = 1;
  ZOLRynUtilitiesBody::SpecBody support;
  ZOLPlane_var plane{};

  // Meaningful only after BringOntoSupports has filled in the plane; before that, a planar support
  // would count as one that needs a lay-down.
  bool NeedsLayDown() const { return !plane && support.body->GetDimension() == kSurfaceDimension; }
};

struct ConicInputs {
  ZOLListPtrZOLBody guides;
  std::vector<Tangency> tangencies;
  Path path;
};

ConicInputs ReadInputs(const ZOLIRKNSweepConic& conic, const ZOLIRKNSweep& common) {
  ConicInputs inputs;
  // A stored count outside the range is brought into it: 1 still asks for guides 1 and 2, and 7
  // reads the first five.
  const int count = std::clamp(conic.GetNbGuides(), kLeastGuides, kMostGuides);
  for (int guide = 1; guide <= count; ++guide) inputs.guides.Append(RequiredBodyOf(conic.GetGuide(guide)));

  const auto readTangency = [&](int guide) {
    const ZOLISpecObject_var& support = conic.GetTangencyLaw(guide).support;
    // A tangency without a support is left out, so the list may be empty even for two guides.
    if (support) inputs.tangencies.push_back({guide, {BodyOf(support), support}});
  };
  // The more guides there are, the fewer tangencies are read. Two or three guides take one at the
  // first and one at the last, four take only the one at the first, and five take none.
  if (count <= kMostGuides - 1) readTangency(1);
  if (count <= kMostGuides - 2) readTangency(count);
  inputs.path = ReadPath(common);
  return inputs;
}

ZOLReportInputs ReportInputsOf(const ZOLIRKNSweepConic& conic, const ZOLIRKNSweep& common, const ConicInputs& inputs) {
  ZOLReportInputs reported;
  for (int guide = 1; guide <= inputs.guides.Size(); ++guide) reported.Append({conic.GetGuide(guide), kNoCopy});
  for (const Tangency& tangency : inputs.tangencies) reported.Append({tangency.support.feature, kNoCopy});
  reported.AppendAll(PathInputs(common));
  return reported;
}

void BringOntoSupports(BuildRun& run, const ZOLIRKNSweepConic& conic, ConicInputs& inputs, int level) {
  for (Tangency& tangency : inputs.tangencies) {
    // The plane is looked for at every level, before any lay-down is skipped, because NeedsLayDown
    // and SetSection both read it.
    tangency.plane = PlaneOfSupport(tangency.support.feature, level == kOnlyOrientPlanesAndRefuseTwist);
    if (level >= kOperatorLaysDown || !tangency.NeedsLayDown()) continue;
    // A reference into the list, so the curve that is laid down replaces the guide that the
    // operator will get.
    ZOLBody_var& guide = inputs.guides[tangency.guide];
    guide = LayDownWhole(run, {{guide, conic.GetGuide(tangency.guide)}, tangency.support},
                         LayDownToleranceOf(run.Feature()), {.goesByBody = true});
  }
}

ZOLLaw_var MakeParameterLaw(BuildRun& run, const ZOLIRKNSweepConic& conic) {
  ZOLLaw_var law = MakeLaw(run, conic.GetParameterLaw());
  const ZOLMathInterval bounds = law->GetBounds();
  // The law has to stay within 0 inclusive and 1 exclusive: bounds of 0 and 0.99 pass, while a
  // high bound of exactly 1 is refused.
  if (bounds.low < 0 || bounds.high >= 1) throw InputError("RKNMODELINPUT_ERR_2352");
  return law;
}

void SetSection(ZOLIQBLFrFTopologicalSweep& op, BuildRun& run, const ZOLIRKNSweepConic& conic,
                const ConicInputs& inputs) {
  // The plane is preferred to the support's body wherever one was found.
  for (const auto& [guide, support, plane] : inputs.tangencies) {
    op.SetGuideSupport(guide, plane ? ZOLGeometry_var(plane) : support.body,
                       MakeLaw(run, conic.GetTangencyLaw(guide).angle));
  }
  // With three guides or more the parameter law is neither read nor checked.
  if (inputs.guides.Size() == kLeastGuides) op.SetParameterLaw(MakeParameterLaw(run, conic));
}

class ZOLRKNSweepConic final : public SweepType<ZOLIRKNSweepConic> {
  ZOLBody_var Sweep(SweepRun& sweep, const ZOLIRKNSweepConic& conic) override {
    BuildRun& run = sweep.run;
    run.RecordFlags({ModifRKNSweepConicBuild});
    const int level = run.Level(ModifRKNSweepConicBuild);
    if (level >= kRefuseSameRelimiters) RefuseSameRelimiters(*sweep.common);

    ConicInputs inputs = ReadInputs(conic, *sweep.common);
    sweep.OpenReport(ReportInputsOf(conic, *sweep.common, inputs));
    const SpineAndGuide cut = Relimit(run, inputs.path, inputs.guides.First(), Retry::kNever);
    // Replaced before BringOntoSupports, so that it is the relimited guide that gets laid down.
    inputs.guides[1] = cut.guide;
    BringOntoSupports(run, conic, inputs, level);

    // Counts as true if a single tangency has a surface that is not a plane. The tolerance is then
    // given to the operator, but only at levels where the operator does the laying down.
    const bool needsLayDown =
        std::any_of(inputs.tangencies.begin(), inputs.tangencies.end(), std::mem_fn(&Tangency::NeedsLayDown));
    const CommonOptions options{.spine = cut.spine,
                                .refusesTwist = level == kOnlyOrientPlanesAndRefuseTwist,
                                .givesLayDownTolerance = needsLayDown && level >= kOperatorLaysDown};
    // Takes its locals by reference, which holds because RunWithTwistedAreas is called while they
    // are still in scope.
    const auto makeOperator = [&](const ZOLTopData& data) {
      auto op = Made(ZOLQBLCreateFrFTopologicalConicSweep(run.Factory(), data, inputs.guides));
      sweep.SetOperator(op);  // The dialog gets it even if the parameter is refused.
      SetCommonOptions(*op, *sweep.common, options);
      SetSection(*op, run, conic, inputs);
      return op;
    };
    ZOLBody_var result = RunWithTwistedAreas(sweep, {makeOperator});
    sweep.ShowOperator(SweepRun::Display::kOperatorAndEndPlanes);
    return result;
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNSweepType, ZOLRKNSweepConic, "RKNSweepConic");

}  // namespace rkn::sweep

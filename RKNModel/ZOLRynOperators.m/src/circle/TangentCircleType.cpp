/*
 * Makes circles that are defined by their contacts with elements. The kind's Describe states the
 * problem; the support is settled next, since the corner operator is created on it, and then the
 * operator runs. StoreCircle imposes the stored choice before the run and picks one solution
 * afterwards, trimming the elements if asked. ComputeMultipleSolutions imposes nothing and lists
 * every solution, so that one can be chosen.
 */
#include "circle/TangentCircleType.h"

#include "common/CornerSolutions.h"
#include "common/Inputs.h"
#include "common/SupportPlane.h"
#include "modeler/BodyQueries.h"
#include "modeler/CornerServices.h"
#include "modeler/SurfaceQueries.h"

namespace rkn {
namespace {

using Limitation = ZOLIQBLTopCorner::Limitation;

/// The given support, else the plane of the elements, else none. The feature keeps its normal.
ZOLBody_var SettleSupport(BuildRun& run, const TangentProblem& problem) {
  const auto inputs = run.As<ZOLIRKNTangentCircle>();
  if (const ZOLBody_var given = OptionalBodyOf(inputs->GetSupport())) {
    // The feature's normal is overwritten only if the kind asks for it and the given support has
    // one.
    const auto normal = problem.keepsSupportNormal ? ZOLRKNGetNormale(given) : std::nullopt;
    if (normal) inputs->SetPlaneNormal(*normal);
    return given;
  }
  // The normal stored earlier goes into the inference and the resulting one is written back, so
  // the next build starts from it.
  const SupportPlane plane = InferSupportPlane(run, problem.spanningPlane, inputs->GetPlaneNormal());
  if (plane.body) inputs->SetPlaneNormal(plane.normal);
  const bool hasSurface = std::any_of(problem.spanningPlane.begin(), problem.spanningPlane.end(),
                                      [](const ZOLBody_var& body) { return body->GetDimension() > kCurveDimension; });
  // A missing plane is an error only when the kind needs one and the elements are all points or
  // curves. With a surface among them, the answer may be none.
  return problem.needsPlane && !hasSurface ? Mandatory(plane.body) : plane.body;
}

ZOLCircleChoice ReadChoice(const ZOLIRKNTangentCircle& inputs) {
  const auto signs = [](int first, int second, int third) {
    // Signs are normalised here: stored values -1, 0 and 1 become -1, +1 and +1.
    return std::array<int, 3>{OrientationOf(first), OrientationOf(second), OrientationOf(third)};
  };
  return {signs(inputs.GetFirstOrientation(), inputs.GetSecondOrientation(), inputs.GetThirdOrientation()),
          signs(inputs.GetFirstSide(), inputs.GetSecondSide(), inputs.GetThirdSide()), inputs.GetSolutionRank(),
          inputs.GetSolutionChoice()};
}

ZOLIQBLTopCorner_var CreateCorner(const TangentProblem& problem, const ZOLBody_var& support) {
  const ZOLIQBLTopCorner_var corner = Made(problem.createCorner(support));
  corner->SetLimitation(problem.limitation.mode, problem.limitation.startAngle, problem.limitation.endAngle);
  return corner;
}

void ImposeChoice(ZOLIQBLTopCorner& corner, const TangentProblem& problem, const ZOLCircleChoice& stored) {
  // Rank 0 means that the orientations alone select the circle; sides and solution choice are then
  // not handed over.
  if (stored.rank == 0) {
    const auto [first, second, third] = stored.orientations;
    // Two orientations are always handed over crossed, whatever order the kind uses with a rank.
    if (problem.elements.size() == 2) return corner.SetOrientations(second, first, ZOLIQBLTopCorner::kFree);
    return corner.SetOrientations(first, second, third);
  }
  for (std::size_t i = 0; i < problem.elements.size(); ++i) {
    const TangentProblem::Element& element = problem.elements[i];
    // The stored values go by position in the list, while the operator goes by the element's own
    // index; the two may differ.
    if (element.isOriented) corner.SetOrientation(stored.orientations[i], element.index);
    if (element.isSided) corner.SetSide(stored.sides[i], element.index);
  }
  // When the kind finds smartly, ChooseCircle gives the choice to the search instead.
  if (!problem.findsSmartly) corner.SetSolutionChoice(stored.choice);
}

/// Leaves the operator on the chosen solution.
ZOLBody_var ChooseCircle(BuildRun& run, ZOLIQBLTopCorner& corner, const TangentProblem& problem,
                         const ZOLCircleChoice& stored) {
  using namespace ZOLRKNCornerOpe;
  // Tested before the search, so that having no solution at all is told apart from having none
  // that matches the choice.
  if (corner.CountSolutions() == 0) throw InternalError("RKNMODELINTERNAL_ERR_2860");
  const ZOLBody_var circle = problem.findsSmartly
                                 ? SmartFindCorrectSolution(corner, stored.rank, stored.choice, run.Data())
                                 : FindCorrectSolution(corner, stored.rank, run.Data());
  if (!circle) problem.onNoneChosen();

  const TangentProblem::Trim& trim = problem.trim;
  // Trimming takes all three: a trim mode from the kind, a rank other than 0, and a circle limited
  // at its contacts. Whole and complementary circles come back without it.
  const bool isToTrim =
      trim.mode != ZOLRKNCornerTrimMode::kNone && stored.rank != 0 && problem.limitation.mode == Limitation::kTrimmed;
  if (!isToTrim) return circle;
  const ZOLBody_var trimmed =
      TrimCornerOnSupport(run.Factory(), run.Data(), run.Temporary(circle), trim.first, trim.second, trim.mode);
  if (!trimmed) throw InputError("RKNMODELINPUT_ERR_9000");
  return trimmed;
}

}  // namespace

CircleType::Circle TangentCircleType::StoreCircle(BuildRun& run) {
  const auto inputs = run.As<ZOLIRKNTangentCircle>();
  TangentProblem problem = Describe(run);
  // The support joins the kind's own inputs, and the report is opened before any geometry is made.
  problem.reported.Append({inputs->GetSupport(), kNoCopy});
  run.ForceReport(problem.reported);

  const ZOLBody_var support = SettleSupport(run, problem);
  const ZOLIQBLTopCorner_var corner = CreateCorner(problem, support);
  const ZOLCircleChoice stored = ReadChoice(*inputs);
  ImposeChoice(*corner, problem, stored);
  corner->Run();
  const ZOLBody_var circle = ChooseCircle(run, *corner, problem, stored);
  run.Store(circle);

  const bool isOnOneFace = ZOLRynUtilitiesBody::GetAllCellsFromBody(support, kSurfaceDimension).Size() == 1;
  // Unless the support has exactly one face, no centre or radius is given. ComputeCircle then
  // answers false, although the circle is stored.
  if (!isOnOneFace) return {circle, std::nullopt};
  const ZOLTangentCircle& chosen = corner->GetCenterAndRadius();
  // The axis stays empty here; hasAxis is false so that ComputeCircle does not copy it over the
  // caller's.
  return {.body = circle, .data = ZOLCircleData{chosen.center, chosen.radius, {}}, .hasAxis = false};
}

int TangentCircleType::ComputeMultipleSolutions(ZOLListPtrZOLBody& bodies, std::vector<int>& information) {
  BuildRun run = BuildRun::OfTypeObject(Feature());
  const TangentProblem problem = Describe(run);
  const ZOLIQBLTopCorner_var corner = CreateCorner(problem, SettleSupport(run, problem));
  corner->Run();

  std::vector<int> recorded, merging;
  for (const TangentProblem::Element& element : problem.elements) {
    // The positions in this list match those in the problem's elements, while its values are the
    // operator's indices.
    recorded.push_back(element.index);
    if (element.mergesDuplicates) merging.push_back(element.index);
  }
  ListedSolutions listed;
  // NextSolution both moves on and tells whether there is a solution, so the loop has no step of
  // its own. The rewind makes it start from the first.
  for (corner->RewindSolutions(); corner->NextSolution();) {
    SolutionRecord record = RecordOf(*corner, recorded);
    // This fallback goes by position in the recorded list, not by the operator's index.
    for (std::size_t i = 0; i < recorded.size(); ++i) record.FallBackOnOrientation(i);
    // Only the elements that merge duplicates take part in the comparison.
    ListSolution(run, listed, run.Temporary(corner->GetSolutionBody()), record, IsDuplicateOn(*corner, merging));
  }
  return HandOver(run, listed, bodies, information);
}

TangentProblem::Limitation LimitationByContacts(const ZOLIRKNCircle& circle) {
  const ZOLCircleLimitation limitation = Known(circle.GetLimitation());
  if (limitation == ZOLCircleLimitation::kWhole) return {Limitation::kWhole, 0, ZOL2PI};
  if (limitation == ZOLCircleLimitation::kComplement) return {Limitation::kComplement};
  return {Limitation::kTrimmed};
}

std::string_view KeyOfTrimmed(ZOLRKNCornerTrimMode mode, int level) {
  // Both conditions are needed: below the level, or without trimming, the element is reported as
  // not copied.
  return mode != ZOLRKNCornerTrimMode::kNone && level >= kCopyTrimmedElements ? kCopy : kNoCopy;
}

bool IsPointElement(const ZOLBody_var& element) {
  return ZOLRynUtilitiesBody::GetGeometryType(element) == ZOLGeometryType::kPoint;
}

}  // namespace rkn

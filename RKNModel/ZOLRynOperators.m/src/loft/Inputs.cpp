/*
 * Fills a loft's Job with bodies, supports and options, and then prepares its curves for the
 * operator. ReadInputs takes sections first, because the ends refer to them by position, then the
 * supports of the ends, the options, the end faces and the guides. What the build depends on is
 * also noted in the job's reported inputs. PrepareCurves replaces the section and guide bodies in
 * place, so it has to follow ReadInputs and come before the operator is created.
 */
#include "common/Inputs.h"

#include "common/InputBodies.h"
#include "common/LayDown.h"
#include "common/MatchedCurves.h"
#include "loft/Loft.h"
#include "modeler/Domains.h"
#include "shape/Queries.h"
#include "shape/Reference.h"

namespace rkn::loft {
namespace {

/// Of ModifRKNLoftTopoTg.
constexpr int kGroupFacesIntoDomains = 1;

void ReadSections(Job& job) {
  for (const model::LoftSection& section : job.loft.GetSections()) {
    if (job.level >= kRefuseInfiniteSection && ZOLRynUtilitiesBody::IsInfinite(section.curve) == kInfiniteLine) {
      throw InputError("RKNMODELINPUT_ERR_8100");
    }
    job.sections.Append({RequiredBodyOf(section.curve), section.curve});
    job.reported.Append({section.curve, kNoCopy});
  }
}

/// None unless the support is an infinite plane.
ZOLPlane_var PlaneOf(const ZOLISpecObject_var& support, int level) {
  using namespace ZOLRynUtilitiesBody;
  // Older levels take an undecided answer as no plane, and use the plane as the feature gives it,
  // without orienting it.
  if (level < kOrientPlanes) return IsAnInfiniteFace(support).value_or(false) ? ZOLPlane_var(support) : nullptr;
  return IsInfinite(support) == kInfinitePlane ? GetOrientedPlaneFromMonocellBody(GetFirstBody(support)) : nullptr;
}

// The body of the support becomes its geometry at first, and an infinite plane then replaces it. A
// plane is not added to the reported inputs; any other support is. Without a support feature the
// geometry stays empty, which means no tangency.
Support ReadSupport(Job& job, const model::LoftTangency& tangency) {
  Support support{tangency.support, OptionalBodyOf(tangency.support), tangency.side};
  if (!support.feature) return support;
  if (const ZOLPlane_var plane = PlaneOf(support.feature, job.level)) {
    support.geometry = plane;
    support.isPlane = true;
  } else {
    job.reported.Append({support.feature, kNoCopy});
  }
  return support;
}

/// The faces of the owner along the section, other than the end face itself.
ZOLListPtrZOLCell FacesAround(const SpecBody& section, const ZOLBody_var& endFace, const SpecBody& owner) {
  ZOLListPtrZOLCell faces;
  for (const ZOLCell_var& edge : section.body->GetAllCells(kCurveDimension)) {
    // Each edge of the section must lie on the owner of the end face, or there would be no
    // neighbouring faces to be tangent to.
    if (!edge->BelongsTo(owner.body))
      throw InternalError("RKNMODELINTERNAL_ERR_4730", {section.feature, owner.feature});
    faces.AppendAll(edge->CreateBoundedCellIterator(owner.body));
  }
  faces.RemoveIf([&](const ZOLCell_var& face) { return face->BelongsTo(endFace); });
  // A face that borders the section along two of its edges has been collected twice, but may enter
  // the shell only once.
  faces.RemoveDuplicates();
  return faces;
}

ZOLBody_var ShellOf(BuildRun& run, const ZOLListPtrZOLCell& faces) {
  // The test is for equality: level 1 alone lets the operator sort the faces into domains, and any
  // other level puts them all into a single one.
  if (run.Level(ModifRKNLoftTopoTg) == kGroupFacesIntoDomains) {
    return run.Temporary(Made(ResultOf(ZOLQBLCreateTopCreateDomains(run.Factory(), run.Data(), faces))));
  }
  ZOLBody_var body = run.Temporary(run.Factory()->CreateBody());
  const ZOLDomain_var shell = body->CreateDomain(kSurfaceDimension);
  for (const ZOLCell_var& face : faces) shell->AddCell(face);
  body->CommitDomains();
  return body;
}

// Without a solid to build on, the face is stored and nothing more is read from it. For a tangent
// face, the shell of neighbouring faces replaces the geometry that ReadSupport gave this end, so
// this must run after it.
void ReadEndFace(Job& job, const model::LoftEndFace& given, End& end) {
  end.face = given.face;
  if (!job.shape || !end.face) return;
  job.reported.Append({end.face, kCopy});
  const ZOLIMfBRep_var reference(end.face);
  if (!given.isTangent || !reference) return;

  const ZOLISpecObject_var owner = reference->GetFeature();
  RequiredBodyOf(owner);
  if (job.level >= kReportFaceOwner) job.reported.Append({owner, kNoCopy});
  const SpecBody& section = job.sections[end.section];
  RequireOneDomain(section.body, section.feature);
  end.support.geometry = ShellOf(job.run, FacesAround(section, BodyOf(end.face), GetBodyFromSpec(owner)));
}

void ReadGuides(Job& job) {
  for (const model::LoftGuide& given : job.loft.GetGuides()) {
    const SpecBody curve{RequiredBodyOf(given.curve), given.curve};
    job.reported.Append({given.curve, kNoCopy});
    Support support = ReadSupport(job, given.tangency);
    // Older levels handed such a plane on as a body, which it is not, and so built without the tangency.
    if (support.isPlane && job.level < kOrientPlanes) support.geometry = nullptr;
    job.guides.Append({curve, support});
  }
}

/// None when there is nothing to lay the curve down on.
std::optional<CurveOnSupport> OnSupport(const SpecBody& curve, const Support& support) {
  if (!support.geometry || support.isPlane) return std::nullopt;
  return CurveOnSupport{curve, {ZOLBody_var(support.geometry), support.feature}};
}

// The laid-down body overwrites the curve's own. When there is just one section both ends refer to
// it, and the second pass starts from what the first has laid down.
void LayCurvesDown(Job& job) {
  const double tolerance = LayDownToleranceOf(job.run.Feature());
  for (const End& end : job.ends) {
    SpecBody& section = job.sections[end.section];
    if (const auto pair = OnSupport(section, end.support)) {
      section.body = LayDownWhole(job.run, *pair, tolerance, {.noBody = &InternalError900});
    }
  }
  for (Guide& guide : job.guides) {
    if (const auto pair = OnSupport(guide.curve, guide.support)) {
      guide.curve.body = LayDownWhole(job.run, *pair, tolerance,
                                      {.partKey = "RKNMODELINTERNAL_ERR_1000", .noBody = &InternalError900});
    }
  }
}

}  // namespace

void ReadInputs(Job& job) {
  const ZOLIRKNLoft& loft = job.loft;
  // Two sections are needed without guides, but one is enough as soon as there is a guide to sweep
  // it along.
  if (loft.GetSections().Size() < (loft.GetGuides().IsEmpty() ? 2 : 1)) throw InternalError1100();
  ReadSections(job);
  // The first end keeps its default, section 1. Positions count from 1, so the size is the
  // position of the last section.
  job.ends[1].section = job.sections.Size();
  for (const int side : {0, 1}) job.ends[side].support = ReadSupport(job, loft.GetEndTangencies()[side]);

  const auto valueOf = [](const ZOLIWobParm_var& option) {
    if (!option) throw InternalError("RKNMODELINTERNAL_ERR_100");
    return option->GetStoredValue();
  };
  // An inactive option stays empty, whereas an active one without a parameter is an internal
  // error.
  if (loft.GetDeviationActivity()) job.deviation = valueOf(loft.GetDeviation());
  if (loft.GetSmoothingActivity()) job.smoothingAngle = valueOf(loft.GetSmoothingAngle());

  for (const int side : {0, 1}) ReadEndFace(job, loft.GetEndFaces()[side], job.ends[side]);
  ReadGuides(job);
}

void PrepareCurves(Job& job) {
  for (int i = 1; i <= job.sections.Size(); ++i) {
    // The closing point goes first, so that at older levels the curve laid down is the one that
    // already starts there.
    job.sections[i].body = StartAtClosingPoint(job.run, job.sections[i], job.loft.GetSections()[i].closingPoint);
  }
  if (job.level < kOperatorLaysDown) LayCurvesDown(job);
}

}  // namespace rkn::loft

// Reading the inputs of a segment sweep, and making its guide ready.
#include "common/Inputs.h"

#include "common/LayDown.h"
#include "modeler/Boundary.h"
#include "shape/Direction.h"
#include "shape/Queries.h"
#include "sweep/SolutionWalk.h"
#include "sweep/segment/Job.h"

namespace rkn::sweep::segment {
namespace {

using namespace ZOLRynUtilitiesBody;
using enum ZOLSweepSegmentSubType;
using enum ZOLSweepSolutionCode;

// With a law that varies, the stored code is passed over and counts as the default, so it neither
// turns the angle nor exchanges the lengths.
ZOLSweepSolutionCode CodeFor(const ZOLIRKNSweepSegment& inputs, ZOLRKNBasicLawType type) {
  return IsConstant(type) ? inputs.GetSolutionCode() : kDefault;
}

/// A code that is not known leaves both sides unread.
template <class OfSide>
std::array<OfSide, 2> BySide(const ZOLIRKNSweepSegment& inputs, const std::array<OfSide, 2>& given) {
  // The codes are compared by their order, so renumbering them would change which ones exchange
  // the sides. Lengths of 10 and 25 stay as they are below `kExchangedLengths`, and become 25 and
  // 10 from there on.
  const ZOLSweepSolutionCode code = CodeFor(inputs, inputs.GetLengthLawMode());
  if (code > kOppositeAndExchanged) return {};
  return code < kExchangedLengths ? given : std::array{given[1], given[0]};
}

// Decides both what ReadInputs checks and what ReportInputs lists, so a new subtype with a second
// curve has to be added here.
bool HasSecondCurve(SubType subType) {
  return subType == kTwoGuides || subType == kReferenceCurve || subType == kMiddleCurve;
}

int SurfaceCount(SubType subType) {
  if (subType == kTwoTangencySurfaces) return 2;
  return subType == kReferenceSurface || subType == kTangencySurface ? 1 : 0;
}

void ReadDraft(Job& job) {
  const ZOLIRKNSweepSegment& inputs = job.inputs;
  // A draft has no spine and ignores its relimiters, but those that it is given must be sound.
  for (const model::Relimiter& relimiter : job.sweep.common->GetRelimiters()) OptionalBodyOf(relimiter.limit);

  // The definitions go through the same exchange as the lengths in LengthsOf, so each side keeps
  // its type and element together with its own length.
  const auto lengths =
      BySide(inputs, std::array{inputs.GetFirstLengthDefinition(), inputs.GetSecondLengthDefinition()});
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    Side& side = job.sides[i];
    side.type = lengths[i].type;
    // In boundary mode a side without a type of its own is measured from the extremum. This has to
    // come after the type is copied.
    if (side.type == LengthType::kDefault && inputs.GetBoundaryMode()) side.type = LengthType::kFromExtremum;
    // An element left over under another length type is not taken, so it is not reported as an
    // input either.
    if (side.type == LengthType::kUpToElement) side.element = lengths[i].element;
  }

  const ZOLIRKNDirection_var direction(inputs.GetDraftDirection());
  if (!direction) throw InternalError2100(inputs.GetDraftDirection());
  job.direction = *Mandatory(direction->GetDirection());
}

/// Only the origins of the boundary's own cells pass from the operator's journal into the report.
void ReportBoundary(const ZOLBody& boundary, const ZOLNTXJournalList& steps, ZOLNTXJournalList& report) {
  // Cells for which the operator's journal knows no origin are left out, and so are its
  // intermediate cells, which are not in the boundary.
  const ZOLNTXJournalList_var summary = report.CreateChild();
  for (const ZOLCell_var& cell : boundary.GetAllCells()) {
    const ZOLListPtrZOLCell origins = steps.FindFirsts(cell);
    if (!origins.IsEmpty()) summary->ReportCreation(origins, cell);
  }
}

ZOLBody_var BoundaryOfGuide(const Job& job) {
  BuildRun& run = job.run;
  // From level 15 the operator writes into a journal of its own, and ReportBoundary passes on the
  // summary. Below that it writes straight into the run's.
  const ZOLNTXJournalList_var own = job.levels.main >= kOwnBoundaryJournal ? ZOLNew<ZOLNTXJournalList>() : nullptr;
  const auto op = ZOLQBLCreateTopBoundary(run.Factory(), own ? run.Data().WithJournal(own) : run.Data(), job.guide,
                                          {.seed = GetFirstCellFromBody(job.guide, kCurveDimension)});
  const ZOLBody_var boundary = op ? run.Temporary(ResultOf(op)) : nullptr;
  // Later steps read only the first domain of the guide, so a boundary in several domains is
  // refused, as is none at all.
  if (!boundary || boundary->GetNbDomains() != 1) throw InputError("RKNMODELINPUT_ERR_14600");
  if (own && run.Journal()) ReportBoundary(*boundary, *own, *run.Journal());
  return boundary;
}

// The flatness has to be read before the guide is replaced, since afterwards only the boundary
// wire is left. A guide that is a curve already must be closed, planar and free of crossings, and
// `isGuideFlat` stays true for it.
void TakeContour(Job& job) {
  if (GetHigherDimFromBody(job.guide) == kSurfaceDimension) {
    job.isGuideFlat = IsFlat(job.guide, job.levels);
    job.guide = BoundaryOfGuide(job);
  } else if (!IsAClosedPlanarNonIntersectingProfile(job.guide)) {
    throw InputError("RKNMODELINPUT_ERR_12800");
  }
}

void FindReferencePlane(Job& job) {
  const ZOLISpecObject_var surface = job.inputs.GetFirstSurface();
  job.referencePlane = PlaneOfSupport(surface, job.levels.main >= kOrientedPlane);
  // A surface without a plane leaves the guide where it is. From level 11 the guide is not laid
  // down here either, but the plane is still kept.
  if (!job.referencePlane || job.levels.main >= kOperatorLaysDown) return;
  job.guide = LayDownWhole(job.run, {{job.guide, job.inputs.GetFirstCurve()}, {job.surfaces[0], surface}},
                           LayDownToleranceOf(job.run.Feature()), {.goesByBody = true});
}

}  // namespace

// A constant law with `kOppositeAngle` is inverted; a varying one with the same code is not, as
// CodeFor then answers the default.
bool InvertsAngle(const ZOLIRKNSweepSegment& inputs) {
  const ZOLSweepSolutionCode code = CodeFor(inputs, inputs.GetAngleLaw().type);
  return code == kOppositeAngle || code == kOppositeAndExchanged;
}

std::array<ZOLSweepLaw, 2> LengthsOf(const ZOLIRKNSweepSegment& inputs) { return BySide(inputs, inputs.GetLengths()); }

bool IsFlat(const ZOLBody_var& surface, const Levels& levels) {
  return levels.hasShellTools ? IsBodyAPlanarShell(surface).has_value() : IsAPlanarSurface(surface);
}

void ReadInputs(Job& job) {
  const ZOLIRKNSweepSegment& inputs = job.inputs;
  // Drafts are let off, as they do not use their relimiters.
  if (job.levels.main >= kRefuseSameRelimiters && !job.IsDraft()) RefuseSameRelimiters(*job.sweep.common);
  // Tested on the specification, before any body is fetched. When it cannot be told whether the
  // face is infinite, the build goes on.
  if (inputs.GetBoundaryMode() && job.levels.main >= kRefuseInfiniteFace &&
      IsAnInfiniteFace(inputs.GetFirstCurve()).value_or(false)) {
    throw InputError("RKNMODELINPUT_ERR_8100");
  }

  job.guide = OptionalBodyOf(inputs.GetFirstCurve());
  if (job.subType == kTwoGuides) {
    job.secondGuide = OptionalBodyOf(inputs.GetCurve(2));
  } else if (HasSecondCurve(job.subType) && inputs.GetCurve(2) == inputs.GetFirstCurve()) {
    throw InternalError("RKNMODELINTERNAL_ERR_1100");
  }

  if (job.IsDraft()) {
    ReadDraft(job);
  } else {
    job.path = ReadPath(*job.sweep.common);
  }
  // The array counts from 0, the feature's surfaces from 1.
  for (int i = 0; i < SurfaceCount(job.subType); ++i) job.surfaces[i] = OptionalBodyOf(inputs.GetSurface(i + 1));
}

// Has to follow ReadInputs, which fills in the elements of the sides. The relimiters are listed
// for a draft too, although it does not cut with them.
ZOLReportInputs ReportInputs(const Job& job) {
  const ZOLIRKNSweep& common = *job.sweep.common;
  ZOLReportInputs listed{{job.inputs.GetFirstCurve(), kNoCopy}};
  if (HasSecondCurve(job.subType)) listed.Append({job.inputs.GetCurve(2), kNoCopy});
  if (!job.IsDraft()) listed.Append({common.GetSpine(), kNoCopy});
  for (int i = 0; i < SurfaceCount(job.subType); ++i) {
    const auto trim = IsTangency(job.subType) ? job.inputs.GetTrimOptions()[i] : ZOLSweepTrimOption::kNoTrim;
    listed.Append(TangencyInput(job.inputs.GetSurface(i + 1), trim));
  }
  for (const Side& side : job.sides) listed.Append({side.element, kNoCopy});
  for (const model::Relimiter& relimiter : common.GetRelimiters()) listed.Append({relimiter.limit, kNoCopy});
  return listed;
}

// The order matters: a surface must have become its boundary before it can be cut as a curve, and
// the reference plane comes last so that the guide laid onto it is the one already cut. For a
// draft the path is still empty here.
void PrepareGuide(Job& job) {
  if (job.inputs.GetBoundaryMode()) TakeContour(job);
  const SpineAndGuide cut = Relimit(job.run, job.path, job.guide, Retry::kNever);
  job.path.spine = cut.spine;
  job.guide = cut.guide;
  if (job.subType == kReferenceSurface) FindReferencePlane(job);
}

}  // namespace rkn::sweep::segment

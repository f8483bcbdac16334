// The swept segment of the 3D curve offset, its twisted areas and its far border.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "curveoffset/ZOLRKN3DCurveOffsetOpe.h"
#include "modeler/Domains.h"
#include "modeler/Law.h"
#include "modeler/Points.h"
#include "modeler/WireQueries.h"

namespace rkn::curveoffset {
namespace {

// One try of SweepWithSetbacks. The setback goes to the sweep, and also widens the twist limits
// that are recorded for the corners.
struct TwistTreatment {
  ZOLTwistDetection detection;
  double setback;  ///< In resolutions.
};

/// Each is tried when the sweep still twists with the one before.
constexpr std::array<TwistTreatment, 4> kTreatments{{{ZOLTwistDetection::kLeaveOutWithSetback, 0},
                                                     {ZOLTwistDetection::kLeaveOutWithSetback, 10},
                                                     {ZOLTwistDetection::kLeaveOutWithSetback, 100},
                                                     {ZOLTwistDetection::kLeaveOut, 100}}};

}  // namespace

ZOLIQBLFrFTopologicalSweep_var ZOLRKN3DCurveOffsetOpe::CreateSweep(const ZOLNTXJournalList_var& journal,
                                                                   ZOLSweepOption option) {
  const auto sweep =
      Made(ZOLQBLCreateFrFTopologicalSegmentSweep(factory_, data_.WithJournal(journal), {request_.curve}));
  // The other orientation mirrors the offset: 5 becomes -5. The sign carries the side, as the
  // sweep direction stays the same.
  const double length = request_.orientation == kPositive ? request_.offset : -request_.offset;
  sweep->SetFirstOption();
  sweep->SetOption(option);
  sweep->SetLengthLaws({temporaries_.Add(factory_->CreateConstantLaw(0, 1, length)), nullptr});
  sweep->SetDirection(request_.direction);
  sweep->SetReferenceElement(temporaries_.Add(factory_->CreateDirectionGeometry(request_.direction, 0)));
  return sweep;
}

ZOLBody_var ZOLRKN3DCurveOffsetOpe::SweepWithSetbacks() {
  // The loop has no end condition of its own: a try either returns, or throws when it was the last
  // or failed for another reason than a twist.
  for (std::size_t attempt = 0;; ++attempt) {
    // Each try gets a fresh journal, which is handed over after success, so that reports of a
    // failed try are lost with it.
    const auto journal = ZOLNew<ZOLNTXJournalList>();
    const auto sweep = CreateSweep(journal, ZOLSweepOption::kRefuseTwist);
    const double setback = kTreatments[attempt].setback * factory_->GetResolution();
    sweep->SetTwistDetection(kTreatments[attempt].detection, setback);
    try {
      sweep->Run();
    } catch (const ZOLError& error) {
      // With four treatments, the error goes on at attempt 3, before the index could run past the
      // table.
      if (error.GetId() != kTwistedSweepId || attempt + 1 == kTreatments.size()) throw;
      continue;
    }
    data_.GetJournal()->InsertJournal(journal);

    const auto pointAt = [&](double ratio) {
      return *Made(ZOLQBLStaticGlobalRatio::ZOLMathPointFromGR(request_.curve, ratio));
    };
    // The setback is a length but the areas are given as ratios of the curve. A setback of 0.1 on
    // a curve of length 50 is 0.002, so an area from 0.3 to 0.4 is recorded from 0.298 to 0.402.
    const double margin = setback / ZOLRKNGetBodyLength(request_.curve);
    for (const ZOLSweepArea& area : sweep->GetTwistedAreas()) {
      AddTwist(pointAt(area.start - margin), pointAt(area.end + margin));
    }
    return sweep->GetResult();
  }
}

ZOLBody_var ZOLRKN3DCurveOffsetOpe::SweepAndResweep() {
  const auto journal = ZOLNew<ZOLNTXJournalList>();
  // The first sweep is a trial that refuses twists. If it passes, it is the result; if it fails,
  // the twisted areas it found guide a second sweep.
  const auto trial = CreateSweep(journal, ZOLSweepOption::kRefuseTwist);
  try {
    trial->Run();
    data_.GetJournal()->InsertJournal(journal);
    return trial->GetResult();
  } catch (const ZOLError&) {
    // Without twisted areas the failure has another cause, which a second sweep would not cure.
    if (trial->GetTwistedAreas().empty()) throw;
  }

  // A frame that cannot be computed leaves no point and no vertex at that limit, and the road goes on.
  const auto pointAt = [&](double ratio) {
    std::optional<ZOLMathPoint> point;
    Attempt([&] {
      if (const auto frame = trial->ComputeMovingFrame(ratio)) point = frame->GetOrigin();
    });
    return point;
  };
  std::vector<std::array<std::optional<ZOLMathPoint>, 2>> ends;
  for (const ZOLSweepArea& area : trial->GetTwistedAreas()) {
    ends.push_back({pointAt(area.start), pointAt(area.end)});
    // Recorded for both kinds of second sweep: SignsOf compares the pieces with these points, and
    // Offset needs the count to know that a closed curve has a gap.
    AddTwist(ends.back()[0], ends.back()[1]);
  }
  if (level_ >= kDetectTwistsOnResweep) {
    const auto sweep = CreateSweep(data_.GetJournal(), ZOLSweepOption::kRefuseTwist);
    sweep->SetTwistDetection(ZOLTwistDetection::kLeaveOut);
    return ResultOf(sweep);
  }

  const auto vertexAt = [&](const std::optional<ZOLMathPoint>& point) -> ZOLVertex_var {
    if (!point) return nullptr;
    const auto op = ZOLQBLCreateVertexOperator(factory_, data_, *point);
    // The vertex is part of this body, which stays among the temporaries while the sweep uses it
    // as a limit.
    temporaries_.Add(ResultOf(op));
    return op->GetVertex();
  };
  ZOLSweepAreaLimits limits;
  for (const auto& [begin, end] : ends) limits.push_back({vertexAt(begin), vertexAt(end)});
  // Twists are allowed here because the limits set below already tell the sweep where they are.
  const auto sweep = CreateSweep(data_.GetJournal(), ZOLSweepOption::kAllowTwist);
  sweep->SetAreaLimits(limits);
  return ResultOf(sweep);
}

void ZOLRKN3DCurveOffsetOpe::AddTwist(const std::optional<ZOLMathPoint>& begin,
                                      const std::optional<ZOLMathPoint>& end) {
  // Counted before the points are looked at, so a twist without points still makes Offset close a
  // closed curve. The second twist names its bodies TwistBegin_2 and TwistEnd_2.
  const std::string number = std::to_string(++twistCount_);
  for (const auto& [point, list, name] :
       {std::tuple(begin, &twistBegins_, "TwistBegin_"), std::tuple(end, &twistEnds_, "TwistEnd_")}) {
    if (!point) continue;
    list->push_back(*point);
    if (request_.keepsDebugBodies) {
      AddDebugBody(temporaries_.Add(ZOLRynUtilitiesBody::GetBodyFromMathPoint(factory_, *point)), name + number);
    }
  }
}

ZOLBody_var ZOLRKN3DCurveOffsetOpe::ComputeSweepBoundary(const ZOLDomain& shell) {
  ZOLListPtrZOLCell edges = shell.GetAllCells(kCurveDimension);
  edges.RemoveIf([&](const ZOLCell_var& edge) {
    const auto reports = data_.GetJournal()->SearchReportsAbout(edge);
    // An edge stays if its first report marks it as a far edge; one without reports is dropped
    // too, which also keeps First() off an empty list.
    return reports.IsEmpty() || reports.First()->GetAssociatedInfo() != kSweepFarEdge;
  });
  // Null tells Offset to skip this shell; it raises an error if no shell gives a piece.
  if (edges.IsEmpty()) return nullptr;
  if (level_ < kOrientBorderEdges)
    return temporaries_.Add(ResultOf(ZOLQBLCreateTopCreateDomains(factory_, data_, edges)));

  // Far edges run like the wire of the curve, whichever way its own edges do.
  ZOLOrientedCells oriented;
  for (const ZOLCell_var& edge : edges) oriented.Append({edge, kPositive});
  return temporaries_.Add(ResultOf(ZOLQBLCreateTopCreateDomains(factory_, data_, oriented)));
}

}  // namespace rkn::curveoffset

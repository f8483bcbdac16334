/*
 * Cuts a boundary at one or two limits. Each limit first becomes a point on the boundary: a vertex
 * it already has, an intersection, or the nearest projection. An open wire is split at the first
 * limit, while a closed one is made to start there, so that the second limit can split it like an
 * open one. Each step replaces boundary_, so the second limit is sought on what the first has
 * left. The first limit is journalled last, since its reports depend on whether a second followed.
 */
#include "extract/BoundaryLimits.h"

#include "common/Inputs.h"
#include "extract/Cells.h"
#include "modeler/ClosureVertex.h"
#include "modeler/Domains.h"
#include "modeler/Intersect.h"
#include "modeler/JournalTools.h"
#include "modeler/Project.h"
#include "modeler/Split.h"
#include "shape/ExtractUtilities.h"

namespace rkn::extract {
namespace {

using ZOLRynUtilitiesExtract::BodyDim;

/// None unless the domain is a point.
ZOLVertex_var VertexOf(const ZOLDomain_var& domain) { return domain ? ZOLVertex_var(domain->GetCell(1)) : nullptr; }

bool HasOpenWire(const ZOLBody& body) {
  return std::any_of(body.GetDomains().begin(), body.GetDomains().end(), [](const ZOLDomain_var& domain) {
    const ZOLWire_var wire(domain);
    return wire && !wire->IsClosed();
  });
}

/// The first of those that are equally near.
ZOLDomain_var NearestPoint(const ZOLBody& points, const ZOLMathPoint& target) {
  ZOLDomain_var nearest;
  const auto distance = [&](const ZOLDomain_var& point) { return VertexOf(point)->GetCellPoint().DistanceTo(target); };
  for (const ZOLDomain_var& domain : points.GetDomains()) {
    if (VertexOf(domain) && (!nearest || distance(domain) < distance(nearest))) nearest = domain;
  }
  // Raised when the projection left no point at all, for instance just curves.
  if (!nearest) throw InputError("RKNMODELINPUT_ERR_1700");
  return nearest;
}

class Relimitation {
 public:
  Relimitation(BuildRun& run, const ZOLBody_var& boundary, const BoundaryLimits& limits)
      : run_(run), limits_(limits), unlimited_(boundary), boundary_(boundary) {}

  ZOLBody_var Apply() {
    const LimitPoint first = Locate(limits_.first, "RKNMODELINPUT_ERR_900");
    const ZOLWire_var wire(boundary_->GetDomain(1));
    // Null goes back to the caller when the boundary is no wire or the loop cannot start at the
    // limit. Limits that do not fit raise input errors instead.
    if (!wire) return nullptr;
    if (!wire->IsClosed()) {
      SplitAt(first, limits_.firstSide);
    } else if (!StartAt(first)) {
      return nullptr;
    }
    if (limits_.second) {
      const LimitPoint second = Locate(limits_.second, "RKNMODELINPUT_ERR_1000");
      // Must come before the split, which replaces boundary_: the report needs the edges that meet
      // at the vertex while it still belongs to this wire.
      if (second.isOwnVertex) ReportCreatedFromEdges(second.Vertex(), boundary_);
      SplitAt(second, limits_.secondSide);
    }
    if (run_.Journal()) JournalFirstLimit(first);
    return boundary_;
  }

 private:
  struct LimitPoint {
    ZOLBody_var body;
    bool isOwnVertex;  ///< The limit is a vertex of the boundary.

    ZOLVertex_var Vertex() const { return VertexOf(body->GetDomain(1)); }
  };

  LimitPoint Locate(const ZOLISpecObject_var& limit, std::string_view keyWithoutBody) {
    const ZOLBody_var body = GetFirstBody(limit);
    if (!body) throw InputError(keyWithoutBody);
    const ZOLVertex_var vertex = VertexOf(body->GetDomain(1));
    // A vertex of the boundary is used as it is. Projecting it would make a new point and lose its
    // identity for the journal.
    if (vertex && vertex->BelongsTo(boundary_)) return {body, true};
    return {ComputeLimitPoint(body), false};
  }

  ZOLBody_var ComputeLimitPoint(const ZOLBody_var& limit) {
    // Kept in a separate journal, because JournalFirstLimit decides at the end whether these
    // reports reach the caller.
    const ZOLTopData data = run_.Data().WithJournal(pointsJournal_);
    if (BodyDim(limit) != kPointDimension) {
      ZOLBody_var meeting = run_.Temporary(ResultOf(ZOLQBLCreateTopIntersect(run_.Factory(), data, limit, boundary_)));
      if (!meeting) throw InputError("RKNMODELINPUT_ERR_900");
      // The order decides the message: two separate meeting points raise ERR_1800, a single
      // stretch shared with the boundary ERR_1900.
      if (meeting->GetNbDomains() > 1) throw InputError("RKNMODELINPUT_ERR_1800");
      if (BodyDim(meeting) > kPointDimension) throw InputError("RKNMODELINPUT_ERR_1900");
      return meeting;
    }
    const ZOLBody_var feet = run_.Temporary(ResultOf(ZOLQBLCreateTopProject(run_.Factory(), data, limit, boundary_)));
    const ZOLVertex_var point = VertexOf(limit->GetDomain(1));
    if (!feet || !point) throw InputError("RKNMODELINPUT_ERR_1600");
    // A point may have several feet on the boundary. With feet at distances 4 and 2, the one at 2
    // becomes the limit.
    return run_.Temporary(BodyOfDomain(NearestPoint(*feet, point->GetCellPoint())));
  }

  void SplitAt(const LimitPoint& point, ZOLOrientation side) {
    const auto mode = side == kPositive ? ZOLHybSelectionMode::kPlus : ZOLHybSelectionMode::kMinus;
    const auto split = ZOLQBLCreateTopSplitWire(run_.Factory(), run_.Data(), boundary_, point.body, mode);
    // A loop that StartAt has prepared is still closed. This option opens it at its closure
    // vertex, so the split leaves the part between the first limit and the second.
    if (split) split->SetClosedWireOption(ZOLIQBLHybSplit::ClosedWire::kOpensAtClosureVertex);
    boundary_ = split ? run_.Temporary(ResultOf(split)) : nullptr;
    if (!boundary_) throw InputError("RKNMODELINPUT_ERR_2000");
  }

  /// Answers whether the closed boundary could be made to start at the point.
  bool StartAt(const LimitPoint& point) {
    auto [status, loop] = InsertClosureVertex(boundary_, point);
    if (status == ZOLClosureStatus::kSeveralWires && limits_.closesOneOfSeveralLoops) loop = LoopStartingAt(point);
    if (!loop) return false;
    // Remembered for the journal: after a second limit this vertex is an end of the open wire and
    // needs an origin.
    closureVertex_ = ZOLWire_var(loop->GetDomain(1))->GetExtremities().first;
    if (!limits_.keepsSenseOfLoop && limits_.firstSide != kPositive) {
      loop = run_.Temporary(ResultOf(ZOLQBLCreateTopToolsDuplicateDomains(run_.Factory(), run_.Data(), loop)));
    }
    // If the duplication gave nothing, boundary_ stays as it was and the answer is false, which
    // makes Apply return null.
    boundary_ = loop ? loop : boundary_;
    return static_cast<bool>(loop);
  }

  ZOLClosureResult InsertClosureVertex(const ZOLBody_var& wire, const LimitPoint& point) {
    ZOLClosureResult result = ZOLQBLTopInsertClosureVertex(run_.Factory(), wire, point.body, run_.Data());
    run_.Temporary(result.wire);
    return result;
  }

  /// Only the loop that the point lies on is kept.
  ZOLBody_var LoopStartingAt(const LimitPoint& point) {
    const bool searches = limits_.searchesAllLoops && !HasOpenWire(*boundary_);
    ZOLBody_var found;
    for (const ZOLDomain_var& domain : boundary_->GetDomains()) {
      const ZOLBody_var loop = run_.Temporary(BodyOfDomain(domain));
      // Once a loop has been found the others are no longer tried. Their null sends them to the
      // branch that reports them as deleted.
      const ZOLBody_var started = found ? nullptr : InsertClosureVertex(loop, point).wire;
      // Without a search the first loop alone is tried, and a null from it is the answer.
      if (!searches) return started;
      if (started) {
        found = started;
      } else if (limits_.journalsClosure && run_.Journal()) {
        run_.Journal()->Tass();
        // With three loops and the point on the second, the first and third are reported as
        // deleted and the second is returned.
        run_.Journal()->ReportDeletion(ZOLMfJournalToolsBox::GetFollowedCells(loop));
      }
    }
    return found;
  }

  void ReportCreatedFromEdges(const ZOLVertex_var& vertex, const ZOLBody_var& wire) {
    if (!vertex->BelongsTo(wire)) throw InputError("RKNMODELINPUT_ERR_2000");
    if (run_.Journal()) run_.Journal()->ReportCreation(vertex->CreateBoundedCellIterator(wire), vertex);
  }

  /// The start of a loop needs a name only once a second limit has made it the end of an open wire.
  void JournalFirstLimit(const LimitPoint& first) {
    // An open wire cut at a computed point: the journal of the points already explains the new
    // end.
    if (!closureVertex_ && !first.isOwnVertex) return run_.Journal()->InsertJournal(pointsJournal_);
    if (!limits_.second) return;
    if (closureVertex_) {
      // A vertex of the input is traced to the edges around it in the unlimited boundary, since
      // boundary_ has been split by now.
      if (first.isOwnVertex) return ReportCreatedFromEdges(closureVertex_, unlimited_);
      if (limits_.journalsClosure) return ReportCreatedFromEdges(closureVertex_, boundary_);
      // Links the computed point to the vertex that took its place on the loop. The journal
      // inserted below then links that point to the limit it came from.
      run_.Journal()->ReportUnspecModify({first.Vertex()}, {closureVertex_});
    }
    run_.Journal()->InsertJournal(pointsJournal_);
  }

  BuildRun& run_;
  const BoundaryLimits& limits_;
  // The first stays the input, which JournalFirstLimit needs at the end; the second is the current
  // state.
  ZOLBody_var unlimited_, boundary_;
  ZOLVertex_var closureVertex_;
  ZOLNTXJournalList_var pointsJournal_ = ZOLNew<ZOLNTXJournalList>();  ///< Of the projections and intersections.
};

}  // namespace

ZOLBody_var ApplyLimits(BuildRun& run, const ZOLBody_var& boundary, const BoundaryLimits& limits) {
  return Relimitation(run, boundary, limits).Apply();
}

}  // namespace rkn::extract

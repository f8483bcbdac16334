/*
 * Collects in one shared record where a healing or the join before it went wrong, and turns the
 * failures into errors that name the elements at fault. RecordBefore and RecordAfter copy what the
 * operator reports at the time of the call, so they must stand on either side of its run. The two
 * failures hand the record to the feature before they throw; after a success the caller must call
 * HandOver itself. The methods are const yet fill the record, which is held through a pointer.
 */
#include "healing/Diagnosis.h"

#include "common/Errors.h"
#include "join/Elements.h"
#include "modeler/Assemble.h"

namespace rkn::healing {
namespace {

// At a resolution of 0.001 this is 0.1.
constexpr double kWidestGap = 100 * ZOLTolerance::kResolution;

/// Of a face and an edge that have moved equally far, the edge says better where.
ZOLCellValue GetLargestDeviation(const ZOLIQBLHealing& op) {
  ZOLCellValue bestFace, bestEdge;
  for (const ZOLCellValue& face : op.GetModifiedFaces()) {
    if (face.value > bestFace.value) bestFace = face;
    for (const ZOLCell_var& edge : face.cell->GetAllCells(kCurveDimension)) {
      if (const double deviation = op.GetEdgeDeviation(edge); deviation > bestEdge.value) bestEdge = {edge, deviation};
    }
  }
  // The comparison is strict, so a tie goes to the edge. When no face was modified, the result is
  // an empty cell value.
  return bestFace.value > bestEdge.value ? bestFace : bestEdge;
}

/// The healing's own form of the names at fault: a space before each, where the join separates them.
std::string NamesText(const ZOLListValZOLISpecObject_var& features) {
  return features.IsEmpty() ? std::string() : " " + join::NamesOf(features);
}

}  // namespace

void Diagnosis::Blame(const ZOLListPtrZOLCell& cells) const {
  for (const ZOLCell_var& cell : cells) {
    for (const ZOLISpecObject_var& element : elements_) {
      // There is no stop at the first match: a cell that belongs to two elements blames both.
      if (cell->BelongsTo(element->GetBody())) data_->features.Append(element);
    }
  }
}

void Diagnosis::RaiseJoinFailure(const ZOLTopOpInError& refusal) const {
  // A refusal without diagnoses gives nothing to locate, so it is thrown as it is and the feature
  // gets no record.
  if (refusal.GetDiagnosisList().empty()) refusal.Throw();
  for (const ZOLNTXDiagnosis& diagnosis : refusal.GetDiagnosisList()) {
    // The context bodies are not shown for a healing, so they are removed from their factory
    // rather than left in it.
    for (const ZOLBody_var& context : diagnosis.GetLocation().context) context->GetFactory()->Remove(context);
    for (const ZOLBody_var& location : diagnosis.GetLocation().bodies) {
      if (location->GetNbDomains() == 0) continue;
      Blame(TopCells(location));
      data_->AddLocationBody(location);
    }
  }
  HandOver();
  const bool overlaps = refusal.GetId() == ZOLIQBLHybAssemble::kOverlapId;
  throw InputError(overlaps ? "RKNMODELINPUT_ERR_3840" : "RKNMODELINPUT_ERR_3820", {NamesText(data_->features)});
}

void Diagnosis::RecordBefore(const ZOLIQBLHealing& op) const {
  data_->gapsBefore = op.GetGapEdges();
  data_->discontinuitiesBefore = op.GetDiscontinuityEdges();
}

void Diagnosis::RaiseGapFailure(const ZOLIQBLHealing& op, const std::string& gap) const {
  data_->gapErrors = op.GetGapEdges();
  Blame(op.GetGapFaces());
  HandOver();
  // The names can be given only if some element holds one of the gap faces; otherwise the error
  // carries the gap alone.
  if (data_->features.IsEmpty()) throw InternalError("RKNMODELINTERNAL_ERR_1700", {gap});
  throw InternalError("RKNMODELINTERNAL_ERR_1710", {gap, NamesText(data_->features)});
}

void Diagnosis::Warn(std::string_view key, const std::string& value, const ZOLCellValues& edges) const {
  for (const ZOLCellValue& edge : edges) data_->edges.Append(edge.cell);
  data_->warnings.push_back(ZOLMsgCatalog::BuildMessage(kInternalCatalog, key, {value}));
}

void Diagnosis::RecordAfter(const ZOLIQBLHealing& op, const Objectives& objectives) const {
  const double gap = op.GetMaxGap();
  const std::string gapText = ZOLExtremeScaleServices::ShowModelValueAsString(gap);
  // With a single element, a gap this wide does not raise. It falls through to the next test and
  // at most warns: at a resolution of 0.001, a gap of 0.15 is an error between two elements and a
  // warning within one, if the objective is smaller.
  if (gap > kWidestGap + ZOLTolerance::LengthEpsilon && elements_.Size() > 1) RaiseGapFailure(op, gapText);
  if (gap > objectives.distance + ZOLTolerance::LengthEpsilon) {
    data_->gapWarnings = op.GetGapEdges();
    Warn("GapG0", gapText, data_->gapWarnings);
  }
  if (const double kink = op.GetMaxDiscontinuity(); objectives.wantsTangency && kink > objectives.tangencyAngle) {
    Warn("DiscontinuityG1", BuildFromNum(kink), op.GetDiscontinuityEdges());
  }
  // Reached after warnings too, but not after a gap failure, whose record therefore has no largest
  // deviation.
  data_->deviationMax = GetLargestDeviation(op);
}

}  // namespace rkn::healing

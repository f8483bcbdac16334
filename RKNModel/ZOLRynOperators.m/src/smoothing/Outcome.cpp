// Judging a smoothed curve, and showing what became of it.
#include "common/Errors.h"
#include "smoothing/Steps.h"

namespace rkn::smoothing {
namespace {

using Data = ZOLRynBuildDiagnosisDataCurveSmooth;
using VertexImage = ZOLIQBLTopCleanCrvOperator::VertexImage;

// None for the other modes, whose result CheckSmoothness then accepts without judging it.
std::optional<ZOLContinuityOrder> OrderAskedBy(ZOLCurveSmoothMode mode) {
  if (mode == ZOLCurveSmoothMode::kPoint) return ZOLContinuityOrder::kPosition;
  if (mode == ZOLCurveSmoothMode::kTangent) return ZOLContinuityOrder::kTangency;
  if (mode == ZOLCurveSmoothMode::kCurvature) return ZOLContinuityOrder::kCurvature;
  return std::nullopt;
}

/// The vertices of the result that stand for the kept cells of one dimension.
std::unordered_set<ZOLCell_var> KeptPlaces(const Smoothed& smoothed, ZOLDimension dimension) {
  // A kept edge is represented by the images of its end vertices, since discontinuities are
  // compared as vertices of the result. The kept cells have to belong to the body that the
  // operator was given, or it could not be asked for their images.
  std::unordered_set<ZOLCell_var> places;
  for (const ZOLCell_var& cell : smoothed.keptCells) {
    if (cell->GetDimension() != dimension) continue;
    for (const ZOLCell_var& vertex : cell->GetAllCells(kPointDimension)) {
      places.insert(smoothed.cleaner->GetVertexImage(vertex).cell);
    }
  }
  return places;
}

/// Where the discontinuities that are left lie.
struct Excuses {
  bool someAtVertex = false, someAtEdge = false, someElsewhere = false;
};

Excuses FindExcuses(const Smoothed& smoothed, ZOLContinuityOrder order) {
  const auto vertices = KeptPlaces(smoothed, kPointDimension), edgeEnds = KeptPlaces(smoothed, kCurveDimension);
  Excuses excuses;
  for (const ZOLCell_var& place : ZOLRynUtilitiesBody::GetDiscontinuities(smoothed.cleaner->GetResult(), order)) {
    // The flags add up over all discontinuities, and one place can set both of the first two, when
    // a kept vertex also ends a kept edge.
    excuses.someAtVertex |= vertices.contains(place);
    excuses.someAtEdge |= edgeEnds.contains(place);
    excuses.someElsewhere |= !vertices.contains(place) && !edgeEnds.contains(place);
  }
  return excuses;
}

Data::Vertex Describe(const ZOLCell_var& vertex, const VertexImage& image) {
  if (image.status == VertexImage::kSmooth) return {vertex, Data::VertexType::kSmooth, image.cell};
  if (image.status == VertexImage::kDiscontinuous) return {vertex, Data::VertexType::kDiscontinuous, image.cell};
  // A vertex that is gone or of unknown fate has no image to show, so it stands for itself.
  return {vertex, image.status == VertexImage::kRemoved ? Data::VertexType::kRemoved : Data::VertexType::kUnknown,
          vertex};
}

}  // namespace

void CheckSmoothness(const BuildRun& run, const Smoothed& smoothed, int level) {
  const std::optional<ZOLContinuityOrder> order = OrderAskedBy(run.As<ZOLIRKNCurveSmooth>()->GetContinuityMode());
  const auto error =
      order ? ZOLRynUtilitiesBody::IsBodyCorrectlySmoothed(smoothed.cleaner->GetResult(), *order) : std::nullopt;
  if (!error) return;
  // Older levels know no excuses: any lack of smoothness is an error.
  if (level < kKeptCellsExcuse) error->Throw();

  // The order is certainly set here, as an error only arises when there was one to check against.
  const Excuses excuses = FindExcuses(smoothed, *order);
  const bool needsEach = level >= kExcuseEachDiscontinuity;
  // With one discontinuity at a kept vertex and one elsewhere, the older rule forgives both, while
  // the newer one raises because of the second.
  const bool isForgiven = needsEach ? !excuses.someElsewhere : excuses.someAtVertex || excuses.someAtEdge;
  if (!isForgiven) error->Throw();
  if (excuses.someAtVertex) run.Warn(Warning("RKNMODELINTERNAL_ERR_5200"));
  // Under the newer rule a discontinuity at the end of a kept edge passes without a warning; one
  // at a kept vertex still gives its own.
  if (excuses.someAtEdge && !needsEach) run.Warn(Warning("RKNMODELINTERNAL_ERR_5201"));
}

void ShowVertices(BuildRun& run, const ZOLIQBLTopCleanCrvOperator& cleaner, const Curve& curve) {
  // For a curve of several pieces the feature's diagnosis data stay as they were.
  if (curve.body->GetNbDomains() != 1) return;
  ZOLVar<Data> data(run.Feature()->GetDiagnosisData());
  if (!data) data = ZOLNew<Data>();
  // The data may be those of an earlier build, whose vertices would otherwise pile up with the new
  // ones.
  data->vertices.clear();
  // The vertices are taken from the laid curve if there is one, as those are the ones the operator
  // has images for.
  for (const ZOLCell_var& vertex : curve.ToSmooth()->GetAllCells(kPointDimension)) {
    data->vertices.push_back(Describe(vertex, cleaner.GetVertexImage(vertex)));
  }
  data->laidBody = run.GetTemporaries().Keep(curve.laid);
  data->isLaidBodyNew = curve.WasMoved();
  const auto& deviation = cleaner.GetDeviationPoints();
  // Written even when there is no deviation, so that a value from an earlier build does not
  // linger.
  data->deviationMax = deviation ? std::optional(Data::Deviation{deviation->after, deviation->value}) : std::nullopt;
  run.Feature()->SetDiagnosisData(data);
}

}  // namespace rkn::smoothing

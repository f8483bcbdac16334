/*
 * Keeps what a feature has built, together with the report of how, and derives the body, the
 * single geometry and the dimension markers from it. A build opens a pending report and then
 * stores the result, which replaces the old result and report together.
 */
#include "feature/Result.h"

#include "feature/Feature.h"
#include "modeler/TopoServices.h"

namespace {

template <class Marker, ZOLDimension kDimension>
class ResultOfDimension final : public ZOLFeatureExtension, public Marker {
 public:
  // Decided from the current body at each call, so the marker follows a rebuild that turns a
  // surface into a volume.
  bool IsOffered() const override {
    const ZOLBody_var body = Feature()->GetBody();
    return body && body->GetDimension() == kDimension;
  }
};

const ZOLFillDictionary kMarkers[] = {
    ZOLPlatformExtension<ZOLIMfBiDimResult, ResultOfDimension<ZOLIMfBiDimResult, kSurfaceDimension>>(
        ZOLISpecObject::kRootLateType),
    ZOLPlatformExtension<ZOLIMfTriDimResult, ResultOfDimension<ZOLIMfTriDimResult, kVolumeDimension>>(
        ZOLISpecObject::kRootLateType),
};

}  // namespace

ZOLBody_var ZOLIGeometricalElement::GetBody() const {
  return result_ && !result_->IsNull() ? ZOLDynamicCast<ZOLBody>(result_.get()) : nullptr;
}

ZOLGeometry_var ZOLIGeometricalElement::GetGeometry() const {
  const ZOLBody_var body = GetBody();
  if (!body) return result_ && !result_->IsNull() ? result_ : nullptr;
  // Only a body of one domain with one cell stands for a single geometry: two joined faces give
  // null.
  if (body->GetNbDomains() != 1 || body->GetDomain(1)->GetNbCells() != 1) return nullptr;
  return body->GetDomain(1)->GetCell(1)->GetCellGeometry();
}

void ZOLIGeometricalElement::SetResult(const ZOLGeometry_var& result, const ZOLProcReport_var& report) {
  // A geometry has one holder. A result that another element holds is copied, while storing one's
  // own result again is no reason to copy.
  const bool isForeign = result && result->GetHolder() && result != result_;
  const ZOLGeometry_var own = isForeign ? ZOLGeometry_var(ZOLMfTopoServices::CopyBody(ZOLBody_var(result))) : result;
  // Release comes before claim: if old and new are the same object, the other order would leave it
  // without a holder.
  if (result_) result_->SetHolder(nullptr);
  if (own) own->SetHolder(this);
  result_ = own;
  report_ = report;
}

const ZOLProcReport_var& ZOLIMfProcReport::CreateProcReport(ZOLReportInputs inputs) {
  // It stays pending until the result is stored, so a build that fails before that leaves the
  // former result and report in place.
  pending_ = ZOLNew<ZOLProcReport>();
  pending_->inputs = std::move(inputs);
  return pending_;
}

void ZOLIMfProcReport::StoreProcReport(const ZOLBody_var& result) {
  SetResult(result, pending_ ? pending_ : ZOLNew<ZOLProcReport>());
  DiscardPendingReport();
}

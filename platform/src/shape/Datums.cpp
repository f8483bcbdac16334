/*
 * Builds datum features along one path: ZOLBuildDatum opens a transaction, runs the given function
 * in the working range, and stores either the result or the error on the feature. The Make methods
 * only compute geometry from their own fields and the setting, and leave the storing to that path.
 */
#include "shape/Datums.h"

#include "feature/Document.h"
#include "modeler/Cloud.h"
#include "modeler/WorkingRange.h"
#include "shape/Reference.h"
#include "shape/Services.h"

long ZOLBuildDatum(const ZOLISpecObject_var& feature,
                   const std::function<ZOLGeometry_var(const ZOLDatumSetting&)>& make) {
  const ZOLDocument& document = feature->GetContainer();
  document.GetFactory()->BeginTransaction(feature.Identity());
  // Ends the transaction on each way out, also when make throws.
  struct Transaction {
    ZOLGeoFactory& factory;
    ~Transaction() { factory.EndTransaction(); }
  } transaction{*document.GetFactory()};

  // Clears the error of an earlier build, which would otherwise remain after a success.
  feature->ResetUpdateError();
  try {
    const auto compute = [&] { return make({document.GetFactory(), document.GetPlacement()}); };
    // An inactive datum gets a null result, and make is not called at all.
    feature->SetResult(feature->IsInactive() ? nullptr : ZOLMakeInWorkingRange(feature->GetType(), compute));
    return S_OK;
  } catch (const ZOLError& cause) {
    // The error is both kept on the feature and thrown on, with the full message of its cause.
    // Exceptions of other types pass through without being recorded.
    ZOLMfErrUpdate error;
    error.SetDiagnostic(cause.GetNLSMessage());
    feature->SetUpdateError(error);
    error.Throw();
  }
}

ZOLGeometry_var model::Bodiless::Make(const ZOLDatumSetting& /*setting*/) const { return nullptr; }

ZOLGeometry_var model::Cloud::Make(const ZOLDatumSetting& setting) const {
  Points placed;
  for (const ZOLMathPoint& point : points) placed.push_back(setting.placement * point);
  return setting.factory->Create<ZOLCldBody>(std::move(placed));
}

ZOLGeometry_var model::Group::Make(const ZOLDatumSetting& setting) const {
  const ZOLBody_var body = setting.factory->CreateBody();
  for (const Feature& part : parts) {
    for (const ZOLDomain_var& domain : part->GetBody()->GetDomains()) body->AddDomain(domain);
  }
  return body;
}

ZOLCell_var ZOLRKNMainGetCellFromBrep(const ZOLISpecObject_var& feature) {
  const ZOLBody_var body = ZOLIMfBRep_var(feature) ? feature->GetBody() : nullptr;
  // Counting starts at 1, so this is the first cell of the first domain. A feature that is no BRep
  // reference, or has no body, gives null.
  return body ? body->GetDomain(1)->GetCell(1) : nullptr;
}

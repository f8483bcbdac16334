/*
 * Orders the points of an integrated law along its spine; Make yields no geometry. The mapping is
 * built in step with the ratios, then sorted alone, so its entries still index the points in their
 * given order.
 */
#include "shape/features/IntegratedLaw.h"

#include "modeler/TopoServices.h"
#include "shape/Queries.h"

ZOLGeometry_var model::IntegratedLaw::Make(const ZOLDatumSetting& /*setting*/) const { return nullptr; }

ZOLRawCollint ZOLRynUtilitiesLaw::GetImplicitLawMappingList(const ZOLIRKNIntegratedLaw& law) {
  ZOLRawColldouble ratios;
  ZOLRawCollint mapping;
  const ZOLListValZOLISpecObject_var points = law.GetImplicitDefinition().points;
  for (const ZOLISpecObject_var& point : points) {
    ratios.Append(ZOLRynUtilitiesBody::GetRatioFromSpecPoint(point, law.GetSpine()).value_or(0));
    mapping.Append(ratios.Size());
  }
  // Positions count from 1: ratios 0.7, 0.2, 0.5 give 2, 3, 1. Points of equal ratio keep their
  // list order.
  std::stable_sort(mapping.begin(), mapping.end(), [&](int a, int b) { return ratios[a] < ratios[b]; });
  return mapping;
}

ZOLBody_var ZOLRynUtilitiesLaw::GetSmoothSpine(const ZOLISpecObject_var& spine) {
  return ZOLMfTopoServices::CopyBody(ZOLRynUtilitiesBody::GetFirstBody(spine));
}

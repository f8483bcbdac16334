/*
 * Makes the geometry as a copy of the line's body; the placement in the setting is not applied to
 * it.
 */
#include "shape/features/AxisLine.h"

#include "modeler/TopoServices.h"
#include "shape/Services.h"

ZOLGeometry_var model::AxisLine::Make(const ZOLDatumSetting& /*setting*/) const {
  return ZOLMfTopoServices::CopyBody(ZOLRynUtilitiesBody::GetFirstBody(line));
}

/*
 * On destruction, removes from their factories the collected objects that have no holder.
 */
#include "shape/SweepDiagnosis.h"

ZOLRynBuildDiagnosisDataSweep::~ZOLRynBuildDiagnosisDataSweep() {
  for (const ZOLGeometry_var& object : garbage_) {
    if (object && !object->IsNull() && !object->GetHolder()) object->GetFactory()->Remove(object);
  }
}

#include "shape/features/Transfo.h"

#include "modeler/Configuration.h"

namespace {
const ZOLSoftwareModification kTransfoMatrix("ModifRKNTransfoMatrix", "7C1B5E02-44A9-4E6B-9D35-0F6A2B8C91D4", 1);
}

void ZOLRynUtilitiesBodyPrivate::StoreTransfoMatrixModificationLevel(
    const ZOLSoftwareConfiguration_var& configuration) {
  if (configuration) configuration->AddModification(kTransfoMatrix);
}

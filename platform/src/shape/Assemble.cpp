/*
 * Defines software modifications, each with a name, an identifier and a highest level, and adds
 * one of them to a configuration on request.
 */
#include "shape/features/Assemble.h"

const ZOLSoftwareModification RKNAssembleSimplifSoftwareModification("RKNAssembleSimplifSoftwareModification",
                                                                     "3E0A6C51-92B7-4D18-A4F3-6B1D07C5E829", 1);
const ZOLSoftwareModification RKNAssembleFederationSoftwareModification("RKNAssembleFederationSoftwareModification",
                                                                        "B84F17D2-5C09-4A6E-8E71-D2396A0F4C55", 2);
const ZOLSoftwareModification ModifRKNAssemble("ModifRKNAssemble", "61D9E3A8-0F42-47BC-B5C6-98E27D14A370", 5);

namespace {
// Local to this file, so other code can reach it only through the function below.
const ZOLSoftwareModification kTangencyDiscontinuities("ModifRKNTangencyDiscontinuities",
                                                       "F27C80B4-3A6D-4E95-9C08-51B7E6D2A31F", 1);
}

// Changes only the configuration passed in, so it has to be called before an algorithm reads its
// levels from there.
void ZOLRynUtilitiesBody::StoreTangencyDiscontinuitiesLevel(const ZOLSoftwareConfiguration_var& configuration) {
  configuration->AddModification(kTangencyDiscontinuities);
}

/*
 * Keeps ModifRKNLaw private to these functions: one adds it to a configuration, the other reads
 * its level from a feature's algorithm configuration.
 */
#include "shape/features/LawDistProj.h"

namespace {
const ZOLSoftwareModification ModifRKNLaw("ModifRKNLaw", "6E1D40B2-5A73-4C19-9B08-2F7C31D6A4E5", kLawAlongPositiveSide);
}

void ZOLRynUtilitiesLaw::AddModification(ZOLSoftwareConfiguration& configuration) {
  configuration.AddModification(ModifRKNLaw);
}

int ZOLRynUtilitiesLaw::GetFeatureLawLevelConfig(const ZOLISpecObject_var& feature) {
  return feature->GetAlgorithmConfiguration()->GetModificationLevel(ModifRKNLaw);
}

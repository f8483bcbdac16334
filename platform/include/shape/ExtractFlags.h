// The flags that extracts and multi-extracts record. Many mark changes that this modeler's propagation never had.
#pragma once

#include "modeler/Configuration.h"

namespace ZOLRynUtilitiesExtract {

extern const ZOLSoftwareModification ExtractBrepInverse, ExtractC1IntersectionEdgeInit, ExtractComplementary,
    ExtractEdgeInterneAddCell, ExtractEdgeInterneInitClosed, ExtractEdgeInterneODTCode66,
    ExtractEdgeInterneTangencyPropag, ExtractFace, ExtractFacePointPropagMultiDom, ExtractFacePropagate,
    ExtractFaceTangencyPropagation, ExtractFederatedFaceTangencyPropagation, ExtractG2PCurve, ExtractInitG1,
    ExtractJournalSolid, ExtractJournalTopoV2, ExtractMigrationCreateScopeAndNodesFromGeom, ExtractMigrationFacePropag,
    ExtractNamingAmbiguity, ExtractNewAssemble, ExtractNouveauCalculPropagDSP, ExtractNouveauCalculWireG1,
    ExtractPropagatedCellsFirst, ExtractProtectionNbDomain, ExtractTangencyPropagation, ExtractTgtIntersEdgePropag,
    ExtractTolerant, ExtractVolumeFederation;

}  // namespace ZOLRynUtilitiesExtract

namespace ZOLRynUtilitiesBody {

/// Records the flag of GetBodyFromSpec.
void AddGetBodyFromSpecModification(const ZOLSoftwareConfiguration_var& configuration);

}  // namespace ZOLRynUtilitiesBody

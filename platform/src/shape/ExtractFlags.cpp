/*
 * Defines the software modifications that steer the extract algorithms, each with its identifier
 * and the highest level it can have. A modification works through a configuration: an algorithm
 * asks there for its level and chooses its behaviour by the answer, as JournalFromLevel1 in
 * ExtractUtilities.cpp does.
 */
#include "shape/ExtractFlags.h"

// The text of the name is made from the constant itself, so the two cannot differ: ExtractFace
// gets the text "ExtractFace". Renaming a constant therefore changes the text as well.
#define ZOL_FLAG(name, guid, maximumLevel) const ZOLSoftwareModification name(#name, guid, maximumLevel)

namespace ZOLRynUtilitiesExtract {

// Constants at namespace scope are local to their file unless they were declared extern before, so
// a new flag for use elsewhere needs such a declaration in the header.
ZOL_FLAG(ExtractBrepInverse, "41C62103-67F1-403B-9500-AE905670744B", 1);
ZOL_FLAG(ExtractC1IntersectionEdgeInit, "F9FC5956-9765-4D01-A8C2-FBB054D34A35", 1);
ZOL_FLAG(ExtractComplementary, "FA866AF8-62F4-4C51-B1C3-CD72EBC857F1", 1);
ZOL_FLAG(ExtractEdgeInterneAddCell, "973855D8-98F7-4A3D-A13F-6B6C0488E39F", 1);
ZOL_FLAG(ExtractEdgeInterneInitClosed, "E36E4928-2536-4EA7-B5B1-11BC0D48624C", 1);
ZOL_FLAG(ExtractEdgeInterneODTCode66, "F8F8BE42-CE87-4D35-9CAA-0ADB69706156", 1);
ZOL_FLAG(ExtractEdgeInterneTangencyPropag, "E6134E3B-0AEF-426D-9BDD-CBAE542BB639", 1);
ZOL_FLAG(ExtractFace, "FEC4DE69-1744-4D2F-935B-2AAC2C17746B", 1);
ZOL_FLAG(ExtractFacePointPropagMultiDom, "91FA02A5-5841-42D8-9E1F-4378BDEECE89", 1);
// From level 1 on, ExtrapolFace reports its selection in the caller's journal.
ZOL_FLAG(ExtractFacePropagate, "52D3159F-A797-483B-BC13-4ED7579C1794", 1);
ZOL_FLAG(ExtractFaceTangencyPropagation, "87C471BE-6D76-47EC-A47B-DC2578DADBE5", 1);
ZOL_FLAG(ExtractFederatedFaceTangencyPropagation, "94778E8F-F545-45A3-86F0-0D73D96767F2", 1);
ZOL_FLAG(ExtractG2PCurve, "3D01BDA1-8AE3-4E45-B7A9-813DD635B2B7", 1);
// Has two levels, so a test must say from which level on it holds.
ZOL_FLAG(ExtractInitG1, "371AB89D-4C3A-4D0D-9413-415E0B064F9F", 2);
ZOL_FLAG(ExtractJournalSolid, "D1EF4C5A-353F-4597-8E09-30BE9446E827", 1);
ZOL_FLAG(ExtractJournalTopoV2, "130025EC-39C8-4CA6-947E-A7A2BD589E14", 1);
ZOL_FLAG(ExtractMigrationCreateScopeAndNodesFromGeom, "4EE8CDD9-D4F2-436D-8CC2-F541B954C290", 3);
ZOL_FLAG(ExtractMigrationFacePropag, "ADB126E0-A055-403B-BD12-DB631B4CAEB3", 1);
ZOL_FLAG(ExtractNamingAmbiguity, "45C5A464-4001-4119-BCA0-0779231F79F1", 1);
ZOL_FLAG(ExtractNewAssemble, "CBBA233B-A64F-4876-9A7B-B664C73AFE61", 2);
ZOL_FLAG(ExtractNouveauCalculPropagDSP, "F44D3721-5D7A-4EF8-B05C-FFFC83C456A2", 1);
ZOL_FLAG(ExtractNouveauCalculWireG1, "015BB483-D4FB-4453-8A79-AFDCA9829C70", 1);
ZOL_FLAG(ExtractPropagatedCellsFirst, "3B713296-E770-4482-B5AB-44687B8E039F", 1);
ZOL_FLAG(ExtractProtectionNbDomain, "C64C604B-D29B-442B-9243-C2CCF7199FE6", 1);
ZOL_FLAG(ExtractTangencyPropagation, "9EA50BE3-108C-484C-B344-689D661D4A64", 1);
ZOL_FLAG(ExtractTgtIntersEdgePropag, "30BB1CC4-29F9-4D31-B1A6-59869C3E0191", 1);
// From level 1 on, ExtractEdgeInterne and ExtrapolEdgeNoSupport report their edges, but only for a
// propagation with thresholds.
ZOL_FLAG(ExtractTolerant, "686FC3E2-A0EF-4E8E-8E81-B5994A6D583E", 1);
ZOL_FLAG(ExtractVolumeFederation, "5C208650-6FDD-41DF-9DA8-618B6BD70834", 1);

}  // namespace ZOLRynUtilitiesExtract

namespace {
// Local to this file; other code can only add it to a configuration, through the function below.
ZOL_FLAG(GetBodyFromSpecModification, "5D3DE54C-1692-4BF7-80A8-CD7546AA84DA", 1);
}

void ZOLRynUtilitiesBody::AddGetBodyFromSpecModification(const ZOLSoftwareConfiguration_var& configuration) {
  configuration->AddModification(GetBodyFromSpecModification);
}

/*
 * Defines a software modification for the connect services, with its name, its identifier and 2 as
 * its highest level.
 */
#include "shape/features/Connect.h"

const ZOLSoftwareModification ZOLRynConnectServices::ModifRKNTopStableSpline("ModifRKNTopStableSpline",
                                                                             "5C1E7A40-93B2-4D6F-8A15-2E7F0C94B3D8", 2);

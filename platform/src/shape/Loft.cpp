/*
 * Defines two separate modification constants, each with its own identifier and number.
 */
#include "shape/features/Loft.h"

const ZOLSoftwareModification ModifRKNLoft("ModifRKNLoft", "5B0E7C52-93A4-4D1F-8E36-C7A21F64D0B9", 11);
const ZOLSoftwareModification ModifRKNLoftTopoTg("ModifRKNLoftTopoTg", "D84A1E07-2C6B-47F5-A913-6E50B8C3F72D", 1);

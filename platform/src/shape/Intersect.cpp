/*
 * Defines one modification constant from a name, an identifier and a number.
 */
#include "shape/features/Intersect.h"

const ZOLSoftwareModification ModifRKNIntersect("ModifRKNIntersect", "3E9A61D4-7B20-4C58-A1F3-58D20C6E47B9", 5);

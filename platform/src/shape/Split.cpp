/*
 * Defines one modification constant from a name, an identifier and a number.
 */
#include "shape/features/Split.h"

const ZOLSoftwareModification ModifRKNSplit("ModifRKNSplit", "5C1E7A42-93D6-4B08-A7F1-2E64C0B9D835", 10);

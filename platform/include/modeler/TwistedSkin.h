#pragma once

#include "modeler/Topology.h"

/// The first face of a shell that folds over, so that its normal turns round at once; none when there is none. Faces
/// are judged along a grid, and those that merely pass through one another are not looked for.
ZOLFace_var ZOLQBLCheckTwistedSkin(const ZOLDomain_var& shell);

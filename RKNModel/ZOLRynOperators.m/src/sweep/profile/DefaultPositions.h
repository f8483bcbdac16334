// The two axis systems that the positioning companion keeps in an attribute.
#pragma once

#include "feature/Feature.h"
#include "math/Frames.h"

namespace rkn::sweep::profile {

/// Where each starts in the attribute: an origin and three directions, x, y and z of each.
enum class DefaultPosition { kProfileAxis = 1, kMovingFrame = 13 };

void StoreDefaultPositions(ZOLISpecObject& companion, const ZOLMathAxis& profileAxis, const ZOLMathAxis& movingFrame);

/// E_FAIL, with `axis` untouched, when nothing is stored.
long ReadDefaultPosition(const ZOLISpecObject& companion, DefaultPosition position, ZOLMathAxis& axis);

}  // namespace rkn::sweep::profile

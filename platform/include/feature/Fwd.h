// Features and parameters by name, for headers that only pass them on.
#pragma once

#include "object/List.h"
#include "object/Unknown.h"

class ZOLDocument;
class ZOLISpecObject;
class ZOLIWobParm;

using ZOLISpecObject_var = ZOLVar<ZOLISpecObject>;
using ZOLIWobParm_var = ZOLVar<ZOLIWobParm>;
using ZOLListValZOLISpecObject_var = ZOLList<ZOLISpecObject_var>;

/// A moment on the clock by which the host tells what is out of date.
using ZOLStamp = std::uint64_t;
/// A stamp later than all before it.
ZOLStamp ZOLNextStamp();

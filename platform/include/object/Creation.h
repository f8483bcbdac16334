// Objects that extend nothing, and that other libraries make by the name of their class.
#pragma once

#include <string_view>

#include "object/Unknown.h"

/// Libraries call it from their static initialisation. Answers false when the name is taken.
bool RegisterFunctionCreation(std::string_view className, ZOLBaseUnknown_var (*create)());

/// None for a name that no library has registered.
ZOLBaseUnknown_var ZOLInstantiate(std::string_view className);

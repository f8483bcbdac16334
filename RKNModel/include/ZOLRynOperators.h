#pragma once

#include "object/Dictionary.h"

/// Answers 1. A library that refers to it makes the linker load this one, and so fill the dictionary.
extern "C" ZOL_EXPORT int ZOLRynOperatorsIsLoaded();

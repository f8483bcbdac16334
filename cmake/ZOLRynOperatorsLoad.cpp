// Compiled into every target that links ZOLRynOperators::ZOLRynOperators, so that the plug-in is loaded with the
// program: nothing else in it need call the plug-in, whose builds the platform finds in the class dictionary.
#include "ZOLRynOperators.h"

namespace {

[[maybe_unused]] const int kZOLRynOperatorsIsLoaded = ZOLRynOperatorsIsLoaded();

}  // namespace

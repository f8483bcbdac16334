/*
 * Provides a single function that answers 1 whenever it is called.
 */
#include "ZOLRynOperators.h"

int ZOLRynOperatorsIsLoaded() { return 1; }

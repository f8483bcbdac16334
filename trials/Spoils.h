// The ways in which a trial spoils the inputs of a feature, as a user could by typing.
#pragma once

#include <random>
#include <string>

#include "feature/Document.h"

namespace trials {

/// Spoils one to three places of the feature's inputs, each drawn from `random`, and makes the feature stale.
/// Answers what it did, as "input 2 -> box; real 1 x1e+09".
std::string Spoil(ZOLDocument& document, const ZOLISpecObject_var& feature, std::mt19937_64& random);

}  // namespace trials

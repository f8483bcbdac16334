// The ways in which a trial spoils the inputs of a feature, as a user could by typing.
#pragma once

#include <random>
#include <string>

#include "feature/Document.h"

namespace trials {

struct Spoiling {
  std::string text;        ///< What was done, as "input 2 -> box; real 1 x1e+09".
  bool collapses = false;  ///< A size was set to 0, which asks for a result without extent.
};

/// Spoils one to three places of the feature's inputs or of the features upstream of it, each drawn from `random`,
/// and makes the feature stale.
Spoiling Spoil(ZOLDocument& document, const ZOLISpecObject_var& feature, std::mt19937_64& random);

}  // namespace trials

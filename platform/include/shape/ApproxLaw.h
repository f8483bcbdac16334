// Bringing a law into a form that operators can work with.
#pragma once

#include "modeler/Law.h"

enum class ZOLLawApproximation { kOriginal = 0x40, kRevised = 0x400 };

struct ZOLApproximatedLaw {
  ZOLLaw_var law;  ///< A new one; none for none.
  bool isExact = true;
  double error = 0;  ///< The most by which it differs from the given law.
};

namespace ZOLRynUtilitiesLaw {

/// The operators of this modeler take any law, so either method gives an exact copy.
inline ZOLApproximatedLaw ComputeApproxLaw(const ZOLLaw_var& law, ZOLLawApproximation /*method*/) {
  return {law ? law->Duplicate() : nullptr};
}

}  // namespace ZOLRynUtilitiesLaw

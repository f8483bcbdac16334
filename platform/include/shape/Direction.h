#pragma once

#include <optional>

#include "shape/Datums.h"

class ZOLIRKNDirection;

namespace model {

/// A direction: a vector, or that of a line or the normal of a plane. Its body is a line along it.
struct Direction {
  ZOLMathVector vector{};
  Feature reference{};  ///< Takes the place of the vector.
  bool defined = true;
  bool readable = true;  ///< False for a direction that is defined but cannot be evaluated.
  ZOL_DATUM(ZOLIRKNDirection, "RKNDirection", reference)
};

}  // namespace model

class ZOLIRKNDirection : public ZOLDatum<model::Direction> {
 public:
  bool IsValid() const { return in_.defined; }
  /// As it was given, not of unit length; none when it cannot be evaluated.
  std::optional<ZOLMathVector> GetDirection() const;
  /// What the host's call leaves in its three components even where it fails: the vector of a direction that is not
  /// defined; none when it cannot be evaluated.
  std::optional<ZOLMathVector> GetComponents() const;
  ZOLISpecObject_var GetReferenceElement() const { return in_.reference; }
};
using ZOLIRKNDirection_var = ZOLVar<ZOLIRKNDirection>;

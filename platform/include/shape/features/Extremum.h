#pragma once

#include "modeler/Extremum.h"
#include "shape/Direction.h"

class ZOLIRKNExtremum;

namespace model {

/// The part of an element that lies furthest along a direction (or least far), narrowed by up to two more. Refuses an
/// infinite element, a direction of no length, and a ridge that runs askew over a face.
struct Extremum {
  using Interface = ZOLIRKNExtremum;
  static constexpr ZOLLateType kLateType{"RKNExtremum"};

  Feature element{};
  Feature direction{};
  ZOLMinMax minMax = ZOLMinMax::kMax;
  Feature direction2{};
  ZOLMinMax minMax2 = ZOLMinMax::kMax;
  Feature direction3{};
  ZOLMinMax minMax3 = ZOLMinMax::kMax;

  auto Fields() { return std::tie(element, direction, direction2, direction3); }
};

}  // namespace model

class ZOLIRKNExtremum : public ZOLInputs<model::Extremum> {
 public:
  ZOLISpecObject_var GetElement() const { return in_.element; }
  ZOLInputAs<ZOLIRKNDirection> GetDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction); }
  ZOLInputAs<ZOLIRKNDirection> GetDirection2() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction2); }
  ZOLInputAs<ZOLIRKNDirection> GetDirection3() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction3); }
  ZOLMinMax GetMinMax() const { return in_.minMax; }
  ZOLMinMax GetMinMax2() const { return in_.minMax2; }
  ZOLMinMax GetMinMax3() const { return in_.minMax3; }
};

#pragma once

#include <optional>

#include "modeler/Configuration.h"
#include "modeler/GeoFactory.h"

/// The constructions that the basic body factory knows, one struct each.
namespace basic {

/// Which part of a circle is made.
struct Limitation {
  enum Mode { kAngles = 1, kComplement = 2, kTrimmed = 3 };
  Mode mode = kAngles;
  double startAngle = 0, endAngle = ZOL2PI;  ///< Read with kAngles. Equal angles give the whole circle.
};

/// Runs from the first point through the second to the third; angles count from the first point.
struct CircleThrough3Points {
  ZOLBody_var first, second, third;
  Limitation limitation{};
};

}  // namespace basic

struct ZOLCircleData {
  ZOLMathPoint center;
  double radius = 0;
  ZOLMathDirection axis;
};

/// Makes segments, circles and planes from other bodies. It is reached by casting the geometry factory. A construction
/// whose operands are missing or degenerate answers none.
class ZOLIBasicBodyFactory : public ZOLExtension {
 public:
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::CircleThrough3Points& circle);

  /// The circle that was asked for last; none when it could not be made.
  const std::optional<ZOLCircleData>& GetLastCircleData() const { return lastCircle_; }

 private:
  ZOLGeoFactory_var Factory() const { return ZOLGeoFactory_var(GetImpl()); }

  std::optional<ZOLCircleData> lastCircle_;
};
using ZOLIBasicBodyFactory_var = ZOLVar<ZOLIBasicBodyFactory>;

#pragma once

#include <optional>

#include "shape/Datums.h"

class ZOLISketch;

namespace model {

/// Curves that lie in a plane with a frame. They are given in the coordinates of the model, not of the frame.
struct Sketch {
  Features curves{};  ///< Chained where they meet.
  ZOLMathPoint origin{};
  ZOLMathVector h{1, 0, 0}, v{0, 1, 0};
  Feature axis{};     ///< A segment in the plane that is no part of the result.
  Feature support{};  ///< The surface that it was drawn on, if it was not on the plane of its frame.
  ZOL_DATUM(ZOLISketch, "Sketch", curves, axis, support)
};

}  // namespace model

class ZOLISketch : public ZOLDatum<model::Sketch> {
 public:
  /// The origin and the two directions, of the lengths that they were given.
  struct AxisData {
    ZOLMathPoint origin;
    ZOLMathVector h, v;
  };
  AxisData GetAxisData() const;

  /// The plane of the frame.
  ZOLMathPlane GetSupport() const;
  /// The same, but none when it was drawn on a surface that is not flat.
  std::optional<ZOLMathPlane> GetFlatSupport() const;
  ZOLISpecObject_var GetAxis() const { return in_.axis; }
  const ZOLListValZOLISpecObject_var& GetComponents() const { return in_.curves; }
};
using ZOLISketch_var = ZOLVar<ZOLISketch>;

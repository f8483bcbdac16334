#pragma once

#include "object/Settings.h"
#include "shape/Datums.h"

class ZOLIRKNAxisLine;

namespace model {

/// The axis of an element. Another library of a real host would find it; here it is a copy of a given line. A datum: it
/// has no build, and no line gives it no body.
struct AxisLine {
  Feature line{};
  Feature element{};
  ZOL_DATUM(ZOLIRKNAxisLine, "RKNAxisLine", line, element)
};

}  // namespace model

class ZOLIRKNAxisLine : public ZOLDatum<model::AxisLine> {
 public:
  ZOLISpecObject_var GetElement() const { return in_.element; }
};

/// Gives the geometry by which a feature is to be known outside the host.
class ZOLIRKNDataExchange : public virtual ZOLBaseUnknown {
 public:
  /// `body` is only written on success.
  virtual long GetExchangedBody(ZOLBody_var& body) = 0;
};

namespace ZOLRKNSettings {
inline bool GetAxisLineVisuOption() { return ZOLGetHostSettings().limitAxisLines; }
}  // namespace ZOLRKNSettings

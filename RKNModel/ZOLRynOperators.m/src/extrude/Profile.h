// What the extrusion and the revolution share: a profile between two limits, its report and its result.
#pragma once

#include "common/BuildRun.h"
#include "common/Inputs.h"
#include "modeler/ProfileSweep.h"
#include "shape/features/ProfileLimit.h"

namespace rkn::extrude {

using Profile = ZOLRynUtilitiesBody::SpecBody;

struct Limits {
  /// An element that the sweep goes up to.
  struct Element {
    ZOLLimitSide side;
    ZOLISpecObject_var feature;
    ZOLBody_var body;

    bool IsPoint() const { return body->GetDimension() == kPointDimension; }
  };

  double start = 0, end = 0;  ///< Signed lengths or angles.
  std::vector<Element> elements{};
  bool areBothValues = true;

  /// Error 1100 for a type that is neither, and for an element that is missing, or neither a point nor a surface.
  void Read(ZOLLimitSide side, ZOLProfileLimitType type, const ZOLISpecObject_var& element);
};

/// The second value counts backwards. Error 900 when the two values leave nothing between them.
template <class Struct>
Limits ReadLimits(const ZOLProfileInputs<Struct>& inputs, double first, double second) {
  Limits limits{.start = -second, .end = first};
  limits.Read(ZOLLimitSide::kFirst, inputs.GetFirstLimitType(), inputs.GetFirstLimitElement());
  limits.Read(ZOLLimitSide::kSecond, inputs.GetSecondLimitType(), inputs.GetSecondLimitElement());
  if (limits.areBothValues && limits.start == limits.end) throw InternalError900();
  return limits;
}

/// How the report of a volume keys its inputs. That of a surface keys them all "NoCopy".
struct VolumeKeys {
  bool leavesSurfaceUnkeyed;
  std::string_view firstLimit, secondLimit;
};

/// The report of a swept profile, from its opening to the storing of the result.
class Report {
 public:
  /// A volume always has a report, and a surface when the host wants one.
  Report(BuildRun& run, ZOLProfileContext context, const Profile& profile, const std::vector<Limits::Element>& limits,
         const VolumeKeys& keys);

  /// Stores what was swept, or in the surface context its skin.
  void Store(const ZOLBody_var& swept) const;

 private:
  BuildRun& run_;
  bool isVolume_, isOfSurface_;
};

}  // namespace rkn::extrude

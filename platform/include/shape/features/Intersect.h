#pragma once

#include "feature/Feature.h"

class ZOLIRKNIntersect;
class ZOLIRKNPrivateIntersect;

/// The platform's own flag for the intersection.
extern const ZOLSoftwareModification ModifRKNIntersect;

namespace model {

/// Where two elements meet: the points of curves, the curves of surfaces; a volume and a surface give the surface's
/// outline, or, in the volume-surface mode, the part of the surface inside. Elements that do not meet are no failure:
/// the feature is left without a body.
struct Intersect {
  using Interface = ZOLIRKNIntersect;
  static constexpr ZOLLateType kLateType{"RKNIntersect"};

  Feature first{}, second{};
  bool volumeSurfaceMode = false;  ///< A volume and a surface give a surface instead of its outline.
  // Options that only the operator reads.
  int firstIntOption = 0, secondIntOption = -1;
  bool secondFlag = false, thirdFlag = false;

  auto Fields() { return std::tie(first, second); }
};

/// An option of an intersection that only its own operator reads.
struct PrivateIntersect {
  using Interface = ZOLIRKNPrivateIntersect;
  bool privateFlag = false;
  auto Fields() { return std::tie(); }
};

}  // namespace model

class ZOLIRKNIntersect : public ZOLInputs<model::Intersect> {
 public:
  ZOLISpecObject_var GetFirstElement() const { return in_.first; }
  ZOLISpecObject_var GetSecondElement() const { return in_.second; }
  bool GetVolumeSurfaceMode() const { return in_.volumeSurfaceMode; }
  int GetFirstIntOption() const { return in_.firstIntOption; }
  int GetSecondIntOption() const { return in_.secondIntOption; }
  bool GetSecondFlag() const { return in_.secondFlag; }
  bool GetThirdFlag() const { return in_.thirdFlag; }
};

class ZOLIRKNPrivateIntersect : public ZOLInputs<model::PrivateIntersect> {
 public:
  bool GetPrivateFlag() const { return in_.privateFlag; }
};

namespace ZOLRynSectionsServices {

/// Where a host with section views checks an intersection that places one. This host has no such views.
inline void Check2DViewIntersectRefPointInput(const ZOLIRKNIntersect& /*intersection*/) {}

}  // namespace ZOLRynSectionsServices

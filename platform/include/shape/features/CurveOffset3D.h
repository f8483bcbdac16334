#pragma once

#include "shape/Direction.h"

class ZOLIRKN3DCurveOffset;

namespace model {

/// A curve moved sideways by the offset (in model units): along tangent x direction, which is to its right as seen
/// against the direction; inverted, to its left. Corners of a radius (in model units) and tension (no unit) replace
/// sharp vertices and loops; pieces that end in cusps without crossing, or that end parallel, get no corner.
struct CurveOffset3D {
  using Interface = ZOLIRKN3DCurveOffset;
  static constexpr ZOLLateType kLateType{"RKN3DCurveOffset"};

  Feature curve{}, direction{};
  Length offset{};
  Length cornerRadius{};  ///< Of the corners that replace sharp vertices and loops.
  Real cornerTension{};
  bool inverted = false;

  auto Fields() { return std::tie(curve, direction, offset, cornerRadius, cornerTension); }
};

}  // namespace model

/// The bodies that an offset went through, and the pieces that it could not join.
class ZOLRynBuildDiagnosisData3DCurveOffset : public ZOLRynBuildDiagnosisData {
 public:
  /// The build is to show its intermediate bodies.
  bool IsDebugRepMode() const { return isDebugRepMode_; }
  void SetDebugRepMode(bool on) { isDebugRepMode_ = on; }
  /// The build is to store the swept surface in place of its border.
  bool IsDebugSweepMode() const { return isDebugSweepMode_; }
  void SetDebugSweepMode(bool on) { isDebugSweepMode_ = on; }

  void SetBodyDebug(ZOLListPtrZOLBody bodies, ZOLListValZOLUnicodeString names) {
    debugBodies_ = std::move(bodies);
    debugNames_ = std::move(names);
  }
  const ZOLListPtrZOLBody& GetDebugBodies() const { return debugBodies_; }
  const ZOLListValZOLUnicodeString& GetDebugNames() const { return debugNames_; }

  void SetBodyError(ZOLListPtrZOLBody bodies) { errorBodies_ = std::move(bodies); }
  const ZOLListPtrZOLBody& GetErrorBodies() const { return errorBodies_; }

 private:
  bool isDebugRepMode_ = false, isDebugSweepMode_ = false;
  ZOLListPtrZOLBody debugBodies_, errorBodies_;
  ZOLListValZOLUnicodeString debugNames_;
};

class ZOLIRKN3DCurveOffset : public ZOLInputs<model::CurveOffset3D> {
 public:
  ZOLISpecObject_var GetCurve() const { return in_.curve; }
  ZOLInputAs<ZOLIRKNDirection> GetDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction); }
  ZOLIWobParm_var GetOffset() const { return in_.offset; }
  ZOLIWobParm_var GetCornerRadius() const { return in_.cornerRadius; }
  ZOLIWobParm_var GetCornerTension() const { return in_.cornerTension; }
  bool GetInvertOrientation() const { return in_.inverted; }

  ZOLRynBuildDiagnosisData_var CreateDiagnosisData() const override {
    return ZOLNew<ZOLRynBuildDiagnosisData3DCurveOffset>();
  }
};

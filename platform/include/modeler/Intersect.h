// Where two bodies meet.
#pragma once

#include <optional>

#include "modeler/Operator.h"

/// The points and curves that two bodies share, on new cells; no result when they do not meet. A volume meets a surface
/// or another volume with its skin, and holds the points and curves inside it. Surfaces that overlap give the outline
/// of the overlap.
class ZOLIQBLHybIntersect : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLHybIntersect(Setting setting, ZOLBody_var first, ZOLBody_var second)
      : ZOLIQBLOperatorBase(std::move(setting)), first_(std::move(first)), second_(std::move(second)) {}

  /// Answers the part of a surface that lies inside a volume, instead of its outline.
  void SetVolumeSurfaceMode(bool keepInside) { Set(keepInside_, keepInside); }

 protected:
  ZOLBody_var Compute() override;

 private:
  ZOLBody_var first_, second_;
  bool keepInside_ = false;
};

ZOLVar<ZOLIQBLHybIntersect> ZOLQBLCreateTopIntersect(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                     const ZOLBody_var& first, const ZOLBody_var& second);

/// The intersection as its feature asks for it. This modeler gives the feature's further options no meaning.
class ZOLIRKNIntersectOperator final : public ZOLIQBLHybIntersect {
 public:
  using ZOLIQBLHybIntersect::ZOLIQBLHybIntersect;

  void SetFirstIntOption(int option) { Note(option); }
  void SetSecondIntOption(int option) { Note(option); }
  void SetSecondFlag(bool flag) { Note(flag); }
  void SetThirdFlag(bool flag) { Note(flag); }
  void SetPrivateFlag(bool flag) { Note(flag); }
  void SetNewConfiguration(bool isNew) { Note(isNew); }
  void SetDiagnosisMode(bool on) { Note(on); }

 private:
  /// A failure makes Run answer a negative code, for ZOLError::ZOLGetLastError.
  ZOLBody_var Compute() override;
};

ZOLVar<ZOLIRKNIntersectOperator> ZOLRKNCreateIntersectOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLBody_var& first, const ZOLBody_var& second);

namespace ZOLRynUtilitiesOperators {

/// Runs ZOLQBLCreateTopIntersect; none when the bodies do not meet.
ZOLBody_var Intersect(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& first,
                      const ZOLBody_var& second);

/// Of the points where the curve meets the plane, the one nearest to the plane's origin.
std::optional<ZOLMathPoint> CreateIntersectionCrvPlane(const ZOLBody_var& curve, const ZOLMathPlane& plane);

}  // namespace ZOLRynUtilitiesOperators

// The law that is drawn as a graph: a straight reference is its axis, and a definition curve gives its values.
#pragma once

#include <optional>

#include "modeler/Law.h"
#include "modeler/Operator.h"

/// A stretch of the definition that lies on one edge and on one side of the reference.
struct ZOLDistanceLawPiece {
  ZOLMathInterval domain;  ///< Its share of the law's, which is [0, 1].
  ZOLCurve_var curve;
  double from = 0, to = 0;  ///< On the curve; they descend where it runs against the reference.
  ZOLOrientation sign = kPositive;
};

/// Cuts the span that reference and definition have in common into pieces. There is no result body. Refuses a
/// reference that is not straight, and a definition that doubles back along it.
class ZOLRKNLawDistProjOpe final : public ZOLIQBLOperatorBase {
 public:
  /// The law's parameter is a share of the reference's length, or with `parameterOnDefinition` of the definition's.
  ZOLRKNLawDistProjOpe(Setting setting, ZOLBody_var reference, ZOLBody_var definition, bool parameterOnDefinition)
      : ZOLIQBLOperatorBase(std::move(setting)),
        reference_(std::move(reference)),
        definition_(std::move(definition)),
        parameterOnDefinition_(parameterOnDefinition) {}

  /// Without it every sign is positive.
  void SetSignedLaw(bool isSigned) { Set(isSigned_, isSigned); }
  void SetNormalSupportPlane(const ZOLMathVector& normal) { Set(normal_, normal); }
  /// +1 or -1; the sign of the side that counts as positive.
  void SetOrientation(int orientation) {
    Check(static_cast<ZOLOrientation>(orientation));
    Set(orientation_, orientation);
  }

  // After Run.

  /// The common span of the reference and of the definition, as new bodies.
  const ZOLListPtrZOLBody& GetRelimitedBodies() const { return relimited_; }
  /// From the start of the common span.
  const ZOLMathLine& GetRelimitedRefDatas() const { return axis_; }
  const std::vector<ZOLDistanceLawPiece>& GetEdgeCurvesWithSign() const { return pieces_; }
  /// Orientation * normal x axis; none without a normal across the axis.
  std::optional<ZOLMathDirection> GetPositiveDirection() const;

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var reference_, definition_;
  bool parameterOnDefinition_;
  bool isSigned_ = false;
  ZOLMathVector normal_;
  int orientation_ = kPositive;

  ZOLListPtrZOLBody relimited_;
  ZOLMathLine axis_;
  std::vector<ZOLDistanceLawPiece> pieces_;
};

ZOLVar<ZOLRKNLawDistProjOpe> ZOLRKNCreateLawDistProjOpe(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                        const ZOLBody_var& reference, const ZOLBody_var& definition,
                                                        bool parameterOnDefinition);

/// The function of a piece, for a composite law: the distance of its points from the axis or, given a positive
/// direction, their height along that. The parameter advances evenly along the axis.
ZOLMathFunctionX ZOLQBLCreateLawEquationDistCrv(const ZOLDistanceLawPiece& piece, const ZOLMathLine& axis,
                                                const std::optional<ZOLMathDirection>& positive);
/// The same with a parameter that advances evenly along the curve.
ZOLMathFunctionX ZOLQBLCreateLawEquationDistLnCrvParamOnCrv(const ZOLDistanceLawPiece& piece, const ZOLMathLine& axis,
                                                            const std::optional<ZOLMathDirection>& positive);

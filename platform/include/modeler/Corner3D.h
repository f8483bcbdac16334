// Corners between curves that need not lie in one plane.
//
// Seen along a direction, such a corner is an arc that touches both elements, and its solutions and signatures are
// those of Corner.h. In space it climbs from one contact to the other and is tangent to both elements. Where it has no
// need to climb it is an exact arc.
#pragma once

#include "modeler/CornerServices.h"

class ZOLIQBLTopCornerCx2 : public ZOLIQBLTopCorner {
 public:
  using ZOLIQBLTopCorner::ZOLIQBLTopCorner;

  /// Without one, the elements are seen across their tangents where they are nearest to each other.
  void SetDirection(const ZOLMathDirection& direction) { Set(direction_, direction); }
  /// The direction along which the elements are seen; none when they leave it open.
  std::optional<ZOLMathDirection> GetReferenceVector() const;

 protected:
  std::vector<ZOLTangentCircle> FindCircles() const override;
  ZOLBody_var MakeCurve(const Solution& solution, const ZOLNTXJournalList_var& journal) const override;

 private:
  std::optional<ZOLMathDirection> direction_;
};

ZOLVar<ZOLIQBLTopCornerCx2> ZOLQBLCreateTop3DCorner(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                    const ZOLBody_var& first, const ZOLBody_var& second, double radius);

/// A corner, and the segments that lead to it from elements which stop short of it.
struct ZOLRKN3DCorner {
  ZOLBody_var corner;
  ZOLBody_var firstCompanion{}, secondCompanion{};
};

/// The same corner in two steps: the caller chooses among flat arcs, and has the chosen one lifted.
class ZOLRKN3DCornerOpe {
 public:
  ZOLRKN3DCornerOpe(ZOLGeoFactory_var factory, ZOLTopData data);
  ZOLRKN3DCornerOpe(const ZOLRKN3DCornerOpe&) = delete;
  ZOLRKN3DCornerOpe& operator=(const ZOLRKN3DCornerOpe&) = delete;
  ~ZOLRKN3DCornerOpe();

  void SetInputBodies(const ZOLBody_var& first, const ZOLBody_var& second) { elements_ = {first, second}; }
  void SetDirection(const ZOLMathDirection& direction) { direction_ = direction; }
  void SetRadius(double radius) { radius_ = radius; }
  /// The higher, the longer a corner keeps the slope of that element. One that climbs refuses values outside (0, 3].
  void SetCornerTensions(double first, double second) { tensions_ = {first, second}; }
  /// The elements are wires that follow each other, or the two halves of one. If they stop short of crossing they are
  /// prolonged in tangency and seen from the other side, so that the outside of a bend has the signature of its inside.
  void SetWithAdditionalInfo(bool on) { mayProlong_ = on; }

  /// The operator of the flat arcs, not yet run. They lie in `plane`, else in the one across the direction.
  ZOLIQBLTopCorner_var CreateProjected2DCornerOpe(const ZOLBody_var& plane = {});
  /// Lifts a solution body of that operator; there is no corner for any other body.
  ZOLRKN3DCorner Create3DCorner(const ZOLBody_var& projected) const;

 private:
  class Projected;
  struct Prolongation {
    ZOLBody_var element;  ///< With the segment as a further domain.
    ZOLCell_var segment;
    ZOLMathPoint root;
  };

  void Prolong();

  ZOLGeoFactory_var factory_;
  ZOLTopData data_;
  std::array<ZOLBody_var, 2> elements_;
  ZOLMathDirection direction_;
  double radius_ = 0;
  std::array<double, 2> tensions_{1, 1};
  bool mayProlong_ = false;

  std::vector<Prolongation> prolongations_;  ///< Of both elements, or of none.
  ZOLIQBLTopCorner_var projected_;
};

namespace ZOLRKNCornerOpe {

/// A new wire of the corner, its companions, and the elements as TrimCornerOnSupport leaves them.
ZOLBody_var RunTrimWireOperation(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLRKN3DCorner& corner,
                                 const ZOLBody_var& first, const ZOLBody_var& second, ZOLRKNCornerTrimMode mode);

}  // namespace ZOLRKNCornerOpe

namespace ZOLRynUtilitiesCorner {

/// The plane of the tangents of two curves where they meet, or that of a point and the nearest tangent of a curve.
std::optional<ZOLMathPlane> AreInputsLocallyCoplanar(const ZOLBody_var& first, const ZOLBody_var& second);
/// The plane of the two tangents at a sharp vertex of a body's first wire, which turns left there.
std::optional<ZOLMathPlane> IsInputLocallyPlanar(const ZOLBody_var& wire, const ZOLVertex_var& vertex);

}  // namespace ZOLRynUtilitiesCorner

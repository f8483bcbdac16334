// Extending a surface beyond stretches of its free border.
//
// Each stretch gets a new face, which faces like the surface and is swept by a path from each of its points: a straight
// line in tangency, or in curvature the circle with the surface's own curvature in that direction. Lengths are measured
// along those paths, square to the border. At a corner the faces are mitred.
//
// Not supported: a boundary inside the surface, a corner at which the two extensions do not meet, an extension that
// folds over, turns a whole circle or ends on top of its own surface, and a limit that is no surface or has a sharp
// edge where it is met.
#pragma once

#include "modeler/Boundary.h"
#include "modeler/Journal.h"
#include "modeler/Operator.h"
#include "modeler/WireExtrapolation.h"

/// How the two sides of an extension leave the ends of its boundary.
enum class ZOLExtremityCondition {
  kTangent,  ///< They prolong the borders of the surface, where those meet the boundary at an angle.
  kNormal,   ///< Square to the boundary.
};

/// What the three operators share.
class ZOLSkinExtrapolator : public ZOLIQBLOperatorBase {
 public:
  enum class ShapeOption {
    kStopBeforeFolding = 0,  ///< For a caller who asks for too great a length, and cuts the extension back.
    kWholeLength = 1,
  };

  ZOLSkinExtrapolator(Setting setting, ZOLBody_var surface)
      : ZOLIQBLOperatorBase(std::move(setting)), surface_(std::move(surface)) {}

  void SetExtremityCondition(ZOLExtremityCondition condition) { Set(extremities_, condition); }

 protected:
  /// The new faces, joined to those of the surface if asked; none for a length of 0 without the surface.
  ZOLBody_var Extend(bool withSurface) const;

  ZOLBody_var surface_;
  ZOLListPtrZOLCell edges_;  ///< Of any body: they are matched by position.
  ZOLWireContinuity continuity_ = ZOLWireContinuity::kCurvature;
  double length_ = 0;
  ZOLBody_var limit_;
  ShapeOption shape_ = ShapeOption::kWholeLength;

 private:
  ZOLExtremityCondition extremities_ = ZOLExtremityCondition::kTangent;
};

/// Makes the extension alone, in tangency unless told otherwise.
class ZOLIQBLSkinExtrapolation final : public ZOLSkinExtrapolator {
 public:
  enum class BorderExtension { kOff = 0, kFirstVersion = 1, kSecondVersion = 2 };
  /// An edge of the surface that the extension is to prolong, and the end at which, if that is given.
  struct EdgeToExtend {
    ZOLCell_var edge, vertex{};
  };

  ZOLIQBLSkinExtrapolation(Setting setting, ZOLBody_var surface, const ZOLBody_var& boundary);

  void SetContinuity(ZOLWireContinuity continuity) { Set(continuity_, continuity); }
  void SetLength(double length) { Set(length_, length); }
  void SetUpToBody(const ZOLBody_var& limit) { Set(limit_, limit); }
  void SetShapeOption(ShapeOption option) { Set(shape_, option); }
  /// Any is refused as not supported.
  void SetEdgesToExtend(const std::vector<EdgeToExtend>& edges) { Set(hasEdgesToExtend_, !edges.empty()); }

  // The sides of an extension are edges of their own, and there is one way of making it.
  void SetBorderExtension(BorderExtension extension) { Note(extension); }
  void SetMode(int mode) { Note(mode); }

 private:
  ZOLBody_var Compute() override;

  bool hasEdgesToExtend_ = false;
};

/// Makes the whole extended surface, in curvature. The new faces come first.
class ZOLWholeSkinExtrapolator : public ZOLSkinExtrapolator {
 public:
  using ZOLSkinExtrapolator::ZOLSkinExtrapolator;

  /// Whether the edges that continue the given ones in tangency are extended too.
  void SetPropagation(bool on) { Set(propagates_, on); }
  void SetLength(const ZOLListPtrZOLCell& edges, double length) {
    edges_ = edges;
    Set(length_, length);
  }
  // How far an approximation may stray. This modeler always keeps within the resolution.
  void SetControlValueMode(bool on) { Note(on); }
  void SetControlValue(double value) { Note(value); }

 private:
  ZOLBody_var Compute() override;

  bool propagates_ = false;
};

/// The older one, which only takes a length.
class ZOLIQBLThick final : public ZOLWholeSkinExtrapolator {
 public:
  using ZOLWholeSkinExtrapolator::ZOLWholeSkinExtrapolator;

  /// New faces are always reported as created.
  void SetReportType(ZOLNTXJournal::Type type) { Note(type); }
};

class ZOLIQBLFuzzyExtrapolOpe final : public ZOLWholeSkinExtrapolator {
 public:
  using ZOLWholeSkinExtrapolator::ZOLWholeSkinExtrapolator;

  void SetUpToBody(const ZOLListPtrZOLCell& edges, const ZOLBody_var& limit) {
    edges_ = edges;
    Set(limit_, limit);
  }
  /// Several shells are always accepted.
  void SetMultiDomain(bool on) { Note(on); }
};

ZOLVar<ZOLIQBLSkinExtrapolation> ZOLQBLCreateSkinExtrapolation(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLBody_var& surface, const ZOLBody_var& boundary);
ZOLVar<ZOLIQBLThick> ZOLQBLCreateThick(const ZOLTopData& data, const ZOLBody_var& surface);
ZOLVar<ZOLIQBLFuzzyExtrapolOpe> ZOLQBLCreateFuzzyExtrapolOpe(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                             const ZOLBody_var& surface);

/// A new body on the free edges of the surface that the boundary runs along and on those that continue them, running
/// like the boundary. The boundary itself when it runs along none.
ZOLBody_var ZOLPropagateBoundary(const ZOLBody_var& boundary, const ZOLBody_var& surface,
                                 ZOLBoundaryPropagation propagation);

namespace ZOLRynUtilitiesOperators {

/// The band of a surface within a geodesic distance of a boundary. One that is not on the free border is not supported.
ZOLBody_var SplitByParalleleAtDistance(const ZOLTopData& data, const ZOLBody_var& surface, const ZOLBody_var& boundary,
                                       double distance);

}  // namespace ZOLRynUtilitiesOperators

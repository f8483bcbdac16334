// The course of a sweep: its spine, guides and supports, read station by station.
#pragma once

#include <deque>
#include <functional>

#include "modeler/kernel/adapters/Skinning.h"
#include "modeler/sweep/Spine.h"

namespace kernel::sweep {

/// All that a section depends on.
struct Station {
  double ratio = 0;
  ZOLMathAxis frame;  ///< On the spine, with the normal of the station's plane as its third direction.
  std::vector<CurvePoint> guides{};
  std::optional<CurvePoint> middle{}, referenceCurve{};
  std::optional<ZOLMathDirection> referenceNormal{};
  /// For each guide with a support, by its number from 1: the line in the plane along which the section leaves it.
  std::map<int, ZOLMathDirection> tangencies{};

  const ZOLMathDirection& Normal() const { return frame.GetThirdDirection(); }
  ZOLMathPlane Plane() const { return {frame.GetOrigin(), frame.GetFirstDirection(), frame.GetSecondDirection()}; }
  /// A vector of the plane, turned counter-clockwise about the normal.
  ZOLMathVector Turned(const ZOLMathVector& vector, double angle) const {
    return std::cos(angle) * vector + std::sin(angle) * Cross(Normal(), vector);
  }
  /// No law is 0. Refuses a value that is not finite.
  double ValueOf(const ZOLLaw_var& law) const;
};

/// What tells one kind of sweep from another. It gives the same number of pieces, of the same form, at every station.
using SectionRule = std::function<Sections(const Station&)>;

class Course {
 public:
  /// Raises the operator's input error when there is no curve to follow.
  explicit Course(const ZOLSweepDefinition& definition);

  const Spine& GetSpine() const { return spine_; }
  /// The edges of the spine, cut at the stations of the other curves' vertices.
  std::vector<Stretch> Stretches() const;

  /// Refuses a curve that the station's plane misses.
  Station At(const Stretch& stretch, double length) const;
  Station At(double ratio) const;
  /// Only needs the first guide, and that only for a reference.
  ZOLMathAxis FrameAt(double ratio) const;

  /// The edge by which the faces of a stretch are named: that of the first guide, or of the curve that stands for it.
  TopoDS_Edge LeadingEdge(const Stretch& stretch) const;

 private:
  struct Curve {
    ZOLBody_var body;
    std::optional<Guide> guide;  ///< None for the spine itself.
  };
  struct Tangency {
    int guide;
    SupportSurface support;
    ZOLLaw_var angle;
  };

  Stretch EdgeAt(double ratio) const;
  Station Framed(const Stretch& stretch, double length) const;
  CurvePoint Meet(const Curve& curve, const Stretch& stretch, double length, const ZOLMathPlane& plane) const;

  ZOLBody_var spineBody_;
  Spine spine_;
  std::vector<Curve> curves_;  ///< The guides, then the middle curve, then the reference curve.
  int guideCount_;
  bool hasMiddle_, hasReferenceCurve_;
  std::optional<SupportSurface> reference_;
  std::deque<Tangency> tangencies_;
};

}  // namespace kernel::sweep

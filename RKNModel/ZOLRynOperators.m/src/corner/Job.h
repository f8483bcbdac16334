// What the computations of the corner feature share: its levels, its inputs, and the plane that it works in.
#pragma once

#include "common/SupportPlane.h"
#include "shape/features/Corner.h"

namespace rkn::corner {

/// Levels of ModifRKNCornerBuild.
enum Level {
  kMergeDuplicateCorners = 1,  ///< In the preview.
  kUseCommonPlane = 2,         ///< Of two elements; before, the plane of either.
  kUseOnVertexOperator = 3,
  kFindSmartly = 4,
  kUseModeler3DCorner = 5,  ///< It needs no plane, and can do without a direction.
};

/// A vertex that can be rounded.
struct VertexOnWire {
  ZOLISpecObject_var wireFeature;
  ZOLBody_var body;
  ZOLWire_var wire;
  ZOLVertex_var vertex;
};

/// Raises the input error that names the vertex or its wire.
VertexOnWire CheckVertexOnWire(const ZOLISpecObject_var& vertex);
/// The body of a curve that is in one piece; else raises the input error that names it.
ZOLBody_var ConnectedBodyOf(const ZOLISpecObject_var& wire);

struct Job {
  /// Reads the inputs, and raises for one that is missing.
  Job(BuildRun& run, int level);

  /// Makes a plane that is turned like the last one of this feature, which then remembers it.
  template <class Construction>
  ZOLBody_var MakePlane(const Construction& construction) const {
    const SupportPlane plane = MakeSupportPlane(run, construction, feature->GetReferenceNormal());
    feature->SetReferenceNormal(plane.normal);
    return plane.body;
  }
  /// The plane of a flat wire, else that of its tangents at the vertex, else none.
  ZOLBody_var MakePlaneAt(const VertexOnWire& at) const;
  /// The body of the support, or the plane on which older 3D corners are drawn; none when there is neither.
  ZOLBody_var PrescribedSupport() const;

  bool IsPlanarWithoutSupport() const { return !is3D && !support; }
  bool IsProjected() const { return is3D && level < kUseModeler3DCorner; }

  BuildRun& run;
  int level;
  ZOLVar<ZOLIRKNCorner> feature;
  bool is3D;
  ZOLISpecObject_var first, second, support;
  std::optional<ZOLMathDirection> direction;
  double radius = 0;
  bool hasRadius = false;  ///< The corners on vertices refuse to go on without one; the others meet the null error.
};

// These store the result, and answer it.
ZOLBody_var ComputeCornerBetweenElements(const Job& job);
ZOLBody_var ComputeCornerOnVertex(const Job& job);
ZOLBody_var ComputeCornersOnSharpVertices(const Job& job);

/// Lists every corner between the elements, and answers their number.
int PreviewCornersBetweenElements(const Job& job, ZOLListPtrZOLBody& bodies, std::vector<int>& information);

}  // namespace rkn::corner

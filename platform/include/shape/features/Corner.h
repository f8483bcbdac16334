#pragma once

#include "modeler/CornerOnVertex.h"
#include "shape/Direction.h"

class ZOLIRKNCorner;

/// Designates one of the candidate corners: the values of its record in the preview, in the same order. Mode and option
/// are the rank and the choice of ZOLIQBLTopCorner. With mode 0 only the orientations count.
struct ZOLCornerChoice {
  int firstOrientation = 1, secondOrientation = 1;
  int firstSense = 1, secondSense = 1;
  int mode = 0, option = ZOLIQBLTopCorner::kFree;
};

namespace model {

/// An arc of a radius (in model units) between two elements, at a vertex of a wire, or at every sharp vertex of one;
/// flat on a support, or in space about a direction. Which of the candidate arcs is built is the solution's choice; the
/// build keeps the plane's normal, so the choice holds when the model changes. Refuses a curved support and a surface
/// as an element.
struct Corner {
  using Interface = ZOLIRKNCorner;
  static constexpr ZOLLateType kLateType{"RKNCorner"};

  ZOLRKNCornerType type = ZOLRKNCornerType::kPlanar;
  bool onVertex = false;  ///< The first element is then a reference to a vertex, or a whole wire.
  Feature first{}, second{};
  Feature support{};    ///< Of a planar corner; without one, the plane of the elements.
  Feature direction{};  ///< Of a 3D corner.
  Length radius{};
  ZOLRKNCornerTrimMode trimMode = ZOLRKNCornerTrimMode::kNone;
  ZOLCornerChoice solution{};

  // Kept by the build.
  ZOLMathVector referenceNormal{};
  int sharpVertexCount = 0;  ///< Of those that could not be rounded.

  auto Fields() { return std::tie(first, second, support, direction, radius); }
};

}  // namespace model

class ZOLIRKNCorner : public ZOLInputs<model::Corner> {
 public:
  ZOLRKNCornerType GetCornerType() const { return in_.type; }
  bool GetOnVertex() const { return in_.onVertex; }
  ZOLISpecObject_var GetFirstElement() const { return in_.first; }
  ZOLISpecObject_var GetSecondElement() const { return in_.second; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  ZOLInputAs<ZOLIRKNDirection> GetDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction); }
  ZOLIWobParm_var GetRadius() const { return in_.radius; }
  ZOLRKNCornerTrimMode GetTrimMode() const { return in_.trimMode; }

  int GetFirstOrientation() const { return in_.solution.firstOrientation; }
  int GetSecondOrientation() const { return in_.solution.secondOrientation; }
  int GetFirstSense() const { return in_.solution.firstSense; }
  int GetSecondSense() const { return in_.solution.secondSense; }
  int GetSolutionMode() const { return in_.solution.mode; }
  int GetSolutionOption() const { return in_.solution.option; }

  ZOLMathVector GetReferenceNormal() const { return in_.referenceNormal; }
  void SetReferenceNormal(const ZOLMathVector& normal) { in_.referenceNormal = normal; }
  int GetSharpVertexCount() const { return in_.sharpVertexCount; }
  void SetSharpVertexCount(int count) { in_.sharpVertexCount = count; }
};

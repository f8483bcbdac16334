#pragma once

#include <unordered_map>
#include <unordered_set>

#include "modeler/Operator.h"

/// The kinds of surface that a healing can be told to leave alone.
enum class ZOLSurfaceType {
  kPlane = 0x6090004,
  kCylinder = 0x6051005,
  kCone = 0x6052005,
  kSphere = 0x6053005,
  kTorus = 0x6054005,
  kRevolution = 0x60A0004,
  kExtrusion = 0x60D0004,
};

/// A gap, an angle in degrees or a deviation, with the cell that has it.
struct ZOLCellValue {
  ZOLCell_var cell;
  double value = 0;
};
using ZOLCellValues = ZOLList<ZOLCellValue>;

/// Bends the faces of a joined shell until their borders truly meet and, if asked, meet tangentially. Two free faces
/// meet halfway; a free face goes all the way to a frozen one. A face that is bent gets a free-form surface.
///
/// What it cannot mend, as between two frozen faces, is no failure: the gaps and discontinuities that it answers are
/// measured, on the operand before Run and on the result after it. Angles are degrees.
class ZOLIQBLHealing final : public ZOLIQBLOperatorBase {
 public:
  enum class EdgeRole { kFrozen = 0, kSharp = 1 };

  struct Rules {
    double distance = ZOLTolerance::kResolution;
    double tangencyAngle = 0, sharpAngle = 0, continuityAngle = 0;
    bool makesTangent = false;
    std::unordered_set<ZOLSurfaceType> frozenTypes{};
    std::unordered_set<ZOLCell_var> frozenCells{}, sharpEdges{};
  };

  ZOLIQBLHealing(Setting setting, ZOLBody_var body) : ZOLIQBLOperatorBase(std::move(setting)), body_(std::move(body)) {}

  /// Gaps up to this are good enough.
  void SetDistanceObjective(double distance) { Set(rules_.distance, distance); }
  /// Kinks up to this are good enough.
  void SetTangencyAngle(double angle) { Set(rules_.tangencyAngle, angle); }
  /// An edge that is to stay sharp counts as such only with a kink above this.
  void SetSecondAngle(double angle) { Set(rules_.sharpAngle, angle); }
  /// Whether to remove kinks, and the sharpest one to remove.
  void SetContinuityMode(bool makesTangent) { Set(rules_.makesTangent, makesTangent); }
  void SetContinuityAngle(double angle) { Set(rules_.continuityAngle, angle); }
  /// Chooses between the point and the tangency algorithms of a modeler that has both. This one has one, which meets
  /// the distance objective and, where SetContinuityMode asks, the tangency: the mode adds nothing to what it makes.
  void SetMode(int mode) { Note(mode); }

  /// Freezes the faces of that type.
  void SetGeometryTypeOption(ZOLSurfaceType type);
  /// Freezes the face.
  void AddFace(const ZOLFace_var& face) { rules_.frozenCells.insert(face); }
  void AddEdge(const ZOLEdge_var& edge, EdgeRole role);

  /// Those beyond the distance objective.
  ZOLCellValues GetGapEdges() const;
  double GetMaxGap() const;
  /// The faces along those edges; where the journal tells, the faces that they were before it began.
  ZOLListPtrZOLCell GetGapFaces() const;
  /// Those beyond the tangency angle, but for the edges that are to stay sharp.
  ZOLCellValues GetDiscontinuityEdges() const;
  double GetMaxDiscontinuity() const;

  /// The faces of the result that were bent, with the farthest that a point of each has moved.
  const ZOLCellValues& GetModifiedFaces() const { return modifiedFaces_; }
  /// The same for an edge of the result.
  double GetEdgeDeviation(const ZOLCell_var& edge) const;

 private:
  ZOLBody_var Compute() override;
  const ZOLBody_var& Measured() const { return GetResult() ? GetResult() : body_; }
  ZOLCellValues Gaps() const;
  ZOLCellValues Kinks() const;

  ZOLBody_var body_;
  Rules rules_;
  ZOLCellValues modifiedFaces_;
  std::unordered_map<ZOLCell_var, double> edgeDeviations_;
};

ZOLVar<ZOLIQBLHealing> ZOLQBLCreateHealing(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                           const ZOLBody_var& body);

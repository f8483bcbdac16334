// The multi-sections surface. It may also have model::Couplings, and model::ShapeFeature makes it a step of a solid.
#pragma once

#include <array>

#include "modeler/MultiSectionsSweep.h"
#include "shape/Law.h"

class ZOLIRKNLoft;

extern const ZOLSoftwareModification ModifRKNLoft, ModifRKNLoftTopoTg;

enum class ZOLLoftCouplingMode { kRatio = 1, kTangency = 2, kCurvature = 3, kVertices = 4 };
/// Which simple surfaces are to be recognised in the result.
enum class ZOLLoftSwitchMode { kNone = 0, kPlanes = 1, kAll = 2 };
enum class ZOLLoftBoolean { kNone = 1, kAdd = 2, kRemove = 3 };

/// What the dialog shows: the spine, the areas against their law, and vertices that could not be coupled.
class ZOLRynBuildDiagnosisDataLoft : public ZOLRynBuildDiagnosisData {
 public:
  /// The area of the loft's section at a point of its spine, against the area that the law asked for.
  struct AreaSample {
    ZOLMathAxis frame;
    ZOLIQBLMultiSectionsSweep::SectionAreas areas;
    int section = 0;  ///< 0 between the given sections.
  };
  /// A point at which the build failed, for the dialog to show.
  struct ErrorPoint {
    ZOLMathPoint point;
    int code = 0;
  };

  void SetSpineBody(ZOLBody_var spine) { spine_ = std::move(spine); }
  void AddAreaSample(const AreaSample& sample) { samples_.push_back(sample); }
  void SetErrorBody(ZOLBody_var body) { errorBody_ = std::move(body); }
  void AddErrorPoint(const ErrorPoint& point) { errorPoints_.push_back(point); }

  const ZOLBody_var& GetSpineBody() const { return spine_; }
  const std::vector<AreaSample>& GetAreaSamples() const { return samples_; }
  const ZOLBody_var& GetErrorBody() const { return errorBody_; }
  const std::vector<ErrorPoint>& GetErrorPoints() const { return errorPoints_; }

 private:
  ZOLBody_var spine_, errorBody_;
  std::vector<AreaSample> samples_;
  std::vector<ErrorPoint> errorPoints_;
};

namespace model {

/// A section of a multi-sections surface: its curve (the orientation -1 runs it backwards), and the point at which a
/// closed one is opened.
struct LoftSection {
  Feature curve{};
  ZOLOrientation orientation = kPositive;
  Feature closingPoint{};
  auto Fields() { return std::tie(curve, closingPoint); }
};

/// A surface to which the loft is tangent, and the side of it on which the loft leaves.
struct LoftTangency {
  Feature support{};
  ZOLTangencySide side = ZOLTangencySide::kNatural;  ///< Any other value repeats the side of the tangency before.
  auto Fields() { return std::tie(support); }
};

/// A curve that every section meets, with the surface to which the loft is tangent along it, if any.
struct LoftGuide {
  Feature curve{};
  LoftTangency tangency{};
  auto Fields() { return std::tie(curve, tangency); }
};

/// A face that closes the volume at one end.
struct LoftEndFace {
  Feature face{};
  bool isTangent = false;  ///< To the faces around it, in a step of a solid.
  auto Fields() { return std::tie(face); }
};

/// The multi-sections surface through its sections in order, along guides, coupled by ratio, tangency, curvature or
/// vertices, and optionally closed into a volume; lengths in model units, angles in degrees. Refuses sections that are
/// points, in several pieces, coincident, or partly open and partly closed; guides or couplings that cross or miss a
/// section, or two guides that meet; a spine that has a corner or does not reach every section; a single section that
/// is not at an end of its guide, or whose guide has a corner; an area law with guides or end tangencies; tangencies
/// that the guides or sections contradict.
struct Loft {
  using Interface = ZOLIRKNLoft;
  static constexpr ZOLLateType kLateType{"RKNLoft"};

  ZOLList<LoftSection> sections{};
  std::array<LoftTangency, 2> tangencies{};  ///< At the first and the last section.
  ZOLList<LoftGuide> guides{};
  Feature spine{};
  ZOLLoftCouplingMode couplingMode = ZOLLoftCouplingMode::kRatio;
  int computationMode = 1;
  ZOLLoftSwitchMode switchMode = ZOLLoftSwitchMode::kNone;

  bool isClosed = false;  ///< Into a volume.
  std::array<LoftEndFace, 2> endFaces{};
  ZOLLoftBoolean operation = ZOLLoftBoolean::kAdd;

  bool deviationActive = false;
  Length deviation{};
  bool smoothingActive = false;
  Angle smoothingAngle{};

  Feature law{};  ///< The radius of a circle with the area that the sections are to have.
  Length lawTolerance{};

  auto Fields() {
    return std::tie(sections, tangencies, guides, spine, endFaces, deviation, smoothingAngle, law, lawTolerance);
  }
};

}  // namespace model

class ZOLIRKNLoft : public ZOLInputs<model::Loft> {
 public:
  const ZOLList<model::LoftSection>& GetSections() const { return in_.sections; }
  const std::array<model::LoftTangency, 2>& GetEndTangencies() const { return in_.tangencies; }
  const ZOLList<model::LoftGuide>& GetGuides() const { return in_.guides; }
  ZOLISpecObject_var GetSpine() const { return in_.spine; }
  ZOLLoftCouplingMode GetCouplingMode() const { return in_.couplingMode; }
  int GetComputationMode() const { return in_.computationMode; }
  ZOLLoftSwitchMode GetSwitchMode() const { return in_.switchMode; }

  bool GetClosingMode() const { return in_.isClosed; }
  const std::array<model::LoftEndFace, 2>& GetEndFaces() const { return in_.endFaces; }
  ZOLLoftBoolean GetBooleanOperation() const { return in_.operation; }

  bool GetDeviationActivity() const { return in_.deviationActive; }
  ZOLIWobParm_var GetDeviation() const { return in_.deviation; }
  bool GetSmoothingActivity() const { return in_.smoothingActive; }
  ZOLIWobParm_var GetSmoothingAngle() const { return in_.smoothingAngle; }

  ZOLISpecObject_var GetLaw() const { return in_.law; }
  ZOLIWobParm_var GetLawTolerance() const { return in_.lawTolerance; }

  ZOLRynBuildDiagnosisData_var CreateDiagnosisData() const override { return ZOLNew<ZOLRynBuildDiagnosisDataLoft>(); }
};

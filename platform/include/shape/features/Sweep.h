// The generic sweep. A second struct gives its kind: `document.Add(model::Sweep{}, model::SweepCircle{...})`.
#pragma once

#include <array>

#include "shape/Law.h"
#include "shape/SweepDiagnosis.h"

class ZOLIRKNSweep;
class ZOLIRKNCuttingPoint;

/// Whether twisted areas are cut out, and how the host would fill them.
enum class ZOLTwistedAreaMode { kNotManaged = 0, kStandard = 1, kCanonical = 2, kSimilar = 3 };

/// Whether a surface to which a sweep is tangent is cut there and becomes a part of the result.
enum class ZOLSweepTrimOption { kNoTrim = 0, kTrim = 1 };

/// A law along a sweep, as its interface answers it: from two values, or a knowledge law.
struct ZOLSweepLaw {
  ZOLIWobParm_var start, end;
  ZOLRKNBasicLawType type = ZOLRKNBasicLawType::kConstant;
  ZOLIWobLaw_var knowledgeLaw;
  bool inverted = false;
};

/// Which of the solutions of a sweep that is tangent to surfaces is meant. A choice of 0 is any.
struct ZOLSweepSolution {
  int firstChoice = 0, secondChoice = 0;
  int number = 1;
  std::array<int, 2> filters{};  ///< For two surfaces only.
};

namespace model {

/// A value along a sweep: constant, linear or S-shaped from its start to its end, or a law of another feature;
/// inverted, it runs from the end.
template <class Value>
struct SweepLaw {
  Value start{}, end{};
  ZOLRKNBasicLawType type = ZOLRKNBasicLawType::kConstant;
  Feature law{};
  bool inverted = false;

  auto Fields() { return std::tie(start, end, law); }
  operator ZOLSweepLaw() const { return {start, end, type, ZOLIWobLaw_var(law), inverted}; }
};

/// Cuts the spine, or without one the first guide.
struct Relimiter {
  Feature limit{};
  bool inverted = false;
  auto Fields() { return std::tie(limit); }
};

/// What all kinds of sweep have; angles in degrees, lengths in model units. Every sweep refuses a guide that does not
/// reach every plane of the spine, an infinite spine, corners other than mitres between straight edges (small kinks
/// pass with smoothing or a deviation), a mitre longer than its edge, a section that jumps, and closing a border that
/// is not flat. Twisted areas are left out, not filled.
struct Sweep {
  using Interface = ZOLIRKNSweep;
  static constexpr ZOLLateType kLateType{"RKNSweep"};

  Feature spine{};
  std::array<Relimiter, 2> relimiters{};
  bool smoothing = false;
  Angle smoothingAngle{};
  bool deviationMode = false;
  Length deviation{};
  bool detectsCanonicalShapes = false;

  Features pointPairs{};     ///< Two by two, they bound areas to leave out.
  Features cuttingPoints{};  ///< The same, but only while twisted areas are managed, and merged with those.
  double setback = 0;        ///< The share of the sweep by which a twisted area is widened at each end.
  ZOLTwistedAreaMode twistedAreaMode = ZOLTwistedAreaMode::kNotManaged;
  bool cornersAreTwists = false;

  auto Fields() { return std::tie(spine, relimiters, smoothingAngle, deviation, pointPairs, cuttingPoints); }
};

/// Gives a cutting point a mode of its own for the area that it starts.
struct CuttingPoint {
  using Interface = ZOLIRKNCuttingPoint;
  ZOLTwistedAreaMode kind = ZOLTwistedAreaMode::kNotManaged;
  auto Fields() { return std::tie(); }
};

}  // namespace model

class ZOLIRKNSweep : public ZOLInputs<model::Sweep> {
 public:
  ZOLISpecObject_var GetSpine() const { return in_.spine; }
  const std::array<model::Relimiter, 2>& GetRelimiters() const { return in_.relimiters; }
  bool GetSmoothing() const { return in_.smoothing; }
  ZOLIWobParm_var GetSmoothingAngle() const { return in_.smoothingAngle; }
  bool GetDeviationMode() const { return in_.deviationMode; }
  ZOLIWobParm_var GetDeviation() const { return in_.deviation; }
  bool GetSwitchMode() const { return in_.detectsCanonicalShapes; }

  const ZOLListValZOLISpecObject_var& GetPointPairs() const { return in_.pointPairs; }
  const ZOLListValZOLISpecObject_var& GetCuttingPoints() const { return in_.cuttingPoints; }
  double GetSetback() const { return in_.setback; }
  ZOLTwistedAreaMode GetTwistedAreaMode() const { return in_.twistedAreaMode; }
  bool GetTwistedAreaFlag() const { return in_.cornersAreTwists; }

  ZOLRynBuildDiagnosisData_var CreateDiagnosisData() const override { return ZOLNew<ZOLRynBuildDiagnosisDataSweep>(); }
};

class ZOLIRKNCuttingPoint : public ZOLInputs<model::CuttingPoint> {
 public:
  ZOLTwistedAreaMode GetCuttingKind() const { return in_.kind; }
};

/// What the type object of a sweep does for it.
class ZOLIRKNSweepType : public virtual ZOLBaseUnknown {
 public:
  /// Makes the sweep and stores it on the sweep feature.
  virtual void Compute(ZOLBody_var& result) = 0;
};

// The steps of the multi-sections surface's build, and what they hand each other.
#pragma once

#include "common/BuildRun.h"
#include "shape/Context.h"
#include "shape/Services.h"
#include "shape/features/Loft.h"

namespace rkn::loft {

/// Of ModifRKNLoft.
enum Level {
  kRefuseTwist = 1,
  kRefuseInfiniteSection = 2,
  kSwapInNegativeBody = 3,
  kReportFaceOwner = 4,
  kOrientPlanes = 5,
  kSecondSwitch = 6,
  kStartBodyAfterEmptyInput = 7,
  kStartBodyWithoutInput = 8,
  kStartBodyOnSameCells = 9,
  kHostChoosesBoolean = 10,
  kOperatorLaysDown = 11,
};

using ZOLRynUtilitiesBody::SpecBody;

/// What the surface is tangent to along a section or a guide.
struct Support {
  ZOLISpecObject_var feature{};
  ZOLGeometry_var geometry{};  ///< None for no tangency.
  ZOLTangencySide side = ZOLTangencySide::kNatural;
  bool isPlane = false;  ///< The feature is an infinite plane, on which nothing is laid down.
};

struct Guide {
  SpecBody curve;
  Support support;
};

/// The first or the last section.
struct End {
  int section = 1;
  Support support{};
  ZOLISpecObject_var face{};
};

/// One build's inputs as geometry.
struct Job {
  BuildRun& run;
  const ZOLIRKNLoft& loft;
  ZOLIShapeFeatureBody_var shape;  ///< Only for a step of a solid.
  int level;

  ZOLList<SpecBody> sections{};
  std::array<End, 2> ends{};
  ZOLList<Guide> guides{};
  std::optional<double> deviation{}, smoothingAngle{};  ///< When they are active. The angle is in degrees.
  ZOLReportInputs reported{};

  bool MakesVolume() const { return shape || loft.GetClosingMode(); }
  bool HasEndFace() const { return ends[0].face || ends[1].face; }
};

void ReadInputs(Job& job);
/// Starts closed sections at their closing points and, at older levels, lays curves down on their supports.
void PrepareCurves(Job& job);

ZOLVar<ZOLIQBLMultiSectionsSweep> RunOperator(const Job& job);

/// The operator's result, once it has passed the checks and been closed on the end faces.
ZOLBody_var VerifiedResult(const Job& job, const ZOLIQBLMultiSectionsSweep& sweep);

/// The feature's data, made if it has none yet. None unless the host is in diagnosis mode.
ZOLVar<ZOLRynBuildDiagnosisDataLoft> DiagnosisOf(const Job& job);

}  // namespace rkn::loft

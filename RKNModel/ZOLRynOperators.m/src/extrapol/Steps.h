// The inputs and the steps of the extrapolation build.
#pragma once

#include "common/BuildRun.h"
#include "extrapol/ExtrapolateWire.h"
#include "shape/features/Extrapol.h"

namespace rkn::extrapol {

using ZOLRynUtilitiesBody::SpecBody;

/// Levels of ModifRKNExtrapolBuild2.
enum Version { kSeparateJournals = 1501, kFuzzyOperator = 1502, kLatestVersion = kFuzzyOperator };
/// Levels of ModifRKNExtrapolBuild10.
enum Refinement { kNumberEndEdges = 1, kCompareDistances = 2 };

/// What the levels of the feature's flags switch on.
struct Levels {
  int version = 0;
  int refinement = 0;
  bool renumbersBoundary = false;       ///< The numbers 1 and 2 in the journal are left to the extension.
  bool addsEdges = false;               ///< The older curvature operator adds an edge to the curve.
  bool propagatesInTangency = false;    ///< Also for a surface that is extended in tangency.
  bool hasTwoLimits = false;            ///< A curve may be extended at both ends.
  bool extendsStraightLimit = false;    ///< A straight limit counts as its whole line.
  bool reportsExtendedBorders = false;  ///< Extended borders are named after those that they prolong.
  bool checksSide = false;              ///< The piece that is cut off is checked not to be the element.
};

struct Limit {
  SpecBody boundary{};
  WireLimit type = WireLimit::kLength;
  double length = 0;
  ZOLISpecObject_var upTo{};
  ZOLExtrapolContinuity continuity = ZOLExtrapolContinuity::kTangent;

  bool IsUpTo() const { return type == WireLimit::kUpTo; }
  bool IsActive() const { return IsUpTo() || length != 0; }
  bool IsTangent() const { return continuity == ZOLExtrapolContinuity::kTangent; }
  ZOLWireContinuity Order() const { return IsTangent() ? ZOLWireContinuity::kTangent : ZOLWireContinuity::kCurvature; }
};

struct Inputs {
  ZOLVar<ZOLIRKNExtrapol> feature;
  SpecBody element{}, support{};
  Limit first{}, second{};
  std::vector<SpecBody> furtherBoundaries{};
  /// Where an extension at a constant distance is cut. Its first length is then a multiple of this.
  std::optional<double> constantDistance{};
  std::optional<double> controlValue{};
  double layDownTolerance = 0;
  bool assemble = false;

  bool IsSurface() const { return element.body->GetDimension() == kSurfaceDimension; }
};

/// Whether a surface that is extended in curvature, and its boundaries, may be in several pieces.
extern const bool ExtrapolAllowMultiDomainBodies;

/// All but the second limit, checked.
Inputs ReadInputs(const BuildRun& run);
Limit ReadSecondLimit(const Inputs& in);

/// Both answer a temporary of the run, or none.
ZOLBody_var ExtrapolateCurve(BuildRun& run, const Inputs& in, const Levels& levels);
ZOLBody_var ExtrapolateSurface(BuildRun& run, const Inputs& in, const Levels& levels);

/// A surface, the same with its extension, and the boundary between the two.
struct ExtendedSurface {
  ZOLBody_var element, whole, boundary;
};

/// The extension alone, as a temporary of the run.
ZOLBody_var SplitOffExtension(BuildRun& run, const ExtendedSurface& surface, ZOLExtrapolPropagation propagation,
                              const Levels& levels);

}  // namespace rkn::extrapol

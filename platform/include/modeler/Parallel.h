// The parallel of a curve on its support.
//
//   const auto distance = ZOLQBLCreateTopEuclidianDistanceTool(factory, data, kPositive, law);
//   const auto parallel = ZOLQBLCreateTopParallel(ZOLQBLCreateExtrapParTangencyTool(distance, support), curve);
#pragma once

#include "modeler/Law.h"
#include "modeler/Operator.h"

/// Says how far the parallel is from the curve, and how that is measured.
class ZOLIQBLTopDistanceTool final : public ZOLBaseUnknown {
 public:
  enum class Measure { kEuclidean, kGeodesic };
  enum class SmoothingMode { kFittingOnly = 0, kGeometric = 1 };

  ZOLIQBLTopDistanceTool(ZOLGeoFactory_var factory, ZOLTopData data, Measure measure, ZOLOrientation side,
                         ZOLLaw_var law)
      : factory_(std::move(factory)), data_(std::move(data)), measure_(measure), side_(side), law_(std::move(law)) {}

  /// The parallel is smoothed in tangency, by no more than the deviation.
  void SetGeometricSmoothing() { SetSmoothingMode(SmoothingMode::kGeometric); }
  void SetSmoothingMode(SmoothingMode mode) { smooths_ = mode == SmoothingMode::kGeometric; }
  void SetMaxDeviation(double deviation) { maxDeviation_ = deviation; }
  /// Smoothing may leave the support.
  void Set3DSmoothing(bool inSpace) { smoothsInSpace_ = inSpace; }

  // How the tool's law was approximated. Here that is always exact, so these only show among the operator's options.
  void SetInitialLaw(const ZOLLaw_var& law) { notes_[__func__] = law ? 1 : 0; }
  void SetApproximationStatus(bool isExact) { notes_[__func__] = isExact; }
  void SetApproximationValue(double error) { notes_[__func__] = error; }

 private:
  friend class ZOLIQBLTopParallel;

  ZOLGeoFactory_var factory_;
  ZOLTopData data_;
  Measure measure_;
  ZOLOrientation side_;
  ZOLLaw_var law_;
  bool smooths_ = false, smoothsInSpace_ = false;
  double maxDeviation_ = 0;
  std::map<std::string, double> notes_;
};
using ZOLIQBLTopDistanceTool_var = ZOLVar<ZOLIQBLTopDistanceTool>;

/// The positive side is towards normal x tangent. The law's domain is spread over the length of each wire.
ZOLIQBLTopDistanceTool_var ZOLQBLCreateTopEuclidianDistanceTool(const ZOLGeoFactory_var& factory,
                                                                const ZOLTopData& data, ZOLOrientation side,
                                                                const ZOLLaw_var& law);
ZOLIQBLTopDistanceTool_var ZOLQBLCreateTopGeodesicDistanceTool(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               ZOLOrientation side, const ZOLLaw_var& law);

/// Says on which support the parallel lies, and how it gets round the outside of a corner.
struct ZOLINTXExtrapolParallelTool : ZOLBaseUnknown {
  ZOLIQBLTopDistanceTool_var distance;
  ZOLBody_var support;
  bool roundsCorners = false;
};
using ZOLINTXExtrapolParallelTool_var = ZOLVar<ZOLINTXExtrapolParallelTool>;

/// Both sides of a corner go straight on until they meet.
ZOLINTXExtrapolParallelTool_var ZOLQBLCreateExtrapParCornerTool(const ZOLIQBLTopDistanceTool_var& distance,
                                                                const ZOLBody_var& support);
/// An arc about the corner joins them, where the support is flat.
ZOLINTXExtrapolParallelTool_var ZOLQBLCreateExtrapParTangencyTool(const ZOLIQBLTopDistanceTool_var& distance,
                                                                  const ZOLBody_var& support);

/// The parallel runs like the curve, on new cells. What falls beyond the border of the support is cut off; when nothing
/// is left there is no result. Refuses a parallel that turns back, crosses itself or loses a whole edge, an outer
/// corner on a curved support unless both its sides are straight, and a step sideways from one face onto another of a
/// different surface.
class ZOLIQBLTopParallel final : public ZOLIQBLOperatorBase {
 public:
  enum class ParallelOption { kAllSolutions = 0, kNearestSolution = 1 };

  ZOLIQBLTopParallel(Setting setting, ZOLINTXExtrapolParallelTool_var tool, ZOLBody_var curve)
      : ZOLIQBLOperatorBase(std::move(setting)), tool_(std::move(tool)), curve_(std::move(curve)) {
    for (const auto& [setter, value] : tool_->distance->notes_) Note(value, setter.c_str());
  }

  /// This modeler finds one solution.
  void SetParallelOption(ParallelOption option) { Note(option); }
  /// How far the curve may be from the support.
  void SetFreezeTolerance(double tolerance) { Set(tolerance_, tolerance); }

  static ZOLVar<ZOLIQBLTopParallel> Create(std::string_view name, const ZOLINTXExtrapolParallelTool_var& tool,
                                           const ZOLBody_var& curve);

 private:
  ZOLBody_var Compute() override;

  ZOLINTXExtrapolParallelTool_var tool_;
  ZOLBody_var curve_;
  double tolerance_ = ZOLTolerance::kResolution;
};

inline ZOLVar<ZOLIQBLTopParallel> ZOLQBLCreateTopParallel(const ZOLINTXExtrapolParallelTool_var& tool,
                                                          const ZOLBody_var& curve) {
  return ZOLIQBLTopParallel::Create("TopParallel", tool, curve);
}
/// In this modeler the same computation, under a name of its own.
inline ZOLVar<ZOLIQBLTopParallel> ZOLQBLCreateTopParallelMostContinuous(const ZOLINTXExtrapolParallelTool_var& tool,
                                                                        const ZOLBody_var& curve) {
  return ZOLIQBLTopParallel::Create("TopParallelMostContinuous", tool, curve);
}

/// The distance of a point from a curve, as a parallel would measure it: along the support if there is one, else
/// straight. There is no result body.
class ZOLIQBLTopProjection final : public ZOLIQBLOperatorBase {
 public:
  enum class Option { kNearest = 1 };

  ZOLIQBLTopProjection(Setting setting, ZOLBody_var point, ZOLBody_var curve, ZOLBody_var support)
      : ZOLIQBLOperatorBase(std::move(setting)),
        point_(std::move(point)),
        curve_(std::move(curve)),
        support_(std::move(support)) {}

  /// The distance is always that to the nearest point of the curve.
  void SetOption(Option option) { Note(option); }
  double GetDistance() const { return distance_; }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var point_, curve_, support_;
  double distance_ = 0;
};

ZOLVar<ZOLIQBLTopProjection> ZOLQBLCreateTopProjection(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                       const ZOLBody_var& point, const ZOLBody_var& curve,
                                                       const ZOLBody_var& support);

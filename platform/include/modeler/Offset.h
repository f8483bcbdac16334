// Surfaces at a distance from others.
//
// The offset is exact, lies on the side of the normal for a positive distance, and faces like its operand. At a sharp
// edge the neighbours are extended or trimmed until they meet. A volume counts as its skin.
//
// Faces that would reach or pass a centre of curvature raise a ZOLTopOpInError with one diagnosis each: they are never
// smoothed, and where that was asked for, the error is the modeler's "not supported". An offset that would lose a
// face, or run into itself, is not supported.
#pragma once

#include "modeler/Journal.h"
#include "modeler/Operator.h"
#include "modeler/Topology.h"

class ZOLIQBLThickPlus final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLThickPlus(Setting setting, ZOLBody_var body)
      : ZOLIQBLOperatorBase(std::move(setting)), body_(std::move(body)) {}

  void SetOffsetValue(double distance) { Set(distance_, distance); }
  /// How the journal leads from a cell to its offset: by a creation, or as by default by a modification.
  void SetOperatorCode(ZOLNTXJournal::Type type) { Set(reportType_, type); }

  /// Leave to smooth what cannot be offset, everywhere or only there. This modeler cannot smooth, so it refuses such
  /// faces as not supported.
  void SetModeFlags(bool smooths, bool smoothsLocally) {
    smooths_ = smooths || smoothsLocally;
    Note(int{smooths} + int{smoothsLocally});
  }
  // How smoothing is done, and how far it may stray: the exact offset, all that is made here, is within any deviation.
  void SetModeOption(bool on) { Note(on); }
  void SetDeviation(double deviation) { Note(deviation); }
  // This modeler has one algorithm.
  void SetOperatorOption(bool on) { Note(on); }
  void SetCompatibilityLevel(int level) { Note(level); }

  /// The faces of the operand for which Run has raised.
  const ZOLListPtrZOLCell& GetNonOffsetableFaces() const { return nonOffsetable_; }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var body_;
  double distance_ = 0;
  ZOLNTXJournal::Type reportType_ = ZOLNTXJournal::Type::kModification;
  bool smooths_ = false;
  ZOLListPtrZOLCell nonOffsetable_;
};

ZOLVar<ZOLIQBLThickPlus> ZOLQBLCreateThickPlus(const ZOLTopData& data, const ZOLBody_var& body);

/// Where an approximate offset strays from the true one, and how far.
struct ZOLOffsetDeviations {
  double maximum = 0;
  std::vector<ZOLMathPoint> points{};
  std::vector<double> values{};
};

/// An offset that may stray by a deviation. This modeler makes the exact one.
class ZOLIQBLFuzzySurfaceOffsetOper final : public ZOLIQBLOperatorBase {
 public:
  enum class Status { kDone = 0, kFailed = 10 };
  enum class MemoryGuess { kEnough = 0, kTooMuch = 2 };

  ZOLIQBLFuzzySurfaceOffsetOper(Setting setting, ZOLBody_var body)
      : ZOLIQBLOperatorBase(std::move(setting)), body_(std::move(body)) {}

  /// The exact offset needs no grid, whose size would grow as the deviation shrinks.
  static MemoryGuess GetMemoryAllocationGuessDiag(const ZOLBody_var& /*body*/, double /*deviation*/,
                                                  double /*distance*/) {
    return MemoryGuess::kEnough;
  }

  void SetOffsetValue(double distance) { Set(distance_, distance); }
  void SetDeviation(double deviation) { Note(deviation); }
  void SetFactor(double factor) { Note(factor); }
  void SetCompatibilityLevel(int level) { Note(level); }

  Status GetStatus() const { return outcome_; }
  /// None without a result.
  std::optional<ZOLOffsetDeviations> GetDeviationData() const {
    return GetResult() ? std::optional(ZOLOffsetDeviations{}) : std::nullopt;
  }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var body_;
  double distance_ = 0;
  Status outcome_ = Status::kDone;
};

ZOLVar<ZOLIQBLFuzzySurfaceOffsetOper> ZOLQBLCreateFuzzySurfaceOffsetOper(const ZOLTopData& data,
                                                                         const ZOLBody_var& body);

// What the prism and the revolution have in common.
#pragma once

#include <optional>
#include <vector>

#include "modeler/Operator.h"

/// The numbers by which a journal tells apart what is created at the two ends of a swept profile.
enum ZOLCapInfo : int { kStartCapInfo = 1, kEndCapInfo = 2 };

/// The first limit of a sweep is its end, and the second its start.
enum class ZOLLimitSide { kFirst = 0, kSecond = 1 };

/// Moves a profile from a start to an end: points give curves, wires give shells whose normal is tangent x motion, and
/// shells give lumps. Every cell is reported created from the profile or from a limit.
///
/// A surface may take the place of either end. The sweep then stops where it first meets it, and is refused unless the
/// surface cuts right through.
class ZOLProfileSweep : public ZOLIQBLOperatorBase {
 public:
  ZOLProfileSweep(Setting setting, ZOLBody_var profile, double start, double end)
      : ZOLIQBLOperatorBase(std::move(setting)), profile_(std::move(profile)), start_(start), end_(end) {}

  /// What is wrong with the profile: it crosses itself, or the motion does not take it clear of itself. Run refuses the
  /// latter too. The limits are not looked at.
  std::vector<ZOLTopOpInError> CheckInputs() const;

 protected:
  /// Why the motion cannot sweep the profile, if it cannot.
  virtual std::optional<ZOLTopOpInError> FindMotionFault() const = 0;
  /// Raises that fault, and refuses a volume.
  void RequireSweepable() const;
  /// FindMotionFault, found once: neither the profile nor the motion changes after creation.
  const std::optional<ZOLTopOpInError>& MotionFault() const;

  ZOLBody_var profile_;
  double start_, end_;
  ZOLBody_var startLimit_, endLimit_;

 private:
  // Costly to find, and asked for more than once.
  mutable std::optional<std::optional<ZOLTopOpInError>> motionFault_;
};

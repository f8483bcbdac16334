// The surface half-way through the walls of a thin volume.
//
// Walls are measured by rays from a grid on each face. All of these refuse anything but a volume.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "modeler/Operator.h"

/// What a face of a mid-surface knows of the wall that it stands for.
struct ZOLMidSurfaceAttr {
  std::array<double, 3> thicknesses{};  ///< The typical, the least and the greatest.
  double orientedOffset = 0;            ///< From the face that was offset, along the normal of this face's surface.
};
/// None for a face that no mid-surface operator has made.
std::optional<ZOLMidSurfaceAttr> ZOLGetMidSurfaceAttr(const ZOLFace& face);
/// Whether two faces lie on the very same surface, as a face and its pieces do.
bool ZOLShareSurface(const ZOLFace& a, const ZOLFace& b);

/// Offsets chosen faces into the material. Refuses a pair whose gap varies, and a reference body.
class ZOLIQBLMidSurfaceAdvancedOperator final : public ZOLIQBLOperatorBase {
 public:
  /// The only option of SetFacesToOffsetWithOption that this modeler has.
  static constexpr int kHalfOfThickness = 1;

  ZOLIQBLMidSurfaceAdvancedOperator(Setting setting, ZOLBody_var body)
      : ZOLIQBLOperatorBase(std::move(setting)), body_(std::move(body)) {}

  /// The first is offset half-way to the second.
  void AddFacePair(const ZOLCell_var& first, const ZOLCell_var& second) { faces_.push_back({first, second}); }
  void SetFacesToOffset(const ZOLListPtrZOLCell& faces, double offset);
  /// A thickness of 0 stands for that of each wall.
  void SetFacesToOffsetWithOption(const ZOLListPtrZOLCell& faces, int option, double thickness);
  /// By how much the thickness of a wall may vary; at least the resolution.
  void SetValue(double variation) { Set(variation_, variation); }
  void SetReferenceBody(const ZOLBody_var& body) { Set(reference_, body); }

 private:
  struct Choice {
    ZOLCell_var face, opposite{};
    std::optional<double> offset{};  ///< None for half of the wall.
  };

  ZOLBody_var Compute() override;

  ZOLBody_var body_, reference_;
  std::vector<Choice> faces_;
  double variation_ = 0;
};

/// Finds the walls of even thickness itself, and offsets one side of each. Without any there is no result. Refuses
/// walls that branch or change their thickness in a step.
class ZOLIQBLAutoMidSurfaceOpe final : public ZOLIQBLOperatorBase {
 public:
  /// A bit of the status: a face that is wider than the thickness is the side of no wall, and was left out.
  static constexpr int kCouplingDefect = 4;

  ZOLIQBLAutoMidSurfaceOpe(Setting setting, ZOLBody_var body)
      : ZOLIQBLOperatorBase(std::move(setting)), body_(std::move(body)) {}

  /// That of the thickest wall. 0 stands for what the analyser would answer.
  void SetThickness(double thickness) { Set(thickness_, thickness); }
  int GetStatus() const { return defects_; }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var body_;
  double thickness_ = 0;
  int defects_ = 0;
};

/// Measures the wall behind the largest face. There is no result body.
class ZOLIQBLGlobalThicknessAnalyserOpe final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLGlobalThicknessAnalyserOpe(Setting setting, ZOLBody_var body)
      : ZOLIQBLOperatorBase(std::move(setting)), body_(std::move(body)) {}

  /// Rounded to the resolution, so that noise does not lift a whole number to the next.
  double GetThickness() const { return thickness_; }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var body_;
  double thickness_ = 0;
};

ZOLVar<ZOLIQBLMidSurfaceAdvancedOperator> ZOLQBLCreateMidSurfaceAdvancedOperator(const ZOLGeoFactory_var& factory,
                                                                                 const ZOLTopData& data,
                                                                                 const ZOLBody_var& body);
ZOLVar<ZOLIQBLAutoMidSurfaceOpe> ZOLQBLCreateAutoMidSurfaceOperator(const ZOLGeoFactory_var& factory,
                                                                    const ZOLTopData& data, const ZOLBody_var& body);
ZOLVar<ZOLIQBLGlobalThicknessAnalyserOpe> ZOLQBLCreateGlobalThicknessAnalyserOpe(const ZOLTopData& data,
                                                                                 const ZOLBody_var& body);

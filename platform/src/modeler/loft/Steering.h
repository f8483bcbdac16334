// What spines and guides do to the sections between the given ones.
#pragma once

#include "modeler/loft/Panels.h"
#include "modeler/sweep/Spine.h"

namespace kernel::loft {

/// A guide, and where it meets each section.
struct Rail {
  WireView wire;
  Tie onSections{};
  std::vector<double> lengths{};      ///< Along the guide.
  std::vector<ZOLMathVector> gaps{};  ///< From the guide to the section.
};

/// Raises when the guide misses a section by more than the tolerance, or does not meet them in their order.
Rail MeetSections(const ZOLBody_var& guide, const std::vector<WireView>& sections, double tolerance);
/// For a single section, which stands for the first and the last: the guide is followed from it to its other end.
void RunToFarEnd(Rail& rail);

/// Values at the sections, interpolated as the sections themselves are.
class Track {
 public:
  Track(const std::vector<ZOLMathVector>& values, const std::vector<double>& parameters);
  ZOLMathVector At(double v) const;

 private:
  Handle(Geom_Curve) curve_;
};

/// The sections are interpolated in a moving frame, and the result is then brought onto the guides.
class Steering {
 public:
  Steering(const Matching& matching, std::vector<Rail> rails, const ZOLSweepDefinition& definition);

  /// Of the sections, from 0 to 1.
  const std::vector<double>& Parameters() const { return parameters_; }
  const std::vector<Rail>& Rails() const { return rails_; }
  bool IsIdle() const { return rails_.empty() && !spine_; }
  /// Whether guides bend the sections, which only works on those that are not rational and at least cubic.
  bool Bends() const { return rails_.size() > 2; }

  /// Takes a piece of a given section into the moving frame.
  void IntoFrame(Section& piece, std::size_t section) const;
  /// Takes the interpolated section at v out of the frame and onto the guides.
  void Place(Sections& pieces, double v) const;
  /// The parameters between which all that is smooth, with 0 and 1.
  std::vector<double> Breaks() const;

 private:
  struct RailTracks {
    Track length, gap;
  };

  void FollowSpine(const ZOLSweepDefinition& definition);
  void SpaceByDistance();
  void TurnWithSections();
  gp_Trsf FrameAt(double v) const;

  const Matching& matching_;
  std::vector<Rail> rails_;
  bool isSingle_;
  std::vector<double> parameters_;
  std::optional<sweep::Spine> spine_;
  double spineStart_ = 0, spineEnd_ = 0;
  std::optional<Track> centers_, turns_;  ///< The frame when there are guides but no spine.
  std::vector<RailTracks> tracks_;
};

}  // namespace kernel::loft

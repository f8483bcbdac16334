// Tangency of a multi-sections surface to the supports of its end sections and of its guides.
#pragma once

#include "modeler/loft/Steering.h"

namespace kernel::loft {

using Tangency = ZOLIQBLMultiSectionsSweep::Tangency;

/// Bends the panels, which are not rational, between an end section and its neighbour. All sections and guides stay
/// where they are, so it raises for a guide that is not tangent to the support.
void MakeEndsTangent(Panels& panels, const Matching& matching, const Steering& steering,
                     const std::array<std::optional<Tangency>, 2>& atEnds);

/// Keeps the surface tangent to a support along a guide, by turning each section where it meets that guide.
class GuideTangency {
 public:
  /// Raises when a given section is not tangent to the support.
  GuideTangency(const Matching& matching, const Steering& steering, const Rail& rail, sweep::SupportSurface support);

  /// Of a section that is on its guides, is not rational and is at least cubic.
  void Turn(Sections& pieces, double v) const;
  /// Refuses panels that other conditions have turned away again.
  void Check(const Panels& panels) const;

 private:
  /// A strip beside the guide.
  struct Flank {
    std::size_t strip;
    double u;    ///< Of the guide: 0 or 1.
    Track lean;  ///< What the given sections have within the angular resolution, and so must keep.
  };

  sweep::SupportSurface support_;
  std::vector<Flank> flanks_;
};

}  // namespace kernel::loft
